// The guild screens' rules that need no scene: how typed texts are cleaned and checked, which mark a picker button
// stands for, what a guild level and the guild boss are worth, and how times and ranks are written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/text/PackagedTables.h"
#include "net/protocol/SocialRecords.h"

namespace ff {

// Typed into a guild's name, introduction or notice: without backslashes, colours and style tags.
std::string CleanGuildInput(std::string_view typed);

// Whether the text holds a word of the filter (letter case matters; empty entries match nothing) or a reserved word.
bool IsBannedGuildText(std::string_view text, const SlangTextTable& filter);
// The same with the game's word filter.
bool IsBannedGuildText(std::string_view text);

// The marks that a guild may wear, from 0.
inline constexpr int kGuildMarkCount = 12;

// A mark button is named "<anything>_<number>"; the number's low byte is the mark. None for any other name.
std::optional<uint8_t> MarkOfButton(std::string_view name);
// A mark that the game does not know wears the first.
std::string GuildMarkSprite(int mark);

// The first problem of the creation form, as a text key; none when the form may be sent.
std::optional<std::string_view> GuildMakeProblem(std::string_view name, std::string_view profile);

// Whether the viewer (by the role at the head of the member list) may open the member's setup pop-up.
bool ShowsSetupButton(GuildMemberType viewer, const GuildMemberInfo& row, std::string_view ownNickname);

// The guild boss's full hit points, from its hero row, kept within 1 .. 2^31 - 1.
int32_t GuildBossMaxHp(int32_t maxHp, int32_t grade);
// "GuildBossClearTime_*": hours, minutes and seconds of the clear time; whole days are dropped. Empty for 0.
std::string GuildBossClearTimeText(int32_t seconds);
// "Rank.1", "Rank.11~" or "Rank.2~10".
std::string RewardRankText(int32_t rankMin, int32_t rankMax);

}  // namespace ff
