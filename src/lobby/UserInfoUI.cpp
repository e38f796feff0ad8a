/*
 * Runs the top bar and serves as the navigator's entry point: requests to open a page, go back or
 * name the current page arrive through the callbacks joined in OnCreated. Update watches for
 * changed user data and the back key, and Show redraws the figures and restarts the charge
 * countdown. SetUpFor takes a page's row from the page table and arranges the bar's title, buttons
 * and elements for it. Changing the nickname takes two steps: the click asks the server for the
 * ticket count, and the reply opens the window.
 */
#include "lobby/UserInfoUI.h"

#include "core/account/UserInfo.h"
#include "core/dialogs/ExitMessageBoxUI.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/NoticeBoxUI.h"
#include "core/loading/LoadingUI.h"
#include "core/text/Texts.h"
#include "core/time/TimeManager.h"
#include "engine/platform/Input.h"
#include "lobby/LobbySignals.h"
#include "lobby/LobbyUI.h"
#include "lobby/TopBarTexts.h"
#include "lobby/home/DeckHero.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "screens/navigation/PageTable.h"
#include "startup/options/ChangeNickNameUI.h"
#include "startup/options/OptionUI.h"

namespace ff {
namespace {

constexpr Vec3 kRowBesideProfile{-400.0f, 360.0f, 0.0f};
constexpr Vec3 kRowAtEdge{-620.0f, 360.0f, 0.0f};
// Shorter than the one second that the text counts in, so a new value appears soon after it is
// due.
constexpr float kCountdownStepSeconds = 0.5f;
constexpr std::string_view kPoolFormat = "[ffff00]{0}[-]/{1}";

std::string ProfileIcon() {
    // The first filled position of the deck supplies the profile picture; a deck without heroes
    // gives an empty sprite name.
    for (const int16_t slot : CardInven::Instance->SelectedDeck()) {
        if (const DeckHero hero{slot}) {
            return hero.row->Icon.String();
        }
    }
    return {};
}

// Registers a window with the back key if its screen exists at this moment; one created later is
// not picked up here. The callback keeps a plain pointer to the screen. Closing means Hide unless
// the caller passes something else, as the notice box does.
template <class T>
void JoinIfPresent(
    BackKeyWindow window, void (*close)(T&) = [](T& screen) { screen.Hide(); }) {
    if (T* screen = T::Instance.Get()) {
        JoinBackKey(window, screen->Owner(), [screen, close] { close(*screen); });
    }
}

}  // namespace

REGISTER_COMPONENT(UserInfoUI);

void UserInfoUI::OnCreated() {
    if (!ClaimInstance()) {
        return;
    }
    Hide();
    JoinNavigator(*this, {.current = [this] { return _state; },
                          .open = [this](LobbyPage page) { ChangeState(page); },
                          .back = [this] { OnBackButtonClick(); }});
    Service<SceneChangeSignals>().showTopBar.Connect(*this, &UserInfoUI::Show);
    Service<SceneChangeSignals>().openPage.Connect(*this, &UserInfoUI::ChangeState);
}

void UserInfoUI::OnStarted() {
    AddHandler(this, &UserInfoUI::Recv_NickNameTicketCount);
    JoinSharedWindows();
    if (ChangeNickNameUI::Instance) {
        ChangeNickNameUI::Instance->nicknameChanged.Connect(*this, &UserInfoUI::ChangeNickName);
    }
}

// These also serve before there is a lobby, and know nothing of it.
void UserInfoUI::JoinSharedWindows() {
    JoinIfPresent<ExitMessageBoxUI>(BackKeyWindow::kExitMessageBox);
    JoinIfPresent<MessageBoxUI>(BackKeyWindow::kMessageBox);
    JoinIfPresent<NoticeBoxUI>(BackKeyWindow::kNoticeBox, [](NoticeBoxUI& box) { box.OnCloseButtonClick(); });
    JoinIfPresent<OptionUI>(BackKeyWindow::kOption);
    JoinIfPresent<ChangeNickNameUI>(BackKeyWindow::kChangeNickName);
}

void UserInfoUI::Update() {
    // OnUpdate runs before Show so that the labels are drawn from the refreshed data. Show also
    // activates the bar, so a data change brings back a bar whose owner was switched off.
    if (UserInfo::Instance && UserInfo::Instance->_bUpdate) {
        UserInfo::Instance->OnUpdate();
        Show();
    }
    if (Service<Input>().WasReleased(Key::kBack)) {
        OnBackKey();
    }
}

void UserInfoUI::Show() {
    Owner().SetActive(true);
    UpdateLabel();
}

void UserInfoUI::UpdateLabel() {
    const UserInfo& user = *UserInfo::Instance;
    // At level 0 the labels keep their text and the countdown is not started.
    if (user._level == 0) {
        return;
    }
    _profileHeroSprite->SetSpriteName(ProfileIcon());
    _levelLabel->SetText(Format("Lv.{0}", user._level));
    _nickNameLabel->SetText(user._nickName);
    _playPointLabel->SetText(Format(kPoolFormat, user._pp, user._maxPP));
    _specialPlayPointLabel->SetText(Format(kPoolFormat, user._sp, user._maxSP));

    const RowPtr<LevelData> level = Table<LevelData>::GetProperty(user._level);
    // A missing level row counts as needing no experience, which gives 0 percent. With 150 of 600
    // points the label gets 25 percent and the slider, which runs from 0 to 1, gets 0.25.
    const float percent = ExpPercent(user._exp, level ? level->UserExp : 0);
    _expSlider->SetValue(percent / 100.0f);
    _expLabel->SetText(ExpText(percent));

    _goldLabel->SetText(Thousands(user._gold));
    _rubyLabel->SetText(Thousands(user._ruby));
    _topazLabel->SetText(Thousands(user._topaz));
    _itemAwakeStoneLabel->SetText(Thousands(user._itemAwakeStone));
    _soulStoneLabel->SetText(Thousands(user._soulStone));

    // Each redraw replaces the running countdown, so repeated calls to Show never leave two of
    // them writing the labels.
    StopRoutine("UpdateChargeTime");
    StartRoutine("UpdateChargeTime", UpdateChargeTime());
}

Routine UserInfoUI::UpdateChargeTime() {
    for (;;) {
        const int64_t now = MyTime::GetTime_t();
        // The target times are read from UserInfo on each pass, so a changed one appears without a
        // restart.
        _playPoinChargeLabel->SetText(ChargeTimeText(UserInfo::Instance->_nextChargePPTime, now));
        _specialPlayPointChargeLabel->SetText(ChargeTimeText(UserInfo::Instance->_nextChargeSPTime, now));
        co_await GameSeconds(kCountdownStepSeconds);
    }
}

void UserInfoUI::ShowUserProfile() {
    _topInfoUITable->Owner().SetLocalPosition(kRowBesideProfile);
    _userProfileObj->SetActive(true);
}

void UserInfoUI::HideUserProfile() {
    _topInfoUITable->Owner().SetLocalPosition(kRowAtEdge);
    _userProfileObj->SetActive(false);
}

void UserInfoUI::SetUpFor(const PageRow& row) {
    using enum PageRow::Bar;
    if (row.bar == kUntouched) {
        return;
    }
    // Such a page only empties the title; buttons, elements and the bar's visibility stay as the
    // previous page left them.
    if (row.bar == kBlankTitle) {
        _label_Title->SetText("");
        _topInfoUITable->Reposition();
        return;
    }
    // A refresh also redraws the figures, while an activation only makes the bar visible. Any
    // other kind that gets this far leaves the visibility alone but still takes the arrangement
    // below.
    if (row.bar == kRefresh) {
        Show();
    } else if (row.bar == kActivate) {
        Owner().SetActive(true);
    }

    _backButtonObj->SetActive(row.page != State::kLobby);
    _optionButtonObj->SetActive(row.page == State::kLobby || row.page == State::kBattleLobby);
    _label_Title->Owner().SetActive(!row.title.empty());
    if (!row.title.empty()) {
        _label_Title->SetText(GameText(fmt::format("TopInfoTitle.{}", row.title)));
    }
    // Elements named in neither set keep their state from the previous page. One named in both
    // would end up hidden, because the second call wins.
    ShowElements(row.on, true);
    ShowElements(row.off, false);
    _topInfoUITable->Owner().SetActive(true);
    // The row is laid out last, once it is known which elements are visible.
    _topInfoUITable->Reposition();
}

void UserInfoUI::ShowElements(unsigned elements, bool shown) {
    const std::pair<BarElement, Object*> objects[] = {
        {kBarPlayPoint, _playPointObj.Get()}, {kBarSpecialPlayPoint, _specialPlayPointObj.Get()},
        {kBarGold, _goldObj.Get()},           {kBarRuby, _rubyObj.Get()},
        {kBarTopaz, _topazObj.Get()},         {kBarAwakeStone, _itemAwakeStoneObj.Get()},
        {kBarSoulStone, _soulStoneObj.Get()}, {kBarMail, &_mailBoxButton->Owner()},
    };
    for (const auto& [element, object] : objects) {
        // Each element is one bit of the mask: kBarGold | kBarRuby touches those two objects and
        // skips the others.
        if (elements & element) {
            object->SetActive(shown);
        }
    }
    // The profile is handled apart from the list because the row of figures moves with it: x is
    // -400 beside the profile and -620 without it.
    if (elements & kBarProfile) {
        shown ? ShowUserProfile() : HideUserProfile();
    }
}

void UserInfoUI::OnOptionButtonClick() {
    // While the tutorial is shown, neither the options nor the chat can be opened from the bar.
    if (!IsTutorialShown()) {
        OptionUI::Instance->Show();
        LobbyUI::Instance->HideLobbyButtonPanel();
    }
}

void UserInfoUI::OnChattingButtonClick() {
    if (!IsTutorialShown()) {
        Service<LobbySignals>().toggleChat.Emit();
    }
}

void UserInfoUI::OnMailButtonClick() {
    ChangeState(State::kMailBox);
}

void UserInfoUI::OnShopButtonClick() {
    // A tap while the shop is already open does nothing, so the page is not entered a second time.
    if (_state != State::kShop) {
        ChangeState(State::kShop);
    }
}

void UserInfoUI::OnChangeNickNameButtonClick() {
    SendQueued<C2S_NickNameTicketCount>();
    // Remembers that the player asked for the window, which opens only when the reply brings the
    // ticket count.
    _waitShowChangeNickNameUI = true;
}

void UserInfoUI::Recv_NickNameTicketCount(const S2C_NickNameTicketCount& reply) {
    if (!ChangeNickNameUI::Instance) {
        return;
    }
    ChangeNickNameUI::Instance->UpdateTicketCount(reply.count);
    // The flag is cleared as it is read, so one click opens the window once; a count that arrives
    // without a click only updates the number.
    if (std::exchange(_waitShowChangeNickNameUI, false)) {
        ChangeNickNameUI::Instance->Show();
    }
}

void UserInfoUI::ChangeNickName(const std::string& changeNick) {
    // The stored name changes along with the label; otherwise the next UpdateLabel would bring the
    // old name back.
    UserInfo::Instance->_nickName = changeNick;
    _nickNameLabel->SetText(changeNick);
}

}  // namespace ff
