/*
 * Exercises the arena page: the season record and its countdown, registering a team, starting a
 * battle, the automatic repeat and last season's reward. The fixture puts heroes and decks into
 * the user data, then opens the page by answering first the record and then the rank list. The
 * selected party and the arena team sit in one deck array; registration checks the first against
 * the second, while the start button looks at the second. The repeat flag belongs to the class and
 * not to a page object, so a test can set it while the page is hidden.
 */
#include <gmock/gmock.h>

#include "core/inventory/CardInven.h"
#include "modes/arena/ArenaPanel.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Season.h"
#include "tests/modes/ModesFixture.h"

namespace ff {
namespace {

using testing::IsEmpty;

// Slots 20 to 24 hold five heroes of five families; slot 25 is of the family of slot 20. Slot 77 is nobody's.
class ArenaPanelTest : public ModesFixture {
protected:
    // The ids 1002, 1012, 1022, 1032 and 1042 are of five families, and 1003 shares the family of
    // 1002. Level 20 and three arena keys satisfy the entry checks, so a test only has to spoil
    // the condition it is about.
    ArenaPanelTest() {
        for (int i = 0; i < 5; ++i) {
            heroes.push_back(MakeHero(20 + i, 1002 + 10 * i, 10));
        }
        heroes.push_back(MakeHero(25, 1003, 10));
        Arrange({20, 21, 22, 23, 24}, {20, 21, 22, 23, 24});
        UserInfo::Instance->_level = 20;
        UserInfo::Instance->_sp = 3;
        UserInfo::Instance->_selectDeck = 0;
    }

    // The first party and the arena team.
    void Arrange(const std::vector<int16_t>& party, const std::vector<int16_t>& arenaTeam) {
        // Twenty places in teams of five, with -1 for an empty one. The party fills places 0 to 4
        // and the arena team 15 to 19, so neither list may be longer than five: a longer arena
        // team would be written past the end of the vector.
        std::vector<int16_t> decks(20, -1);
        std::ranges::copy(party, decks.begin());
        std::ranges::copy(arenaTeam, decks.begin() + 15);
        GiveHeroes(heroes, decks);
    }

    // The record is answered before the rank list, and time runs after each so that the page can
    // act on it.
    void Open(S2C_ArenaInfo info = {}) {
        arena.Show();
        Reply(info);
        RunFor(0.2f);
        Reply(S2C_ArenaRankList{});
        RunFor(0.2f);
    }

    bool IsRewardEnabled() const { return arena.Owner().Find("_preSeasonRewardButton")->Get<Button>()->IsEnabled(); }

    // Does nothing when no box is open, so it can follow any step whether or not that step raised
    // one.
    void Close() {
        if (!BoxText().empty()) {
            TapOk();
        }
    }

    std::vector<CardInfo> heroes;
    ArenaPanel& arena = ModesFixture::Open<ArenaPanel>("ArenaPanel");
};

TEST_F(ArenaPanelTest, RanksAreShownFromOneAndEachRefreshShowsTheSame) {
    // Ranks count from zero, so 0 is shown as No. 1, and -1 means not ranked. One win in three
    // battles gives 33.3%, and 3725 seconds are 3600 + 120 + 5, or 1h 2m 5s.
    Open({.arenaPoint = 1250,
          .curSeasonUserCount = 40,
          .curSeasonRank = 0,
          .curSeasonRankAvr = 3,
          .winCount = 1,
          .loseCount = 2,
          .preSeasonRank = -1,
          .getPreSeason = 1,
          .endTime = 3725});
    EXPECT_EQ(TextOf("_curSeasonRankLabel"), "No. 1 (top 3%)");
    EXPECT_EQ(TextOf("_curSeasonPointLabel"), "1250");
    EXPECT_EQ(TextOf("_curSeasonWinAvrLabel"), "33.3%");
    EXPECT_EQ(TextOf("_preSeasonInfoLabel"), "You were not ranked last season.");
    EXPECT_EQ(TextOf("_closeTimeLabel"), "Season ends in\n1h 2m 5s");
    EXPECT_FALSE(IsRewardEnabled());

    // Adding one to the rank must happen for display only. If a refresh changed the stored rank,
    // these two calls would move the label on to No. 3.
    arena.UpdateArenaInfo();
    arena.UpdateArenaInfo();
    EXPECT_EQ(TextOf("_curSeasonRankLabel"), "No. 1 (top 3%)");

    Push(S2C_ArenaInfo{.curSeasonRank = -1, .winCount = 4, .preSeasonRank = 6, .preSeasonRankAvr = 20});
    EXPECT_EQ(TextOf("_curSeasonRankLabel"), "No rank yet");
    EXPECT_EQ(TextOf("_curSeasonWinAvrLabel"), "0%");
    EXPECT_EQ(TextOf("_preSeasonInfoLabel"), "Last season: No. 7 (top 20%)");
    EXPECT_TRUE(IsRewardEnabled());
}

TEST_F(ArenaPanelTest, TheCountdownAsksAgainAtOnceAndWaitsWithNoTimeLeft) {
    // With neither a start nor an end time the countdown has nothing to count: the label keeps its
    // text and no request goes out in three seconds.
    Open({.curSeasonRank = -1, .startTime = 0, .endTime = 0});
    const std::string before = TextOf("_closeTimeLabel");
    ForgetSent();
    RunFor(3.0f);
    EXPECT_EQ(TextOf("_closeTimeLabel"), before);
    EXPECT_THAT(Sent<C2S_ArenaInfo>(), IsEmpty());

    Push(S2C_ArenaInfo{.curSeasonRank = -1, .endTime = 2});
    EXPECT_EQ(TextOf("_closeTimeLabel"), "Season ends in\n0h 0m 2s");
    RunFor(1.1f);
    EXPECT_EQ(TextOf("_closeTimeLabel"), "Season ends in\n0h 0m 1s");
    // The request is already out while the label still shows one second, so the page does not wait
    // for zero to be displayed.
    EXPECT_EQ(Sent<C2S_ArenaInfo>().size(), 1U);
    // 90061 seconds are 25 hours, one minute and one second; the hours run past 24 instead of
    // turning into days.
    Push(S2C_ArenaInfo{.curSeasonRank = -1, .startTime = 90000 + 61});
    EXPECT_EQ(TextOf("_closeTimeLabel"), "Next season in\n25h 1m 1s");
}

TEST_F(ArenaPanelTest, RegistrationTakesTheSelectedPartyUnlessItIsTheArenaTeamAlready) {
    Open();
    // The fixture has put the same five heroes in the same order into both teams, which is the one
    // arrangement refused as already registered.
    Tap("Button_SetParty");
    EXPECT_EQ(BoxText(), "This team is your arena team already.");
    Close();
    EXPECT_THAT(Sent<C2S_SetArenaDeck>(), IsEmpty());

    // The same heroes in another order are another team.
    Arrange({24, 23, 22, 21, 20}, {20, 21, 22, 23, 24});
    Tap("Button_SetParty");
    EXPECT_EQ(BoxText(), "Your arena team is set!");
    EXPECT_EQ(Sent<C2S_SetArenaDeck>().size(), 1U);
}

TEST_F(ArenaPanelTest, RegistrationRefusesAnIncompleteOrMixedParty) {
    Open();
    const struct {
        std::vector<int16_t> party;
        std::string_view box;
    } cases[] = {
        {{20, 21, -1, 23, 24}, "Put five heroes in your team before you register it."},
        // A hero who has left the box counts as an empty place, not as the first hero of the list.
        {{20, 21, 22, 23, 77}, "Put five heroes in your team before you register it."},
        {{20, 21, 22, 23, 25}, "Two heroes of one family cannot fight side by side in the arena."},
    };
    for (const auto& c : cases) {
        // An arena team of empty places equals none of these parties, so the "already" box cannot
        // hide the refusal under test.
        Arrange(c.party, {-1, -1, -1, -1, -1});
        Tap("Button_SetParty");
        EXPECT_EQ(BoxText(), c.box);
        Close();
    }
    EXPECT_THAT(Sent<C2S_SetArenaDeck>(), IsEmpty());

    // The mixed party of the last case is still in place, so this box also shows that the level is
    // checked before the party.
    UserInfo::Instance->_level = 4;
    Tap("Button_SetParty");
    EXPECT_EQ(BoxText(), "The arena opens at level 5.");
}

TEST_F(ArenaPanelTest, TheStartButtonChecksTheArenaTeamBeforeThePreparationPage) {
    const struct {
        std::vector<int16_t> arenaTeam;
        std::string_view box;
    } cases[] = {
        {{20, 21, -1, 23, 24}, "Your arena team needs five heroes.\nRegister a full team first."},
        {{20, 21, 22, 77, 24}, "Your arena team needs five heroes.\nRegister a full team first."},
        {{20, 25, 22, 23, 24}, "Your arena team has two heroes of one family.\nRegister a team of five families."},
    };
    Open();
    for (const auto& c : cases) {
        // The selected party is complete and of five families in each case, so the refusal can
        // only come from the arena team.
        Arrange({20, 21, 22, 23, 24}, c.arenaTeam);
        Tap("Button_StartArena");
        EXPECT_EQ(BoxText(), c.box);
        Close();
        EXPECT_FALSE(ready.IsShown());
    }
    Arrange({20, 21, 22, 23, 24}, {20, 21, 22, 23, 24});
    // The team is valid again, which leaves the missing key as the only reason to refuse. One key
    // is enough for the next attempt.
    UserInfo::Instance->_sp = 0;
    Tap("Button_StartArena");
    EXPECT_EQ(BoxText(), "You have no arena key.\nOne comes back every ten minutes.");
    Close();

    UserInfo::Instance->_sp = 1;
    Tap("Button_StartArena");
    EXPECT_TRUE(ready.IsShown());
    EXPECT_FALSE(ArenaPanel::AutoRestart());
}

TEST_F(ArenaPanelTest, TheRepeatStartsTheNextBattleOrEndsWithABox) {
    Open({.curSeasonRank = 3, .endTime = 500});
    arena.Hide();
    // Set while the page is hidden, so that the next Show finds the repeat on and goes through to
    // a battle without a tap.
    ArenaPanel::AutoRestart() = true;
    ForgetSent();
    arena.Show();
    Reply(S2C_ArenaInfo{.curSeasonRank = 3, .endTime = 500});
    RunFor(0.2f);
    Reply(S2C_ArenaRankList{});
    RunFor(0.2f);
    ASSERT_EQ(Sent<C2S_BattleStart>().size(), 1U);
    EXPECT_EQ(Sent<C2S_BattleStart>()[0].battleType, eBattle_Arena);
    EXPECT_EQ(Sent<C2S_BattleStart>()[0].missionUID, 0);
    EXPECT_EQ(lobby._missionNumber, -1);
    EXPECT_TRUE(ArenaPanel::AutoRestart());

    // Without a key: a box, the repeat off, no start, and the record refreshed all the same.
    arena.Hide();
    UserInfo::Instance->_sp = 0;
    // Differs from the rank 3 shown before, so the label can read No. 9 only if the page refreshed
    // itself even though the repeat was refused.
    arena._curSeasonRank = 8;
    ForgetSent();
    arena.Show();
    EXPECT_EQ(BoxText(), "You have no arena key.\nOne comes back every ten minutes.");
    EXPECT_FALSE(ArenaPanel::AutoRestart());
    EXPECT_EQ(TextOf("_curSeasonRankLabel"), "No. 9 (top 0%)");
    Close();
    // The replies still come after the refusal, and they must not start a battle now that the flag
    // is off.
    Reply(S2C_ArenaInfo{});
    RunFor(0.2f);
    Reply(S2C_ArenaRankList{});
    RunFor(0.2f);
    EXPECT_THAT(Sent<C2S_BattleStart>(), IsEmpty());
}

TEST_F(ArenaPanelTest, TheRewardReplyOnlyCountsWhileThePageIsShown) {
    Open({.preSeasonRank = 4, .getPreSeason = 0});
    Tap("_preSeasonRewardButton");
    EXPECT_EQ(Sent<C2S_GetArenaReward>().size(), 1U);
    Reply(S2C_GetArenaReward{eGetArenaRewardSuccess, 300});
    EXPECT_EQ(BoxText(), "You received 300 rubies for last season.");
    // The button goes off with the reward reply itself; no new record has been sent.
    EXPECT_FALSE(IsRewardEnabled());
    Close();

    // The earlier box was closed first, so the empty text below proves that the hidden page
    // ignored this reply.
    arena.Hide();
    Push(S2C_GetArenaReward{eAreadyGetArenaReward, 0});
    EXPECT_EQ(BoxText(), "");
}

}  // namespace
}  // namespace ff
