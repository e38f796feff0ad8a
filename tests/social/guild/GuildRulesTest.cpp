// The guild screens' rules that need no scene.
#include "social/guild/GuildRules.h"

#include "core/text/ReservedWords.h"
#include "engine/assets/Asset.h"
#include "tests/support/GameTest.h"
#include "tests/support/engine/MemorySource.h"

namespace ff {
namespace {

class GuildRulesTest : public GameTest {};

TEST_F(GuildRulesTest, TypedTextsLoseBackslashesColoursAndStyleTags) {
    // Brackets go only when they hold a colour, a style tag or the closing dash, so [Guild] stays.
    // In the nested case, removing [b] from [ff[b]0000] leaves [ff0000], which is itself a tag, so
    // one pass is not enough.
    const std::pair<const char*, const char*> cases[] = {
        {"Ember\\guard", "Emberguard"},
        {"[ff0000]Red[-] guard", "Red guard"},
        {"[b]Bold[/b] and [i]tilted[/i]", "Bold and tilted"},
        // Taking out the inner tag must not leave an outer one behind.
        {"[ff[b]0000]Sly", "Sly"},
        {"[Guild] of 5", "[Guild] of 5"},
        {"별빛[u]수호대[/u]", "별빛수호대"},
    };
    for (const auto& [typed, cleaned] : cases) {
        EXPECT_EQ(CleanGuildInput(typed), cleaned) << typed;
    }
}

// The game's own word filter, read from a sheet with an empty entry among its words.
TEST_F(GuildRulesTest, AnEmptyFilterWordRefusesNothing) {
    // The package must be set before the table is added, since the table has its rows right after
    // that with no further call.
    const auto package = std::make_shared<MemorySource>();
    package->files["DataTable/Game/SlangText.txt"] = "UID\tText\r\n1\t\r\n2\tgrub\r\n";
    SetPackage(package);
    const SlangTextTable& filter = Object::Create("Filter").Add<SlangTextTable>();
    ASSERT_EQ(filter.Table().size(), 2u);
    // The empty entry is kept in the table, so the check itself must skip it. An empty string is
    // found in any text, and would otherwise ban them all.
    ASSERT_EQ(filter.Table()[0]._text, "");
    // A filter word counts anywhere in the text, so Mudgrub is refused for its last four letters.
    // The cases without grub are refused by the reserved words, which hold even without the sheet.
    const std::pair<const char*, bool> cases[] = {
        {"Emberguard", false},  {"", false},           {"Mudgrub", true},
        {"GRUB lovers", false},  // The filter keeps letter case.
        {"The Admins", true},    // Reserved words do not.
        {"STAFF room", true},   {"운영자 길드", true}, {"Fivefolders", true},
    };
    for (const auto& [text, banned] : cases) {
        EXPECT_EQ(IsBannedGuildText(text, filter), banned) << text;
    }
    // The four letters of grub become two stars, so masking does not keep the text's length. An
    // empty word must be skipped here too, or replacing it would never come to an end.
    EXPECT_EQ(filter.MaskSlang("Mudgrub guild"), "Mud** guild") << "and masking ends";
}

// Guild texts are held to a longer list of reserved words than nicknames are, in any letter case; what a nickname may
// hold stays as it was.
TEST_F(GuildRulesTest, GuildTextsRefuseMoreReservedWordsThanNicknames) {
    for (const char* text : {"GameMasters", "파이브폴드단", "BRIGHTQUILL fans", "Friends of Orla Quint"}) {
        EXPECT_TRUE(IsBannedGuildText(text)) << text;
        EXPECT_FALSE(ContainsReservedWord(text)) << text << " is a name that a player may wear";
    }
    // Near misses: the words of a reserved name do not count when other letters come between them.
    for (const char* text : {"The Admins", "관리자들"}) {
        EXPECT_TRUE(IsBannedGuildText(text)) << text;
        EXPECT_TRUE(ContainsReservedWord(text)) << text;
    }
    for (const char* text : {"Orla's Quintet", "Lanterns at dusk"}) {
        EXPECT_FALSE(IsBannedGuildText(text)) << text;
        EXPECT_FALSE(ContainsReservedWord(text)) << text;
    }
}

// The name is checked before the profile, so two empty fields report the name. A name may have 8
// units and a profile 30; nullopt means that the form can be sent.
TEST_F(GuildRulesTest, TheFormCountsUtf16UnitsAndNamesItsFirstProblem) {
    const std::string thirty(30, 'a');
    const struct {
        std::string name;
        std::string profile;
        std::optional<std::string_view> problem;
    } cases[] = {
        {"", "", "GuildMakeUI_EnterGuildName_Message"},
        {"Eightchr", thirty, std::nullopt},
        {"별빛수호대모험가들", "hi", "GuildMakeUI_GuildNamesEntere8Characters_Message"},
        {"별빛수호대모험가", "hi", std::nullopt},
        // Five emoji are ten units.
        {"🐉🐉🐉🐉🐉", "hi", "GuildMakeUI_GuildNamesEntere8Characters_Message"},
        {"🐉🐉🐉🐉", "hi", std::nullopt},
        {"Ninechars", "hi", "GuildMakeUI_GuildNamesEntere8Characters_Message"},
        // A zero-width space and a right-to-left override.
        {"Rob\u200Bin", "hi", "GuildMakeUI_InvisibleCharacter_Message"},
        {"\u202Enibor", "hi", "GuildMakeUI_InvisibleCharacter_Message"},
        {"Moss", "", "GuildMakeUI_EnterGuildInfo_Message"},
        {"Moss", thirty + "a", "GuildMakeUI_GuildInfoEntere30Characters_Message"},
    };
    // Nine Korean letters are nine units and too long, though counting bytes would give 27 and
    // refuse eight of them as well. Four emoji are eight units and just fit. The names with
    // invisible characters are short enough, so they are refused for the character alone.
    for (const auto& c : cases) {
        EXPECT_EQ(GuildMakeProblem(c.name, c.profile), c.problem) << c.name << " / " << c.profile;
    }
}

TEST_F(GuildRulesTest, AMarkButtonNeedsExactlyOneUnderscore) {
    // The number is cut to eight bits: 263 less 256 gives 7. No underscore, a second one, or text
    // that is no number gives no mark.
    const std::pair<const char*, std::optional<uint8_t>> cases[] = {
        {"Mark_7", 7}, {"Mark_263", 7}, {"Mark", std::nullopt}, {"Mark_1_2", std::nullopt}, {"Mark_x", std::nullopt},
    };
    for (const auto& [name, mark] : cases) {
        EXPECT_EQ(MarkOfButton(name), mark) << name;
    }
    // 11 is the highest mark here with its own sprite; numbers above it or below zero fall back to
    // mark 0.
    EXPECT_EQ(GuildMarkSprite(11), "guildmark_11");
    EXPECT_EQ(GuildMarkSprite(12), "guildmark_0") << "a mark that the game lacks";
    EXPECT_EQ(GuildMarkSprite(-3), "guildmark_0");
}

TEST_F(GuildRulesTest, OnlyTheMasterAndSubMastersManageOthers) {
    const auto row = [](const char* nickname, GuildMemberType type) {
        // The cast is needed because braces do not allow an enum variable to be narrowed to
        // uint8_t.
        return GuildMemberInfo{.nickname = nickname, .memberType = static_cast<uint8_t>(type)};
    };
    // A button needs a viewer ranked above the row, so a sub-master has none for another
    // sub-master or for the master. The viewer is named Robin in each case, which makes the first
    // row their own.
    const struct {
        GuildMemberType viewer;
        GuildMemberInfo row;
        bool shown;
    } cases[] = {
        {kGuildMaster, row("Robin", kGuildMaster), false},
        {kGuildMaster, row("Tansy", kGuildSubMaster), true},
        {kGuildMaster, row("Hobbin", kGuildNormalMember), true},
        {kGuildSubMaster, row("Tansy", kGuildSubMaster), false},
        {kGuildSubMaster, row("Hobbin", kGuildNormalMember), true},
        {kGuildSubMaster, row("Vantry", kGuildMaster), false},
        {kGuildNormalMember, row("Hobbin", kGuildNormalMember), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShowsSetupButton(c.viewer, c.row, "Robin"), c.shown) << c.viewer << " " << c.row.nickname;
    }
}

TEST_F(GuildRulesTest, TheBossGrowsInSinglePrecisionAndStaysWithin32Bits) {
    // The exact values include the rounding of float arithmetic; the same sum in double could end
    // in other digits.
    EXPECT_EQ(GuildBossMaxHp(1000, 1), 4934);
    EXPECT_EQ(GuildBossMaxHp(1000, 2), 8313);
    EXPECT_EQ(GuildBossMaxHp(100'000, 5), 3'861'202);
    // Held at the largest signed 32-bit value instead of overflowing.
    EXPECT_EQ(GuildBossMaxHp(2'000'000'000, 5), 2'147'483'647);
    // Even a base of 0 gives one point, so the boss never starts without health.
    EXPECT_EQ(GuildBossMaxHp(0, 1), 1);
}

TEST_F(GuildRulesTest, ClearTimesDropWholeDaysAndRanksNameTheirRange) {
    // 3725 is 3600 + 2 * 60 + 5. Units that are zero are left out, so 59 shows only seconds and 0
    // gives an empty text.
    EXPECT_EQ(GuildBossClearTimeText(3725), "1h 2m 5s");
    EXPECT_EQ(GuildBossClearTimeText(86400 + 61), "1m 1s");
    EXPECT_EQ(GuildBossClearTimeText(59), "59s");
    EXPECT_EQ(GuildBossClearTimeText(0), "");
    // Equal ends give a single rank, and an end of -1 leaves the range open.
    EXPECT_EQ(RewardRankText(1, 1), "Rank.1");
    EXPECT_EQ(RewardRankText(11, -1), "Rank.11~");
    EXPECT_EQ(RewardRankText(2, 10), "Rank.2~10");
}

}  // namespace
}  // namespace ff
