/*
 * Checks what an opening of the main lobby sets up: the party on its stands, the region and clock,
 * the buffs, the level banner, the package shortcuts and the web links. Most tests change the
 * account first and then call ShowLobby or ShowBattleLobby, because the opening is what reads the
 * new values. Banners and notices go by themselves after about three seconds, so those tests look
 * once before and once after that limit with RunFor. Where a test compares two openings, it hides
 * the lobby in between.
 */
#include <gmock/gmock.h>

#include "core/dialogs/ToastMessageUI.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/PlatformHelper.h"
#include "core/time/TimeManager.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/OutsideServices.h"
#include "lobby/LobbySignals.h"
#include "net/protocol/messages/Reward.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;

class MainLobbyTest : public LobbyFixture {
protected:
    // What stands on each of the five stands.
    static std::vector<std::string> Party() {
        // An empty stand gives an empty string. The names of several models on one stand run
        // together, so a model left over from an earlier opening shows up as a wrong name.
        std::vector<std::string> party;
        for (int n = 1; n <= 5; ++n) {
            std::string& names = party.emplace_back();
            for (const auto& model : Object::FindActive("Lobby_CH0" + std::to_string(n))->Children()) {
                names += model->Name();
            }
        }
        return party;
    }
};

TEST_F(MainLobbyTest, TheSelectedDeckStandsInTheSceneAndIsRebuiltAtEachOpening) {
    CardInfo transcended = MakeHero(2, 1016);
    transcended._beyond = 5;
    // The third stand is given hero 777777, which has no table row, and must stay empty just like
    // the two stands at -1.
    GiveHeroes({MakeHero(0, 1002), MakeHero(1, 777777), transcended}, {0, -1, 1, -1, 2});
    lobby.ShowLobby();
    // The second opening must replace the models of the first; otherwise a stand would read
    // "H01_2H01_2".
    lobby.ShowLobby();
    EXPECT_THAT(Party(), ElementsAre("H01_2", "", "", "", "H02_6"));
    EXPECT_TRUE(IsShown("Lobby_CH05/FX_HeroTranscend03(Clone)"));
    lobby.HideLobbyButtonPanel();
    EXPECT_FALSE(IsShown("H01_2"));

    // No hero was placed in deck 40. The party must be cleared, not left standing from the deck
    // before.
    user._selectDeck = 40;
    lobby.ShowLobby();
    EXPECT_THAT(Party(), ElementsAre("", "", "", "", ""));
}

TEST_F(MainLobbyTest, TheRegionGivesTheNameAndTheClock) {
    PlatformHelper::Instance->SetRealServerType(PlatformHelper::RealServerType::kIndonesia);
    lobby.ShowLobby();
    Step();
    EXPECT_EQ(TextOf("Label_ServerName"), "Indonesia");
    EXPECT_EQ(TextOf("Label_ServerTime"), "Server Time 19:00");
    EXPECT_FALSE(IsShown("Obj_FreeChargeButton"));

    // After a second opening with the bare value 10 the label must still read as before.
    PlatformHelper::Instance->SetRealServerType(PlatformHelper::RealServerType{10});
    lobby.ShowLobby();
    EXPECT_EQ(TextOf("Label_ServerName"), "Indonesia");
}

TEST_F(MainLobbyTest, TheEventReplyStartsTheBuffsAndMarksFriendRequests) {
    lobby.ShowLobby();
    S2C_GetFeverTimeInfo events;
    events._goldBuff_End = 100;
    events._answerWaitFriend = true;
    Push(events);
    RunFor(2.5f);
    // The end time counts down while the test runs. The bounds are loose, so the result does not
    // hang on how many ticks fit into 2.5 seconds.
    EXPECT_THAT(user._goldBuffEndTime, testing::AllOf(testing::Lt(100), testing::Gt(90)));
    EXPECT_TRUE(IsShown("Obj_FriendNewSigh"));
}

TEST_F(MainLobbyTest, ARiseInLevelIsAnnouncedOnceAndNeverAtTheFirstOpening) {
    // The first opening at 12 has no earlier one to compare with, so the rise from the fixture's
    // level 1 is not announced. The step from 12 to 14 is, and the second opening at 14 is not.
    const std::pair<int, bool> openings[] = {{12, false}, {14, true}, {14, false}};
    for (const auto& [level, isAnnounced] : openings) {
        user._level = static_cast<uint8_t>(level);
        lobby.ShowBattleLobby();
        // 2.9 seconds and then 0.2 more stand on either side of the banner's three seconds.
        RunFor(2.9f);
        EXPECT_EQ(LevelUpUI::Instance->IsShown(), isAnnounced) << level;
        RunFor(0.2f);
        EXPECT_FALSE(LevelUpUI::Instance->IsShown());
        // Closes the lobby, so that the next round is a new opening.
        lobby.Hide();
    }
}

TEST_F(MainLobbyTest, TheLevelBannerGoesAfterThreeSecondsEvenWhileTheGameClockIsStopped) {
    // This opening at level 1 gives the next one a level to compare with; without it the rise to 2
    // would count as a first opening and show no banner.
    lobby.ShowBattleLobby();
    lobby.Hide();
    TimeManager::Stop();
    user._level = 2;
    lobby.ShowBattleLobby();
    RunFor(2.9f);
    EXPECT_TRUE(LevelUpUI::Instance->IsShown());
    RunFor(0.2f);
    EXPECT_FALSE(LevelUpUI::Instance->IsShown());
    TimeManager::Reset();
}

TEST_F(MainLobbyTest, AShortcutWithoutAShopRowKeepsItsLookAndDoesNothing) {
    Hear(Service<LobbySignals>().openPackagePopup, "pop-up");
    // The shortcut starts out with a package, so its first press asks for the pop-up. After
    // SetData(-5) it has no shop row and the second press must add nothing, which leaves one entry
    // in `heard`.
    LobbyBuyItemButton& shortcut = *lobby.Owner().Find("BuyItem_GrowthPack")->Get<LobbyBuyItemButton>();
    shortcut.OnBuyButtonClick();
    shortcut.SetData(-5);
    shortcut.OnBuyButtonClick();
    EXPECT_THAT(heard, ElementsAre("pop-up"));
    lobby.ShowLobby();
    EXPECT_EQ(TextOf("BuyItem_GrowthPack"), "Growth Pack");
}

TEST_F(MainLobbyTest, AWebPageThatNoBrowserOpensIsReportedInANotice) {
    Open<ToastMessageUI>("ToastMessageUI");
    Service<BuildConfig>().pages.socialNetwork = "https://social.example";
    const std::function<void()> buttons[] = {[this] { lobby.OnSocialPageButtonClick(); }, [this] { lobby.GoCafe(); }};
    for (const auto& press : buttons) {
        press();
        EXPECT_EQ(TextOf("Obj_Notice/Label_Notice"), "The page could not be opened in a web browser.");
        // Waits until the notice has gone, so that the next button is judged by a notice of its
        // own.
        RunFor(3.1f);
        EXPECT_FALSE(IsShown("Obj_Notice"));
    }
    // Besides the notice, each of the two failed presses reports one error.
    EXPECT_EQ(TakeErrors().size(), 2u);

    std::vector<std::string> opened;
    // Returning true tells the caller that the page was opened, so no notice may appear.
    const auto browser = [&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    UseDesktopServices(Service<OutsideServices>(), {.forumPage = "https://forum.example", .openBrowser = browser});
    for (const auto& press : buttons) {
        press();
        EXPECT_FALSE(IsShown("Obj_Notice"));
    }
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
}  // namespace ff
