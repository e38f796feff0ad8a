// Going to a page and back from it, the back key, and handing a calm page to the tutorial.
#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/MessageBoxUI.h"
#include "engine/base/Log.h"
#include "lobby/LobbySignals.h"
#include "lobby/LobbyUI.h"
#include "lobby/UserInfoUI.h"
#include "net/Network.h"
#include "net/PacketManager.h"
#include "screens/battle/BattleKinds.h"
#include "screens/navigation/PageTable.h"
#include "startup/outside/PlaceholderUI.h"

namespace ff {
namespace {

using enum LobbyPage;

// Besides the pages that prepare a battle. Elsewhere only pop-ups start the tutorial.
constexpr LobbyPage kTutorialPages[] = {kLobby, kBattleLobby, kHeroManage, kHeroInfo};
// Their screens open while the page before is still current, so that filling a list counts as no choice from it.
constexpr LobbyPage kCurrentOnceShown[] = {kHeroManage, kGuildMemberSetup, kAdvDropInfoUI};
// The page under these was never left, so going back sets nothing up again.
constexpr LobbyPage kPopUpPages[] = {kAdventureReady, kOtherGuildInfo, kGuildMemberSetup, kAdvDropInfoUI,
                                     kSoulStonePopupUI};

bool IsAmong(LobbyPage page, std::span<const LobbyPage> pages) {
    return std::ranges::find(pages, page) != pages.end();
}

// The page that prepares a battle of some kind.
bool IsPreparationPage(LobbyPage page) {
    return page != kStateNone &&
           std::ranges::find(AllBattleKinds(), page, &BattleKind::readyPage) != AllBattleKinds().end();
}

void SetPageActive(LobbyPage page, bool active) {
    if (Object* object = PageObject(page)) {
        object->SetActive(active);
    }
}

bool IsTutorialOn() {
    return Network::Instance && Network::Instance->IsTutorialPlay;
}

template <class T>
bool IsUp() {
    return T::Instance && T::Instance->IsShown();
}

// A repeated adventure starts its next battle as soon as the map is back, and the map then lies under that battle.
// Only the pages that prepare a battle have steps that go on in it.
bool IsCoveredByBattle(LobbyPage page) {
    const bool battleUnderWay =
        BattleManager::Instance && !BattleManager::Instance->IsBattleState(BattleManager::BattleState::kNone);
    return battleUnderWay && !IsPreparationPage(page);
}

Routine NextStepEnd() {
    co_await NextFixedStep();
    co_await EndOfFrame();
}

}  // namespace

void UserInfoUI::ChangeState(State state) {
    _hideCheckObjList.clear();
    _tutorialPlayObj = nullptr;
    if (const PageRow* row = FindPageRow(state)) {
        RememberOrigin(state);
        Enter(*row);
        if (IsAmong(state, kTutorialPages) || IsPreparationPage(state)) {
            _tutorialPlayObj = PageObject(state);
        }
        if (state == kLobby) {
            _hideCheckObjList = {BackKeyWindow::kNoticeBox, BackKeyWindow::kDayReward};
        }
    }
    if (IsTutorialOn()) {
        tutorialRoutine = StartRoutine("TutorialPlay", TutorialPlay());
    }
}

// Coming back from a page's own children, or from the shop, is no new visit.
void UserInfoUI::RememberOrigin(State next) {
    if (next == kShop) {
        _shopPrevState = _state;
        SetPageActive(_state, false);
    } else if (next == kHeroManage && _state != kHeroInfo && _state != kShop) {
        // After a refused start the preparation page is still current, though its screen has closed.
        _prevState = IsPreparationPage(_state) ? FindPageRow(_state)->parent : _state;
        Log::Debug("prevState = {}", EnumName(_prevState));
    } else if (next == kOtherUserLobby && _state != kOtherUserHeroInven && _state != kShop) {
        _prevState = _state;
    }
}

void UserInfoUI::Enter(const PageRow& row) {
    const bool currentOnceShown = IsAmong(row.page, kCurrentOnceShown);
    if (!currentOnceShown) {
        _state = row.page;
    }
    SetUpFor(row);
    if (row.cover == PageRow::Cover::kHide) {
        RunPageHook(row.covered, &PageHooks::hide);
    } else {
        SetPageActive(row.covered, row.cover == PageRow::Cover::kActivate);
    }
    RunPageHook(row.page, &PageHooks::show);
    if (currentOnceShown) {
        _state = row.page;
    }
}

void UserInfoUI::OnBackButtonClick() {
    // After a refused start the player is looking at the map again, and it is the map that they want to leave.
    if (const Object* preparation = PageObject(kAdventureReady);
        _state == kAdventureReady && preparation && !preparation->IsActiveSelf()) {
        _state = kBattleLobby;
    }
    const PageRow* row = FindPageRow(_state);
    if (!row || _state == kLobby) {
        return;
    }
    const auto close = [row] { RunPageHook(row->page, &PageHooks::hide); };

    if (IsAmong(_state, kPopUpPages)) {
        _state = row->parent;
        close();
        return;
    }
    switch (_state) {
        case kBattleLobby:
            ChangeState(kLobby);
            LobbyUI::Instance->OnHomeButtonClick();
            break;
        case kHeroManage:
            close();
            ChangeState(_prevState);
            break;
        case kShop:
            _itemAwakeStoneObj->SetActive(false);
            close();
            SetPageActive(_shopPrevState, true);
            ChangeState(_shopPrevState);
            break;
        case kOtherUserLobby:
            SetPageActive(_prevState, true);
            ChangeState(_prevState);
            close();
            break;
        case kOtherUserHeroInven:
            // Its parent is the same screen.
            ChangeState(row->parent);
            break;
        default:
            close();
            RunPageHook(row->parent, &PageHooks::resume);
            ChangeState(row->parent);
            break;
    }
}

void UserInfoUI::OnBackKey() {
    // An outside service's screen lies above the whole game, and takes the key for itself.
    if (PlaceholderUI::Instance) {
        PlaceholderUI::Instance->OnCloseButtonClick();
        return;
    }
    if (IsUp<ConnectUI>() || IsUp<WaitUI>() || IsTutorialShown() || tutorialRoutine.IsRunning()) {
        return;
    }
    // Closing the offer to resend would leave the request queued, to go out with whatever is asked next.
    const bool offersResend =
        MessageBoxUI::Instance && MessageBoxUI::Instance->IsAsking(PacketManager::kResendCallback);
    if (offersResend && PacketManager::Instance->WaitingCount() > 0) {
        return;
    }
    if (CloseFirstOpenWindow()) {
        return;
    }
    if (_state == kLobby) {
        LobbyUI::Instance->OnBackButtonClick();
    } else {
        OnBackButtonClick();
    }
}

Routine UserInfoUI::TutorialPlay() {
    co_await NextStepEnd();
    if (IsTutorialOn()) {
        bool heldBack = true;
        while (heldBack) {
            // Judged before the wait, so that a window which has just closed gets a step to open the next.
            heldBack = std::ranges::any_of(_hideCheckObjList, IsWindowOpen);
            co_await NextStepEnd();
            heldBack = heldBack || IsTutorialHeldBack();
        }
        if (_tutorialPlayObj && !IsCoveredByBattle(_state)) {
            Service<LobbySignals>().pageCalm.Emit(_state, *_tutorialPlayObj);
        }
    }
    tutorialRoutine = {};
    if (_state == kLobby) {
        Service<LobbySignals>().mainLobbyCalm.Emit();
    }
}

bool UserInfoUI::IsTutorialHeldBack() const {
    // Only closing the attendance board settles a granted reward, so without a board there is nothing to wait for.
    const bool awaitsDayReward = HasScreen(BackKeyWindow::kDayReward) && !UserInfo::Instance->_isGetDayReward;
    return awaitsDayReward || PacketManager::Instance->WaitingCount() > 0;
}

bool UserInfoUI::IsTutorialShown() {
    const Handle<Object>& overlay = Service<LobbySignals>().tutorialOverlay;
    return overlay && overlay->IsActiveInHierarchy();
}

}  // namespace ff
