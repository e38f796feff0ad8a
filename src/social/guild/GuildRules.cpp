/*
 * Cleans and checks typed guild texts, picks mark sprites, scales the boss's hit points and writes
 * times and ranks. The functions keep no state and work on the values passed in, except that one
 * word check reads the shared filter table. GuildMakeProblem neither cleans a text nor looks for
 * banned words, so a caller needs CleanGuildInput and IsBannedGuildText besides it.
 */
#include "social/guild/GuildRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/ReservedWords.h"
#include "core/text/Texts.h"
#include "engine/text/ColorTags.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"

namespace ff {
namespace {

// Counted in UTF-16 units, so a character that needs a surrogate pair counts as two and four such
// characters fill a name.
constexpr size_t kMaxNameUnits = 8;
constexpr size_t kMaxProfileUnits = GuildEnum::kMaxGuildProfile;

// The style tags that labels understand, besides colours.
constexpr std::string_view kStyleTags[] = {"[b]",  "[/b]",  "[i]",    "[/i]",  "[u]",    "[/u]", "[s]",
                                           "[/s]", "[sub]", "[/sub]", "[sup]", "[/sup]", "[-]"};

constexpr float kBossGrowthBase = 1.03f;
constexpr float kBossGrowthPerGrade = 0.01f;
constexpr float kBossGrowthSteps = 54.0f;

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

std::string CleanGuildInput(std::string_view typed) {
    // Backslashes go before the tags, so that "[\b]" turns into "[b]" in time for the loop to
    // remove it.
    std::string text = ReplaceAll(typed, "\\", "");
    // Removing one tag can join the pieces of another, so go on until nothing changes.
    for (std::string before; before != text;) {
        // With "[[u]b]" the first pass looks for "[b]" in vain, then removes "[u]" and so leaves
        // "[b]"; the second pass removes that, and the third changes nothing and ends the loop.
        before = text;
        text = StripColorTags(text);
        for (std::string_view tag : kStyleTags) {
            text = ReplaceAll(text, tag, "");
        }
    }
    return text;
}

bool IsBannedGuildText(std::string_view text, const SlangTextTable& filter) {
    return filter.ContainsSlang(text) || ContainsGuildReservedWord(text);
}

bool IsBannedGuildText(std::string_view text) {
    // Without a loaded filter table the reserved words still apply.
    return SlangTextTable::Instance ? IsBannedGuildText(text, *SlangTextTable::Instance)
                                    : ContainsGuildReservedWord(text);
}

std::optional<uint8_t> MarkOfButton(std::string_view name) {
    const std::vector<std::string_view> parts = Split(name, '_');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const std::optional<int16_t> number = ParseNumber<int16_t>(parts[1]);
    if (!number) {
        return std::nullopt;
    }
    // The low byte of 259 is 3. The result may be any value from 0 to 255, so it need not be a
    // known mark; GuildMarkSprite deals with the range.
    return static_cast<uint8_t>(*number & 0xFF);
}

std::string GuildMarkSprite(int mark) {
    // 11 gives "guildmark_11", while 12 and -1 both give "guildmark_0".
    return "guildmark_" + std::to_string(mark >= 0 && mark < kGuildMarkCount ? mark : 0);
}

std::optional<std::string_view> GuildMakeProblem(std::string_view name, std::string_view profile) {
    if (name.empty()) {
        return "GuildMakeUI_EnterGuildName_Message";
    }
    if (Utf16Length(name) > kMaxNameUnits) {
        return "GuildMakeUI_GuildNamesEntere8Characters_Message";
    }
    if (HasControlOrFormat(name)) {
        return "GuildMakeUI_InvisibleCharacter_Message";
    }
    if (profile.empty()) {
        return "GuildMakeUI_EnterGuildInfo_Message";
    }
    if (Utf16Length(profile) > kMaxProfileUnits) {
        return "GuildMakeUI_GuildInfoEntere30Characters_Message";
    }
    return std::nullopt;
}

bool ShowsSetupButton(GuildMemberType viewer, const GuildMemberInfo& row, std::string_view ownNickname) {
    // Tested before the roles, so that not even the master gets the button on their own row.
    if (row.nickname == ownNickname) {
        return false;
    }
    if (viewer == kGuildMaster) {
        return true;
    }
    return viewer == kGuildSubMaster && row.memberType == kGuildNormalMember;
}

int32_t GuildBossMaxHp(int32_t maxHp, int32_t grade) {
    // The base is 1.03 at grade 1 and 1.04 at grade 2. Raised to the power of 54 it multiplies the
    // hit points by about 4.93 and 8.31, so one grade weighs heavily.
    const float base = kBossGrowthBase + kBossGrowthPerGrade * static_cast<float>(grade - 1);
    const double factor = std::pow(base, kBossGrowthSteps);
    const double hp = std::trunc(static_cast<double>(maxHp) * factor);
    // Clamped while still a double, because converting a value outside the range of int32_t is
    // undefined.
    return static_cast<int32_t>(std::clamp(hp, 1.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

std::string GuildBossClearTimeText(int32_t seconds) {
    // 90061 seconds are a day, an hour, a minute and a second, and give 1, 1 and 1 here.
    const int hours = seconds % 86400 / kSecondsPerHour;
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    const int rest = seconds % kSecondsPerMinute;
    if (hours > 0) {
        return GameText("GuildBossClearTime_Hour", hours, minutes, rest);
    }
    if (minutes > 0) {
        return GameText("GuildBossClearTime_Min", minutes, rest);
    }
    if (rest > 0) {
        return GameText("GuildBossClearTime_Sec", rest);
    }
    return "";
}

std::string RewardRankText(int32_t rankMin, int32_t rankMax) {
    if (rankMin == rankMax) {
        return Format("Rank.{0}", rankMin);
    }
    // A maximum of -1 marks a range with no end, such as "Rank.11~".
    if (rankMax == -1) {
        return Format("Rank.{0}~", rankMin);
    }
    return Format("Rank.{0}~{1}", rankMin, rankMax);
}

}  // namespace ff
