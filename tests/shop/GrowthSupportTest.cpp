/*
 * Feeds server answers to the growth support board and reads back its rows, its reward flag, the
 * lobby's tip and the message boxes. The number in each answer is how many gifts, counted from the
 * first, are claimed; the user's level decides which of the others are enabled. So each expected
 * row string follows from those two numbers.
 */
#include "lobby/LobbySignals.h"
#include "net/protocol/messages/Reward.h"
#include "shop/growthbox/GrowthSupportBoxUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::HasSubstr;

// Level gifts at levels 3, 5, 8, 10, 15, 20, 25 and 30.
class GrowthSupportTest : public LobbyFixture {
protected:
    // Per row: 'c' claimed, 'e' open and enabled, 'd' open and disabled.
    std::string Rows() const {
        // Reading the rows is also a check: in each row exactly one of the two buttons must be
        // active, whichever state the row is in.
        std::string marks;
        for (const Handle<GrowthSupportBoxSlotUI>& slot : box.Slots()) {
            const Object& button = *slot->Owner().Find("Obj_GetRewardButton");
            const bool claimed = slot->Owner().Find("Obj_RewardedButton")->IsActiveSelf();
            marks += claimed ? 'c' : (button.Get<Button>()->IsEnabled() ? 'e' : 'd');
            EXPECT_NE(claimed, button.IsActiveSelf());
        }
        return marks;
    }

    bool TipShown() const { return lobby.Owner().Find("Obj_Tip")->IsActiveSelf(); }

    GrowthSupportBoxUI& box = Open<GrowthSupportBoxUI>("GrowthSupportBoxUI");
};

TEST_F(GrowthSupportTest, TheLobbyAsksAfterItsOwnRequestsAndTheGuidePointsToAWaitingGift) {
    // Level 5 reaches the gifts at 3 and 5. With one claimed the second is open, and with two
    // claimed the next needs level 8, so nothing is left.
    user._level = 5;
    bar.ChangeState(LobbyPage::kLobby);
    EXPECT_EQ(Sent<C2S_GetFeverTimeInfo>().size(), 1u) << "sent at once, outside the queue";
    AnswerLobby();
    ASSERT_EQ(Sent<C2S_GrowthSupportInfo>().size(), 1u) << "queued third, after the mail and the event box";
    Reply(S2C_GrowthSupportInfo{1});
    EXPECT_EQ(Rows(), "cedddddd") << "the rows are made while the board is closed";
    EXPECT_TRUE(box.IsEnableReward);
    EXPECT_TRUE(TipShown());
    EXPECT_THAT(lobby.Owner().Find("Label_Tip")->Get<Label>()->Text(), HasSubstr("level gift"));

    // With nothing to claim the tip goes.
    Service<LobbySignals>().mainLobbyOpened.Emit();
    Reply(S2C_GrowthSupportInfo{2});
    EXPECT_FALSE(box.IsEnableReward);
    EXPECT_FALSE(TipShown());
}

TEST_F(GrowthSupportTest, BelowEveryLevelAllButtonsShowAndNoneCanBeTapped) {
    Service<LobbySignals>().openGrowthSupportBox.Emit();
    ASSERT_TRUE(box.IsShown());
    Reply(S2C_GrowthSupportInfo{0});
    EXPECT_EQ(Rows(), "dddddddd");
    EXPECT_FALSE(box.IsEnableReward);
    EXPECT_FALSE(TipShown()) << "an open board tells the lobby nothing";
}

TEST_F(GrowthSupportTest, EveryGiftWithinReachCanBeTappedAndTheServerHasTheLastWord) {
    user._level = 9;
    box.Show();
    Reply(S2C_GrowthSupportInfo{0});
    EXPECT_EQ(Rows(), "eeeddddd") << "the server, not the board, keeps the order";

    box.Slots()[1]->OnGetRewardClick();
    // Ids count from one while slots count from zero, so the slot at index 1 asks for gift 2.
    EXPECT_EQ(LastSent<C2S_GetGrowthSupportReward>().id, 2);
    // The tap was on the level 5 gift, but with none claimed the message has to name the first
    // one, at level 3.
    Reply(S2C_GetGrowthSupportReward{kGetGrowthSupportRewardResult_NotLowRewardReceive, 0});
    EXPECT_THAT(BoxText(), HasSubstr("level 3 first")) << "the next gift to claim";
    TapOk();

    box.Slots()[0]->OnGetRewardClick();
    Reply(S2C_GetGrowthSupportReward{kGetGrowthSupportRewardResult_AlreadyReceiveReward, 1});
    EXPECT_THAT(BoxText(), HasSubstr("already claimed"));
    TapOk();
    EXPECT_EQ(Rows(), "ceeddddd") << "a refusal still brings the server's state";

    // Eight claimed is the whole list, so there is no ninth gift whose level a message could name.
    Push(S2C_GetGrowthSupportReward{kGetGrowthSupportRewardResult_NotLowRewardReceive, 8});
    EXPECT_EQ(BoxText(), "") << "with no gift after the last, nothing is told";
    EXPECT_EQ(Rows(), "cccccccc");
}

}  // namespace
}  // namespace ff
