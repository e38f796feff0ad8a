/*
 * Covers two things the lobby starts when the player arrives: the guide's tip in the bubble, and
 * the walk that asks the server about one package after another. The walk stops at each package
 * until its reply is in and its pop-up is settled, so the tests alternate Reply and Settle.
 * Progress is read from the requests sent and from _sendPackageID. An active tutorial overlay
 * holds back both the tip and the walk, and hiding the lobby breaks a walk off.
 */
#include "core/text/Texts.h"
#include "engine/ui/Label.h"
#include "lobby/LobbySignals.h"
#include "net/protocol/messages/Shop.h"
#include "shop/growthbox/GrowthSupportBoxUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

class PackageQueueTest : public LobbyFixture {
protected:
    PackageQueueTest() {
        bar.ChangeState(LobbyPage::kLobby);
        AnswerLobby();
        // The requests of the opening are forgotten, so that the counts in the tests begin at
        // zero.
        ForgetSent();
    }

    // The walk waits for the pop-up, which is not here: settle the package by hand.
    void Settle() {
        // Closing marks the current package as done, and the Step lets the walk go on to the next
        // one.
        lobby.ClosePackagePopup();
        Step();
    }

    // A party of that many heroes, the first wearing a weapon if asked; the bag holds one item if asked.
    void GiveParty(int heroes, bool firstEquipped, bool ownsItem) {
        std::vector<CardInfo> party;
        std::vector<int16_t> positions;
        for (int slot = 0; slot < heroes; ++slot) {
            party.push_back(MakeHero(slot, 1002));
            positions.push_back(static_cast<int16_t>(slot));
        }
        if (firstEquipped) {
            // An item UID of 0 is a real item and counts as worn. At least one hero is needed
            // here, as front() requires a party that is not empty.
            party.front()._weaponItemUID = 0;
        }
        GiveHeroes(party, positions);
        // The cases of one test share the bag, so an item from the case before has to go first.
        CardInven::Instance->_itemList.clear();
        if (ownsItem) {
            CardInven::Instance->_itemList.push_back(std::make_shared<ItemInfo>());
        }
    }

    // Empty while the bubble is hidden.
    static std::string TipShown() {
        const Object* tip = World::Current().Root().FindPath("Obj_Tip", Hidden::kSkipped);
        return tip ? World::Current().Root().FindPath("Label_Tip")->Get<Label>()->Text() : "";
    }
};

// Each case has at most one tip that applies, so the choice among them is not left to chance.
TEST_F(PackageQueueTest, TheGuideGivesABeginnerTheTipThatFitsTheParty) {
    struct Case {
        int level;
        int heroes;
        bool equipped;
        bool ownsItem;
        std::string tip;
    };
    // Four heroes leave a stand free, which gives tip 0 with the number 4. A full party without a
    // weapon gets tip 1 if the bag holds an item and tip 2 if it is empty. Level 5 still counts as
    // a beginner, while level 6 gets no tip even with a single hero.
    const Case cases[] = {
        {3, 5, true, true, ""},
        {3, 4, true, false, GameText("LobbyUI_NpcTip_0", 4)},
        {3, 5, false, true, GameText("LobbyUI_NpcTip_1")},
        {3, 5, false, false, GameText("LobbyUI_NpcTip_2")},
        {5, 5, false, false, GameText("LobbyUI_NpcTip_2")},
        {6, 1, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.heroes << " heroes, equipped " << c.equipped
                                        << ", owns an item " << c.ownsItem);
        user._level = c.level;
        GiveParty(c.heroes, c.equipped, c.ownsItem);
        // Clears the tip of the case before, so that the bubble shows what UpdateTip chose for
        // this one.
        lobby.OnCloseTip();
        lobby.UpdateTip();
        EXPECT_EQ(TipShown(), c.tip);
    }
}

TEST_F(PackageQueueTest, WhileTheTutorialPlaysNeitherTheTipNorTheWalkStarts) {
    Object& overlay = Object::Create("Tutorial");
    Service<LobbySignals>().tutorialOverlay = &overlay;
    user._level = 3;
    GiveParty(5, false, false);
    lobby.OnCloseTip();
    // The arrival would start both the tip and the walk, so the checks below look at the bubble
    // and at the first package request.
    lobby.StartCalmArrival();
    Step();
    EXPECT_EQ(TipShown(), "");
    EXPECT_TRUE(Sent<C2S_MonthlyPackageInfo>().empty());
    // Nor does a level gift that becomes ready meanwhile light its tip.
    Open<GrowthSupportBoxUI>("GrowthSupportBoxUI").IsEnableReward = true;
    lobby.CheckGrowthSupportBoxTip();
    EXPECT_EQ(TipShown(), "");

    // The next arrival after the tutorial tries again.
    overlay.SetActive(false);
    // The overlay still exists but is inactive, which counts as no tutorial. The party of five has
    // no weapon and the bag is empty, hence tip 2.
    lobby.StartCalmArrival();
    Step();
    EXPECT_EQ(TipShown(), GameText("LobbyUI_NpcTip_2"));
    EXPECT_EQ(Sent<C2S_MonthlyPackageInfo>().size(), 1u);
    // The waiting level gift may now replace the tip that is already in the bubble.
    lobby.CheckGrowthSupportBoxTip();
    EXPECT_EQ(TipShown(), GameText("LobbyUI_NpcTip_3"));
    Service<LobbySignals>().tutorialOverlay = {};
}

TEST_F(PackageQueueTest, ATipAlreadyShownGoesWhenATutorialStepComesUp) {
    Object& overlay = Object::Create("Tutorial");
    overlay.SetActive(false);
    Service<LobbySignals>().tutorialOverlay = &overlay;
    Open<GrowthSupportBoxUI>("GrowthSupportBoxUI").IsEnableReward = true;
    lobby.CheckGrowthSupportBoxTip();
    Step();
    EXPECT_EQ(TipShown(), GameText("LobbyUI_NpcTip_3"));
    // Nothing tells the lobby about this change directly; the tip must go during the next Step.
    overlay.SetActive(true);
    Step();
    EXPECT_EQ(TipShown(), "");
    Service<LobbySignals>().tutorialOverlay = {};
}

TEST_F(PackageQueueTest, ASecondArrivalDuringAWalkStartsNoSecondWalk) {
    lobby.ShowPackagePopup();
    // The first walk is still running, so this call must leave it alone and send no second
    // request.
    lobby.ShowPackagePopup();
    Step();
    EXPECT_EQ(Sent<C2S_MonthlyPackageInfo>().size(), 1u);
    EXPECT_EQ(lobby._sendPackageID, 5001);
    // The walk stands at 5001 until this reply and the Settle after it, and then moves on to 5002.
    Reply(S2C_MonthlyPackageInfo{1, 0});
    Settle();
    EXPECT_EQ(Sent<C2S_MonthlyPackageInfo>().size(), 1u) << "the one walk went on to the next package";
    EXPECT_EQ(Sent<C2S_GrowthPackageInfo>().size(), 1u);
    EXPECT_EQ(lobby._sendPackageID, 5002);
    Reply(S2C_GrowthPackageInfo{0});

    // Hiding the lobby ends the walk before its end, so the next arrival walks again.
    lobby.Hide();
    Step();
    // Switches the object on directly, as ShowLobby would queue the requests of an opening, which
    // the walk does not need.
    lobby.Owner().SetActive(true);
    lobby.ShowPackagePopup();
    Step();
    // The count was not reset: one request comes from the broken walk and one from the new walk,
    // which starts at the first package again. The walk counts as finished only when it reaches
    // its end.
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
    // Marks group 1 as shown while the answer for 5020 is still due. The walk must then pass over
    // the rest of the group and reach its end, instead of asking about the next package.
    lobby.AddShowPackageGroup(1);
    Reply(S2C_CheckPackageBuy{kCheckPackageBuyResult_Success, 5020});
    Settle();
    EXPECT_EQ(Sent<C2S_CheckPackageBuy>().size(), 1u) << "the group's other packages are skipped";
    EXPECT_TRUE(lobby.HasShownPackagePopups());

    // Without this the requests of the finished walk would hide the fact that a new arrival asks
    // nothing.
    ForgetSent();
    lobby.ShowPackagePopup();
    Step();
    EXPECT_TRUE(Sent<C2S_MonthlyPackageInfo>().empty());
}

}  // namespace
}  // namespace ff
