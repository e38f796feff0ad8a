// The command that gives the account fresh heroes of one kind, looked at in the stand-in server's own account.
#include <gmock/gmock.h>

#include "server/Server.h"
#include "server/game/Request.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::drive {
namespace {

// The heroes are copies, so a state taken before a command can be compared with one taken after
// it.
struct Held {
    std::vector<CardInfo> outsideTeams;
    std::vector<CardInfo> inTeams;
    ptrdiff_t heroes = 0;
    int16_t capacity = 0;
};

// Sorts the heroes of one kind by whether a deck uses their slot. The total and the capacity cover
// the whole box, whatever the kind. EditAccount is used for reading alone here; nothing in the
// account is changed.
Held HeroesOfAKind(Player& player, int32_t heroID) {
    Held held;
    player.GetServer().EditAccount([&](server::Request& request) {
        const server::Account& account = request.account;
        for (const CardInfo& hero : account.heroes) {
            if (hero._baseUID == heroID) {
                (account.IsInAnyDeck(hero._slot) ? held.inTeams : held.outsideTeams).push_back(hero);
            }
        }
        held.heroes = std::ssize(account.heroes);
        held.capacity = account.heroCapacity;
    });
    return held;
}

// Does not finish the player, so that one player can go through several failing lines and be
// looked at afterwards.
std::string FailureOf(Player& player, std::string_view script) {
    try {
        RunScript(player, script);
        return {};
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(ServerHero, MakesTheKindOutsideTheTeamsExactlyThatManyAndLeavesTheTeamsAlone) {
    Player player({.seed = 3});
    RunScript(player, "login veteran");
    // The veteran's first team holds a Cinder at level 30 and +5, and the box several more.
    const Held before = HeroesOfAKind(player, 1026);
    // Both conditions matter. Without one in a team there is nothing to be left alone, and with
    // two or fewer outside the command would not have to remove any.
    ASSERT_EQ(before.inTeams.size(), 1U);
    ASSERT_GT(before.outsideTeams.size(), 2U);

    // The count is what remains, not what is added: the old ones outside the teams go and two new
    // ones come.
    RunScript(player, "server hero 1026 2 level 30 enchant 5 beyond 3");
    const Held two = HeroesOfAKind(player, 1026);
    ASSERT_EQ(two.outsideTeams.size(), 2U);
    for (const CardInfo& hero : two.outsideTeams) {
        EXPECT_EQ(hero._level, 30);
        EXPECT_EQ(hero._enchant, 5);
        EXPECT_EQ(hero._beyond, 3);
        EXPECT_FALSE(hero._isLock);
    }
    EXPECT_EQ(two.inTeams, before.inTeams);
    // With 6 outside among 100 heroes this gives 100 - 6 + 2 = 96, so no other kind was touched.
    EXPECT_EQ(two.heroes, before.heroes - std::ssize(before.outsideTeams) + 2);

    // One by default, fresh; and none at all.
    RunScript(player, "server hero 1026");
    const Held one = HeroesOfAKind(player, 1026);
    ASSERT_EQ(one.outsideTeams.size(), 1U);
    EXPECT_EQ(one.outsideTeams[0]._level, 1);
    EXPECT_EQ(one.outsideTeams[0]._enchant, 0);
    EXPECT_EQ(one.outsideTeams[0]._beyond, 0);
    RunScript(player, "server hero 1026 0");
    EXPECT_TRUE(HeroesOfAKind(player, 1026).outsideTeams.empty());
    EXPECT_EQ(HeroesOfAKind(player, 1026).inTeams, before.inTeams);

    // More than the box holds makes the room for them.
    RunScript(player, "server hero 1061 300");
    const Held many = HeroesOfAKind(player, 1061);
    EXPECT_EQ(many.outsideTeams.size(), 300U);
    // The capacity has to cover all the heroes, those of other kinds and in teams included, not
    // just the 300 new ones.
    EXPECT_GE(many.capacity, many.heroes);
    player.Finish();
}

TEST(ServerHero, RefusesAKindThatDoesNotExistAndACountBelowNone) {
    Player player({.seed = 3});
    RunScript(player, "login veteran");
    const Held before = HeroesOfAKind(player, 1046);
    // The last line has a valid kind and count and fails at the option after them, so the whole
    // line has to be checked before any hero is removed or made.
    const struct {
        std::string_view line;
        std::string_view reason;
    } kCases[] = {
        {"server hero 9999", "no hero has the id 9999"},
        {"server hero 1046 -1", "below 0"},
        {"server hero 1046 level 300", "not a fitting number"},
        {"server hero 1046 2 grade 5", "is none of: level enchant beyond"},
    };
    for (const auto& [line, reason] : kCases) {
        EXPECT_THAT(FailureOf(player, line), testing::HasSubstr(reason)) << line;
    }
    // Compared once after all four lines, so a change made by any of them would show.
    const Held after = HeroesOfAKind(player, 1046);
    EXPECT_EQ(after.outsideTeams, before.outsideTeams);
    EXPECT_EQ(after.heroes, before.heroes);
    player.Finish();
}

}  // namespace
}  // namespace ff::drive
