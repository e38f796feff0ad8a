#include <gmock/gmock.h>

#include "core/dialogs/Indicators.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "lobby/LobbySignals.h"
#include "net/Network.h"
#include "net/PacketManager.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using enum LobbyPage;
using testing::ElementsAre;
using testing::IsEmpty;

class PagesTest : public LobbyFixture {
protected:
    // The pages that going back passes through, up to the main lobby.
    std::vector<LobbyPage> WayBack() {
        std::vector<LobbyPage> way;
        // The limit of ten steps ends the loop if going back runs in a circle; the caller then
        // sees a way that does not end at kLobby. From the main lobby itself the way is empty.
        while (bar.CurrentStaet() != kLobby && way.size() < 10) {
            bar.OnBackButtonClick();
            way.push_back(bar.CurrentStaet());
        }
        return way;
    }

    // Gives the visible parts as words with single spaces between them, in the order of the table
    // and not in the order in which they appeared.
    static std::string BarElements() {
        constexpr std::pair<const char*, const char*> kElements[] = {
            {"Button_Back", "back"},
            {"_userProfileObj", "profile"},
            {"_label_Title", "title"},
            {"_playPointObj", "PP"},
            {"_specialPlayPointObj", "SP"},
            {"_goldObj", "G"},
            {"_rubyObj", "R"},
            {"_topazObj", "T"},
            {"_itemAwakeStoneObj", "A"},
            {"_soulStoneObj", "S"},
            {"_mailBoxButton", "mail"},
            {"_optionButtonObj", "options"},
        };
        std::string shown;
        for (const auto& [object, word] : kElements) {
            shown += IsShown(object) ? std::string(shown.empty() ? "" : " ") + word : "";
        }
        return shown;
    }
};

TEST_F(PagesTest, BackLeadsFromEveryPageToTheMainLobby) {
    for (const auto& [name, value] : NamesOf(kLobby).Members()) {
        // Each page is entered after a detour through the heroes, so that an older visit lies
        // behind it. A way back that circles stops at the limit in WayBack and fails the check
        // below.
        Visit({kLobby, kHeroManage, kLobby, LobbyPage{value}});
        WayBack();
        EXPECT_EQ(bar.CurrentStaet(), kLobby) << name;
    }
}

TEST_F(PagesTest, BackRetracesAVisit) {
    // The way back is the visit in reverse, with exceptions. Entering kHeroManage a second time
    // returns to the earlier visit instead of adding one, so after a sale the next step back is
    // kBattleLobby. kAdventureReady is left out once the heroes are opened from it, while
    // kArenaInfo is kept.
    const struct {
        const char* what;
        std::vector<LobbyPage> visit;
        std::vector<LobbyPage> wayBack;
    } cases[] = {
        {"items", {kHeroManage, kHeroInfo, kItemInven, kItemSell}, {kItemInven, kHeroInfo, kHeroManage, kLobby}},
        {"heroes from a mode", {kBattleLobby, kArenaInfo, kHeroManage}, {kArenaInfo, kBattleLobby, kLobby}},
        {"after a sale", {kBattleLobby, kHeroManage, kHeroInfo, kHeroManage}, {kBattleLobby, kLobby}},
        {"shop from the heroes", {kBattleLobby, kHeroManage, kShop}, {kHeroManage, kBattleLobby, kLobby}},
        {"heroes after a refused start", {kBattleLobby, kAdventureReady, kHeroManage}, {kBattleLobby, kLobby}},
        {"a friend's heroes", {kFriend, kOtherUserLobby, kOtherUserHeroInven}, {kOtherUserLobby, kFriend, kLobby}},
        {"shop from a visit", {kGuild, kOtherUserLobby, kShop}, {kOtherUserLobby, kGuild, kLobby}},
        {"tower", {kBattleLobby, kTowerLobby, kTowerBattleReady}, {kTowerLobby, kBattleLobby, kLobby}},
        {"soul stone choice", {kMailBox, kSelectSoulStone}, {kMailBox, kLobby}},
    };
    for (const auto& [what, visit, wayBack] : cases) {
        // Starts each case from the main lobby, so that the case before leaves nothing on the way
        // back.
        Visit({kLobby});
        for (const LobbyPage page : visit) {
            bar.ChangeState(page);
        }
        EXPECT_EQ(WayBack(), wayBack) << what;
    }
}

TEST_F(PagesTest, ScreensAreCoveredResumedAndClosedInOrder) {
    Visit({kLobby, kHeroManage, kHeroInfo, kHeroEnchant});
    bar.OnBackButtonClick();
    EXPECT_THAT(heard, ElementsAre("hide kBossBattleInfo", "show kHeroManage", "hide kHeroManage", "show kHeroInfo",
                                   "hide kHeroInfo", "show kHeroEnchant", "hide kHeroEnchant", "resume kHeroInfo",
                                   "hide kHeroManage", "show kHeroInfo"));

    // The page under a pop-up was never left.
    Visit({kGuild, kGuildMemberSetup});
    heard.clear();
    // One entry is the whole result: kGuild gets no show or resume, because the pop-up did not
    // hide it.
    bar.OnBackButtonClick();
    EXPECT_THAT(heard, ElementsAre("hide kGuildMemberSetup"));

    // Unlike the pop-up, the shop takes the place of kGuild, so the page must vanish and come
    // back.
    Visit({kShop});
    EXPECT_FALSE(IsShown("kGuild"));
    bar.OnBackButtonClick();
    EXPECT_TRUE(IsShown("kGuild"));
}

TEST_F(PagesTest, EachPageChangesOnlyItsOwnPartOfTheBar) {
    // The order of the rows is part of the test, as a counter can be left over from the page
    // before. kMiningDungeonUI turns A on and the first kHeroManage still has it; after kGuideUI
    // has cleared the counters, the second kHeroManage has none. In the same way S lasts from
    // there through kLobby and kBattleLobby.
    const std::pair<LobbyPage, const char*> walk[] = {
        {kLobby, "profile PP G R T mail options"},
        {kBattleLobby, "back title PP G R options"},
        {kAdventureReady, "back title PP G R options"},
        {kArenaInfo, "back title SP G R T"},
        {kMiningDungeonUI, "back title G R T A"},
        {kHeroManage, "back title PP G R T A S"},
        {LobbyPage{44}, "back title PP G R T A S"},
        {kHeroInfo, "back"},
        {kHeroEnchant, "back title G R T"},
        {kMailBox, "back title PP SP G R T"},
        {kGuideUI, "back title"},
        // A counter that a page neither shows nor hides stays as the page before left it.
        {kHeroManage, "back title PP G R T S"},
        {kLobby, "profile PP G R T S mail options"},
        {kBattleLobby, "back title PP G R S options"},
    };
    for (const auto& [page, elements] : walk) {
        bar.ChangeState(page);
        EXPECT_EQ(BarElements(), elements) << EnumName(page);
    }
}

TEST_F(PagesTest, TheBackKeyClosesWindowsByRankBeforeItOffersToQuit) {
    Visit({kLobby});
    // Empties the request queue, since a waiting request changes what the back key may close.
    AnswerLobby();
    WaitUI::SetShown(true);
    // While the wait sign is up the press is swallowed, so the offer to quit must not appear.
    PressBack();
    EXPECT_FALSE(ExitMessageBoxUI::Instance->IsShown());
    WaitUI::SetShown(false);

    // The windows open as chat, level banner, message box and close as chat, message box, level
    // banner. The rank decides, not the order of opening.
    Object& chat = Object::Create("Chat");
    JoinBackKey(BackKeyWindow::kChat, chat, [&chat] { chat.SetActive(false); });
    LevelUpUI::Instance->Show();
    ShowMessage("Hello");
    PressBack();
    EXPECT_FALSE(chat.IsActiveSelf());
    EXPECT_EQ(BoxText(), "Hello");
    PressBack();
    EXPECT_EQ(BoxText(), "");
    EXPECT_TRUE(LevelUpUI::Instance->IsShown());
    PressBack();
    EXPECT_FALSE(LevelUpUI::Instance->IsShown());

    PressBack();
    EXPECT_TRUE(ExitMessageBoxUI::Instance->IsShown());
    // With the tutorial active the back key does nothing, so the offer to quit that is already
    // open stays open.
    Service<LobbySignals>().tutorialOverlay = &Object::Create("Tutorial");
    PressBack();
    EXPECT_TRUE(ExitMessageBoxUI::Instance->IsShown());
}

TEST_F(PagesTest, WhileARequestIsQueuedTheBackKeyKeepsOnlyTheOfferToResend) {
    Visit({kLobby});
    // The requests of the opening are left unanswered on purpose; without them the rest of the
    // test would prove nothing.
    ASSERT_GT(PacketManager::Instance->WaitingCount(), 0u);
    // The wait sign would swallow the press by itself, so it is taken away to leave the queue as
    // the one thing that holds the key back.
    WaitUI::SetShown(false);
    ShowMessage("Hello");
    PressBack();
    EXPECT_EQ(BoxText(), "") << "an ordinary box closes";

    // As the connection asks once a reply is overdue.
    MessageBoxUI::Instance->PushMessageBox("Ask again?", &PacketManager::Instance->Owner(), "ReTrySendOK");
    // Closing this box would take away the way to send the queued requests again, so the press
    // must leave it open.
    PressBack();
    EXPECT_EQ(BoxText(), "Ask again?");

    // Once the reply is in, nothing is left to strand.
    AnswerLobby();
    PressBack();
    EXPECT_EQ(BoxText(), "");
}

TEST_F(PagesTest, TheTutorialGetsTheLobbyOnlyOnceItIsCalm) {
    Network::Instance->IsTutorialPlay = true;
    Object& board = Object::Create("Board");
    JoinBackKey(BackKeyWindow::kDayReward, board, [&board] { board.SetActive(false); });
    Visit({kLobby});
    // Drops the page calls of the visit, so that `heard` holds nothing but the two signals heard
    // from here on.
    heard.clear();
    Hear(Service<LobbySignals>().pageCalm, "tutorial");
    Hear(Service<LobbySignals>().mainLobbyCalm, "tip");
    AnswerLobby();

    // The day's reward is in, but its board is still open, so the lobby is not calm yet.
    user._isGetDayReward = true;
    PressBack();
    RunFor(0.2f);
    EXPECT_TRUE(board.IsActiveSelf()) << "the back key waits too";
    board.SetActive(false);
    // Now the board is closed but the reward is still due, which holds the signals back just as
    // well.
    user._isGetDayReward = false;
    RunFor(0.2f);
    EXPECT_THAT(heard, IsEmpty());

    // Both conditions are met for the first time. The page signal must come before the one for the
    // main lobby, and each of them once.
    user._isGetDayReward = true;
    RunFor(0.2f);
    EXPECT_THAT(heard, ElementsAre("tutorial", "tip"));
}

}  // namespace
}  // namespace ff
