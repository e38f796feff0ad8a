// Random taps, drags, typing and back keys, let loose on each page and in each kind of battle. The game must neither
// fault nor strand the player: afterwards the back key and the dialogs still lead to the main lobby.
#include <gtest/gtest.h>

#include "tests/endurance/Endurance.h"

namespace ff::drive {
namespace {

struct Page {
    std::string_view name;
    std::string_view way;
};

constexpr std::string_view kResult = R"(login new
setting BattleSpeed 2
tap Button_Battle
tap Button_Stage1
tap Button_BattleStart
until shown BattleResultPanel within 120)";

const Page kPages[] = {
    {"Title", "until shown MainTitleUI/Label_Touch"},
    {"NewPlayersLobby", "login new"},
    {"Lobby", "login veteran"},
    {"Heroes", "login veteran\ntap Button_Hero"},
    {"HeroDetails", "login veteran\ntap Button_Hero\ntap HeroListSlot_1006"},
    {"Team", "login new\ntap Button_Hero\ntap HeroListSlot_1041\ntap _button_SetTeam"},
    {"SoulStones", "login veteran\ntap Button_Hero\ntap Tab2"},
    {"Mailbox", "login new\ntap _mailBoxButton"},
    {"Options", "login veteran\ntap Button_Option"},
    {"Map", "login veteran\ntap Button_Battle"},
    {"Preparation", "login veteran\ntap Button_Battle\ntap Button_Stage1"},
    {"Adventure", "login veteran\nbattle adventure 3"},
    {"Tower", "login veteran\nbattle tower 1"},
    {"Arena", "login veteran\nbattle arena"},
    {"WorldBoss", "login veteran\nbattle worldboss"},
    {"GuildBoss", "login veteran\nbattle guildboss"},
    {"DailyDungeon", "login veteran\nbattle daily 11"},
    {"CrystalMine", "login veteran\nbattle mining 1"},
    {"HeroPreview", "login veteran\nbattle preview 1006"},
    {"Result", kResult},
};

constexpr int kActions = 120;

// Each page's dice follow from its place in the list, found by name: the framework hands each test a copy of its page,
// so the copy's address says nothing, and a seed taken from it would differ from run to run.
uint64_t SeedOf(const Page& page) {
    const auto found = std::ranges::find(kPages, page.name, &Page::name);
    return Seed() + static_cast<uint64_t>(found - std::begin(kPages));
}

TEST(MonkeySeeds, FollowFromThePagesPlaceAlsoForACopy) {
    for (size_t place = 0; place < std::size(kPages); ++place) {
        const Page copy = kPages[place];
        EXPECT_EQ(SeedOf(copy), Seed() + place) << copy.name;
    }
}

class Monkey : public testing::TestWithParam<Page> {};

TEST_P(Monkey, LeavesNoFaultAndAWayHome) {
    const uint64_t seed = SeedOf(GetParam());
    SCOPED_TRACE(fmt::format("the monkey's seed is {}", seed));
    Player player({.seed = seed});
    Play(player, GetParam().way);
    for (int round = 0; round < Rounds(); ++round) {
        player.Monkey(kActions);
        Play(player, "home");
    }
    player.Finish();
}

INSTANTIATE_TEST_SUITE_P(EveryPage, Monkey, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<Page>& page) { return std::string(page.param.name); });

}  // namespace
}  // namespace ff::drive
