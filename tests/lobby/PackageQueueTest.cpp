#include "net/protocol/messages/Shop.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

class PackageQueueTest : public LobbyFixture {
protected:
    PackageQueueTest() {
        bar.ChangeState(LobbyPage::kLobby);
        AnswerLobby();
        ForgetSent();
    }

    // The walk waits for the pop-up, which is not here: settle the package by hand.
    void Settle() {
        lobby.ClosePackagePopup();
        Step();
    }
};

TEST_F(PackageQueueTest, ASecondArrivalDuringAWalkStartsNoSecondWalk) {
    lobby.ShowPackagePopup();
    lobby.ShowPackagePopup();
    Step();
    EXPECT_EQ(Sent<C2S_MonthlyPackageInfo>().size(), 1u);
    EXPECT_EQ(lobby._sendPackageID, 5001);
    Reply(S2C_MonthlyPackageInfo{1, 0});
    Settle();
    EXPECT_EQ(Sent<C2S_MonthlyPackageInfo>().size(), 1u) << "the one walk went on to the next package";
    EXPECT_EQ(Sent<C2S_GrowthPackageInfo>().size(), 1u);
    EXPECT_EQ(lobby._sendPackageID, 5002);
    Reply(S2C_GrowthPackageInfo{0});

    // Hiding the lobby ends the walk before its end, so the next arrival walks again.
    lobby.Hide();
    Step();
    lobby.Owner().SetActive(true);
    lobby.ShowPackagePopup();
    Step();
    EXPECT_EQ(Sent<C2S_MonthlyPackageInfo>().size(), 2u);
    EXPECT_FALSE(lobby.HasShownPackagePopups());
}

TEST_F(PackageQueueTest, AGroupIsAskedAboutOnceAndTheWalkEndsForTheRun) {
    lobby.ShowPackagePopup();
    Step();
    Reply(S2C_MonthlyPackageInfo{1, 0});
    Settle();
    Reply(S2C_GrowthPackageInfo{1});
    Settle();
    EXPECT_EQ(LastSent<C2S_CheckPackageBuy>().shopItemID, 5020);
    lobby.AddShowPackageGroup(1);
    Reply(S2C_CheckPackageBuy{kCheckPackageBuyResult_Success, 5020});
    Settle();
    EXPECT_EQ(Sent<C2S_CheckPackageBuy>().size(), 1u) << "the group's other packages are skipped";
    EXPECT_TRUE(lobby.HasShownPackagePopups());

    ForgetSent();
    lobby.ShowPackagePopup();
    Step();
    EXPECT_TRUE(Sent<C2S_MonthlyPackageInfo>().empty());
}

}  // namespace
}  // namespace ff
