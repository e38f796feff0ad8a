#include "shop/tutorial/TutorialScript.h"

#include <gtest/gtest.h>

#include "tests/shop/TutorialRows.h"

namespace ff {
namespace {

TEST(TutorialScript, PendingScenariosFollowTheMaskAndTheSkipGroups) {
    const auto rows = Rows({
        {101, 1, LobbyPage::kLobby, 102},
        {102, 1},
        {201, 2, LobbyPage::kLobby, 0, true},
        {301, 3, LobbyPage::kLobby, 0, true},
        {302, 3},
        {6401, 64},
    });
    const struct {
        int64_t mask;
        std::map<int, int32_t> pending;
    } cases[] = {
        {0, {{1, 101}, {2, 201}, {3, 301}, {64, 6401}}},
        // With nothing waiting before them, the skip-group rows are passed over and a later row may still admit.
        {0b10, {{3, 302}, {64, 6401}}},
        // Scenario 64 shares bit 0.
        {0b1, {{1, 101}, {2, 201}, {3, 301}}},
        {-1, {}},
        {0x7FFFFFFF, {}},
    };
    for (const auto& test : cases) {
        TutorialScript script;
        script.Build(test.mask, rows);
        EXPECT_EQ(script.Steps(), test.pending) << test.mask;
        EXPECT_EQ(script.HasPending(), !test.pending.empty());
    }
}

TEST(TutorialScript, AStepPlaysOnItsPageAtItsLevelAndTheRunningScenarioHoldsBackLaterOnes) {
    TutorialScript script;
    script.Build(0, Rows({
                        {101, 1, LobbyPage::kHeroInfo},
                        {201, 2, LobbyPage::kLobby, 202},
                        {202, 2, LobbyPage::kBattleLobby},
                        {301, 3, LobbyPage::kLobby, 0, false, 5},
                        {401, 4, LobbyPage::kLobby},
                    }));
    EXPECT_EQ(script.Choose(LobbyPage::kLobby, 4), TutorialScript::Choice::kSelected);
    EXPECT_EQ(script.Active()->ID, 201);
    EXPECT_EQ(script.Choose(LobbyPage::kLobby, 4), TutorialScript::Choice::kGoesOn);

    EXPECT_EQ(script.EndStep(), TutorialScript::End::kNextStep);
    // Step 202 waits for the battle lobby: scenario 3 and 4 wait too, though their page is active.
    EXPECT_EQ(script.Choose(LobbyPage::kLobby, 10), TutorialScript::Choice::kNone);
    // A scenario numbered below it still plays.
    EXPECT_EQ(script.Choose(LobbyPage::kHeroInfo, 10), TutorialScript::Choice::kSelected);
    EXPECT_EQ(script.Active()->ID, 101);
    EXPECT_EQ(script.Before()->ID, 201);
    EXPECT_EQ(script.EndStep(), TutorialScript::End::kScenarioDone);
    EXPECT_FALSE(script.Steps().contains(1));

    EXPECT_EQ(script.Choose(LobbyPage::kBattleLobby, 1), TutorialScript::Choice::kSelected);
    EXPECT_EQ(script.EndStep(), TutorialScript::End::kScenarioDone);
    // Level 4 is below scenario 3's, so scenario 4 plays.
    EXPECT_EQ(script.Choose(LobbyPage::kLobby, 4), TutorialScript::Choice::kSelected);
    EXPECT_EQ(script.Active()->ID, 401);
}

TEST(TutorialScript, AScenarioNotYetBegunEntersByItsSkipGroupRowForThePageThePlayerIsOn) {
    const auto rows = Rows({
        {201, 1, LobbyPage::kAdventureReady},
        {301, 2, LobbyPage::kBattleLobby, 303, true},
        {303, 2, LobbyPage::kLobby, 305},
        {305, 2, LobbyPage::kMailBox},
        {401, 3, LobbyPage::kLobby, 402},
        {402, 3, LobbyPage::kLobby, 403},
        {409, 3, LobbyPage::kMailBox, 403, true, 2},
        {403, 3, LobbyPage::kMailBox},
    });
    TutorialScript script;
    script.Build(0, rows);
    ASSERT_EQ(script.Choose(LobbyPage::kAdventureReady, 2), TutorialScript::Choice::kSelected);
    script.EndStep();
    // While the mail's scenario is still to play, the mailbox does not take up the next one out of turn.
    EXPECT_EQ(script.Choose(LobbyPage::kMailBox, 2), TutorialScript::Choice::kNone);
    // Scenario 2's last step ends in the mailbox: scenario 3 begins there, by its way in.
    ASSERT_EQ(script.Choose(LobbyPage::kBattleLobby, 2), TutorialScript::Choice::kSelected);
    script.EndStep();
    ASSERT_EQ(script.Choose(LobbyPage::kLobby, 2), TutorialScript::Choice::kSelected);
    script.EndStep();
    ASSERT_EQ(script.Choose(LobbyPage::kMailBox, 2), TutorialScript::Choice::kSelected);
    EXPECT_EQ(script.EndStep(), TutorialScript::End::kScenarioDone);
    // Below the way in's level, the mailbox has nothing to play.
    EXPECT_EQ(script.Choose(LobbyPage::kMailBox, 1), TutorialScript::Choice::kNone);
    ASSERT_EQ(script.Choose(LobbyPage::kMailBox, 2), TutorialScript::Choice::kSelected);
    EXPECT_EQ(script.Active()->ID, 409);
    EXPECT_EQ(script.Steps().at(3), 409);
    EXPECT_EQ(script.Choose(LobbyPage::kMailBox, 2), TutorialScript::Choice::kGoesOn);
    EXPECT_EQ(script.EndStep(), TutorialScript::End::kNextStep);
    ASSERT_EQ(script.Choose(LobbyPage::kMailBox, 2), TutorialScript::Choice::kSelected);
    EXPECT_EQ(script.Active()->ID, 403);

    // Begun at home, it goes its own way: the mailbox does not take it up halfway.
    script.StartOver(3);
    ASSERT_EQ(script.Choose(LobbyPage::kLobby, 2), TutorialScript::Choice::kSelected);
    EXPECT_EQ(script.Active()->ID, 401);
    script.EndStep();
    EXPECT_EQ(script.Choose(LobbyPage::kMailBox, 2), TutorialScript::Choice::kNone);

    // Started at home by a new start of the game, the mail's scenario keeps to home: its map rows, passed over as
    // nothing else was waiting, are no way in.
    TutorialScript restarted;
    restarted.Build(0, Rows({{301, 2, LobbyPage::kBattleLobby, 303, true}, {303, 2, LobbyPage::kLobby}}));
    ASSERT_EQ(restarted.Steps().at(2), 303);
    EXPECT_EQ(restarted.Choose(LobbyPage::kBattleLobby, 1), TutorialScript::Choice::kNone);
    ASSERT_EQ(restarted.Choose(LobbyPage::kLobby, 1), TutorialScript::Choice::kSelected);
    EXPECT_EQ(restarted.Active()->ID, 303);
}

TEST(TutorialScript, AStepThatAsksToGoBackSaysSoWhenTheNextIsChosen) {
    TutorialScript script;
    script.Build(0, Rows({{101, 1, LobbyPage::kHeroManage, 102, false, 0, true}, {102, 1, LobbyPage::kLobby}}));
    bool back = true;
    ASSERT_EQ(script.Choose(LobbyPage::kHeroManage, 1, &back), TutorialScript::Choice::kSelected);
    EXPECT_FALSE(back);
    script.EndStep();
    ASSERT_EQ(script.Choose(LobbyPage::kLobby, 1, &back), TutorialScript::Choice::kSelected);
    EXPECT_TRUE(back);
}

TEST(TutorialScript, ScenariosFromThirtyOnAreNeverPlayedAndASkipMarksZeroToThirty) {
    TutorialScript script;
    script.Build(0, Rows({{3001, 30}, {3101, 31}}));
    EXPECT_EQ(script.PendingCount(), 2);
    EXPECT_EQ(script.Choose(LobbyPage::kLobby, 99), TutorialScript::Choice::kNone);

    EXPECT_EQ(TutorialScript::Skipped(0), 0x7FFFFFFF);
    EXPECT_EQ(TutorialScript::Skipped(int64_t{1} << 31 | 0b100), (int64_t{1} << 31) | 0x7FFFFFFF);
}

}  // namespace
}  // namespace ff
