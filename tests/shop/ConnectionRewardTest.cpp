/*
 * Checks the board that rewards time spent connected: how a slot words its row, how the board
 * follows the account's seconds and reward count, and what each answer to a claim tells the
 * player. The tests set the user's fields directly and then emit a signal, which is what makes the
 * board read them. The marks on the slots come from the count of rewards, not from the answer to a
 * claim.
 */
#include "core/account/AccountEvents.h"
#include "lobby/LobbySignals.h"
#include "net/protocol/messages/Reward.h"
#include "shop/attendance/ConnectionRewardUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::HasSubstr;

class ConnectionRewardTest : public LobbyFixture {
protected:
    // Slots are numbered from 1, as their objects are named, and one that does not exist would be
    // dereferenced as null.
    ConnectionRewardSlot& Slot(int n) const {
        return *board.Owner().Find("Slots" + std::to_string(n))->Get<ConnectionRewardSlot>();
    }
    static std::string Text(const ConnectionRewardSlot& slot, std::string_view label) {
        return slot.Owner().Find(label)->Get<Label>()->Text();
    }
    bool Received(int n) const { return Slot(n).Owner().Find("Obj_Clear")->IsActiveSelf(); }

    ConnectionRewardUI& board = Open<ConnectionRewardUI>("ConnectionRewardUI");
};

TEST_F(ConnectionRewardTest, ASlotShowsWholeMinutesAndTheAmountPastOne) {
    ConnectionRewardData row;
    // 1799 seconds are one short of half an hour, and the minutes are cut, not rounded: 1799 / 60
    // gives 29.
    row.RewardSeconds = 1799;
    row.PresentItemID = 3005;
    row.PresentItemCount = 1500;
    Slot(1).SetSlot(row);
    EXPECT_EQ(Text(Slot(1), "Label_GetMinutes"), "29 min");
    EXPECT_EQ(Text(Slot(1), "Label_ItemName"), "Gold x1,500");
    row.PresentItemCount = 1;
    Slot(1).SetSlot(row);
    EXPECT_EQ(Text(Slot(1), "Label_ItemName"), "Gold");

    // No item has this id, so the label keeps the "Gold" of the previous call while the minutes
    // still change to 600 / 60 = 10. The slot has to be the one used above for that to show.
    row.PresentItemID = 9999;
    row.RewardSeconds = 600;
    Slot(1).SetSlot(row);
    EXPECT_EQ(Text(Slot(1), "Label_ItemName"), "Gold") << "a reward without its row leaves the name";
    EXPECT_EQ(Text(Slot(1), "Label_GetMinutes"), "10 min");
}

TEST_F(ConnectionRewardTest, TheBoardFollowsTheTimeAndTheRewardsReceived) {
    // 3599 seconds are 59 minutes and 59 seconds, the last moment before the wording changes at
    // 3600.
    user._connectionSec = 3599;
    user._connectionRewardCount = 2;
    Service<LobbySignals>().openConnectionReward.Emit();
    ASSERT_TRUE(board.IsShown());
    const std::string underAnHour = TextOf("Label_TodaySec");
    EXPECT_THAT(underAnHour, HasSubstr("59m 59s"));
    EXPECT_THAT(underAnHour, testing::Not(HasSubstr("over an hour")));
    EXPECT_TRUE(Received(1));
    EXPECT_TRUE(Received(2));
    EXPECT_FALSE(Received(3));
    // This test never fills slot 5 itself.
    EXPECT_EQ(Text(Slot(5), "Label_GetMinutes"), "60 min") << "filled from the table";

    user._connectionSec = 3600;
    user._connectionRewardCount = 3;
    // Changing the fields does not redraw an open board; this signal does.
    Service<AccountEvents>().connectionTimeChanged.Emit();
    EXPECT_THAT(TextOf("Label_TodaySec"), HasSubstr("over an hour"));
    EXPECT_TRUE(Received(3));
}

TEST_F(ConnectionRewardTest, AClaimIsQueuedAndItsAnswerToldWithoutChangingTheBoard) {
    board.Show();
    board.OnGetRewardButtonClick();
    EXPECT_EQ(Sent<C2S_GetConnectionEventReward>().size(), 1u);
    const struct {
        GetConnectionEventRewardResult result;
        const char* box;
    } answers[] = {
        {kGetConnectionEventReward_Success, "mailbox"},    {kGetConnectionEventReward_LossTime, "a little longer"},
        {kGetConnectionEventReward_AllRecv, "every gift"}, {kGetConnectionEventReward_EventEnd, "ended"},
        {GetConnectionEventRewardResult{9}, ""},
    };
    for (const auto& answer : answers) {
        Push(S2C_GetConnectionEventReward{answer.result});
        EXPECT_THAT(BoxText(), HasSubstr(answer.box)) << answer.result;
        // A box left open would still be there when the next answer arrives, so each one is closed
        // first.
        if (!BoxText().empty()) {
            TapOk();
        }
    }
    // Even the successful answer marks nothing, since the user's count of rewards has not changed.
    EXPECT_FALSE(Received(1));
}

}  // namespace
}  // namespace ff
