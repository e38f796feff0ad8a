/*
 * Runs the main lobby: its party models, buttons, event signs and server clock. OnCreated joins
 * both lobby pages to the navigator and connects the outside signals; ShowLobby then does the work
 * of an arrival, from rebuilding the models to sending the requests. The reply about events lands
 * in Recv_S2C_GetFeverTimeInfo, which stores its values in UserInfo and in this screen before it
 * switches the signs that depend on them. The models are switched through SetActiveHeroObj, so
 * showing or hiding the panel has to include them.
 */
#include "lobby/LobbyUI.h"
#include "screens/rewards/FirstClearItemUI.h"

#include "core/account/UserInfo.h"
#include "core/dialogs/DialogEvents.h"
#include "core/dialogs/Indicators.h"
#include "core/loading/LoadingUI.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/PlatformHelper.h"
#include "core/sound/SoundManager.h"
#include "core/text/Texts.h"
#include "core/time/RegionClock.h"
#include "engine/scene/Time.h"
#include "lobby/LobbySignals.h"
#include "lobby/home/DeckHero.h"
#include "lobby/home/LevelUpUI.h"
#include "lobby/home/LobbyStands.h"
#include "net/Requests.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Reward.h"
#include "screens/battle/AutoRepeat.h"
#include "screens/battle/BattleKinds.h"
#include "screens/battle/BattleSignals.h"
#include "screens/navigation/Navigation.h"
#include "startup/title/LoginUI.h"

namespace ff {
namespace {

using ServerRegion = PlatformHelper::RealServerType;

constexpr int kMonthlyPackItem = 5001;
constexpr int kGrowthPackItem = 5002;

// By region. Indonesia's is a system text.
constexpr std::string_view kRegionKeys[] = {"Asia1Server",     "Korea1Server", "GlobalServer", "Korea2Server",
                                            "IndonesiaServer", "Korea3Server", "Korea4Server", "Korea5Server",
                                            "Korea6Server",    "Korea7Server"};

ServerRegion CurrentRegion() {
    return PlatformHelper::Instance->GetRealServerType();
}

void ShowRegionName(Label& label) {
    const auto index = static_cast<size_t>(CurrentRegion());
    // The region's number is the index into the keys, so their order must follow the enum. A
    // number of 10 or more leaves the label as it was.
    if (index < std::size(kRegionKeys)) {
        const std::string_view key = kRegionKeys[index];
        label.SetText(CurrentRegion() == ServerRegion::kIndonesia ? SystemText(key) : GameText(key));
    }
}

}  // namespace

REGISTER_COMPONENT(LobbyUI);

void LobbyUI::OnCreated() {
    // An object that cannot claim the single instance stops here, before it registers a handler, a
    // page or a signal that would then be served twice.
    if (!ClaimInstance()) {
        return;
    }
    HideLobbyButtonPanel();
    Service<AutoRepeat>()._bAutoMission = false;
    Hide();
    AddHandler(this, &LobbyUI::Recv_S2C_GetFeverTimeInfo);
    BuyItem_MonthlyPack->SetData(kMonthlyPackItem);
    BuyItem_GrowthPack->SetData(kGrowthPackItem);

    JoinPage(LobbyPage::kLobby, *this, {.show = [this] { ShowLobby(); }, .hide = [this] { Hide(); }});
    JoinPage(LobbyPage::kBattleLobby, *this, {.show = [this] { ShowBattleLobby(); }});
    Service<SceneChangeSignals>().showLobbyButtons.Connect(*this, &LobbyUI::ShowLobbyButtonPanel);
    Service<DialogEvents>().noticePassed.Connect(*this, &LobbyUI::ShopButtonFxShow);
    Service<LobbySignals>().mainLobbyCalm.Connect(*this, &LobbyUI::StartCalmArrival);
    Service<BattleSignals>().leavingLobby.Connect(*this, [this](BattleType battleType) {
        // A battle kind marked keepsLobby leaves the lobby on screen; the others hide it together
        // with the models.
        if (!KindOf(battleType).keepsLobby) {
            Hide();
        }
    });
}

void LobbyUI::OnEnabled() {
    if (!UserInfo::Instance) {
        return;
    }
    const int level = UserInfo::Instance->_level;
    // The first showing only records the level, so logging in at level 10 brings no window. If the
    // player returns at level 12, the window opens once, however many levels were gained, and 12
    // becomes the new mark.
    if (std::exchange(_isFirstShow, false)) {
        _lastShowLevel = level;
    } else if (_lastShowLevel < level) {
        LevelUpUI::Instance->Show();
        _lastShowLevel = level;
    }
}

void LobbyUI::OnStarted() {
    Obj_FreeChargeButton->SetActive(CurrentRegion() != ServerRegion::kIndonesia);

    // A link is offered only where it leads somewhere.
    const BuildConfig::Pages& pages = Service<BuildConfig>().pages;
    Obj_CafeButton->SetActive(!pages.forum.empty());
    Obj_SocialPageButton->SetActive(!pages.socialNetwork.empty());
    Obj_ReviewSiteButton->SetActive(!pages.reviewSite.empty() && PlatformHelper::IsKoreaVersion());
}

void LobbyUI::ShowLobby() {
    ShowRegionName(*Label_ServerName);
    ConnectUI::SetShown(true);
    // The login screen may still exist on the first arrival; on later ones there is nothing left
    // to destroy.
    if (LoginUI::Instance) {
        LoginUI::Instance->Owner().Destroy();
    }
    SoundManager::Instance->PlayMusic("LobbyBGM");
    // The models are rebuilt before the panel is shown, because ShowLobbyButtonPanel also
    // activates whatever models exist at that moment.
    SetHeroUICharacter();
    ShowLobbyButtonPanel();
    _battleLobbyPanel->SetActive(false);
    OnBossBattleCloseButtonClick();
    ConnectUI::SetShown(false);
    Owner().SetActive(true);

    SendQueued<C2S_GetPresentList>();
    SendQueued<C2S_HalloweenBoxInfo>();
    // The old clock is stopped first; otherwise each arrival would add another endless loop
    // writing the same label.
    StopRoutine("UpdateServerTime");
    StartRoutine("UpdateServerTime", UpdateServerTime());
    Send<C2S_GetFeverTimeInfo>();
    // This comes last because the signal tells its listeners that the lobby's own requests have
    // already been sent.
    Service<LobbySignals>().mainLobbyOpened.Emit();
}

void LobbyUI::Hide() {
    Obj_Tip->SetActive(false);
    Owner().SetActive(false);
    SetActiveHeroObj(false);
}

void LobbyUI::ShowLobbyButtonPanel() {
    _lobbyButtonUI->SetActive(true);
    SetActiveHeroObj(true);
}

void LobbyUI::HideLobbyButtonPanel() {
    Obj_Tip->SetActive(false);
    _lobbyButtonUI->SetActive(false);
    SetActiveHeroObj(false);
}

void LobbyUI::SetHeroUICharacter() {
    const std::span<const int16_t> deck = CardInven::Instance->SelectedDeck();
    // The deck is read at the same positions as _heroObj, so it must hold at least as many entries
    // as the party has places.
    for (size_t position = 0; position < _heroObj.size(); ++position) {
        if (_heroObj[position]) {
            _heroObj[position]->Destroy();
        }
        const DeckHero hero(deck[position]);
        // A position without a hero becomes null, which SetActiveHeroObj skips. It also drops the
        // handle to the model just destroyed.
        _heroObj[position] = hero ? StandHero(*hero.row, hero.card->_beyond, position) : nullptr;
    }
}

void LobbyUI::SetActiveHeroObj(bool active) {
    for (const Handle<Object>& model : _heroObj) {
        if (model) {
            model->SetActive(active);
        }
    }
}

Routine LobbyUI::UpdateServerTime() {
    // The loop has no end of its own and runs until the routine is stopped. The time is read
    // afresh on each pass, so late wake-ups do not add up to an error.
    for (;;) {
        const Time::Date date = Time::ToUtcDate(RegionSeconds());
        Label_ServerTime->SetText(Format("Server Time {0:D2}:{1:D2}", date.hour, date.minute));
        co_await GameSeconds(1.0f);
    }
}

void LobbyUI::Recv_S2C_GetFeverTimeInfo(const S2C_GetFeverTimeInfo& reply) {
    UserInfo& user = *UserInfo::Instance;
    user._goldBuffEndTime = reply._goldBuff_End;
    user._goldBuffTicket = reply._goldBuff_Ticket;
    user._goldBuff_Ratio = reply._goldBUff_Ratio;
    user._expBuffEndTime = reply._expBuff_End;
    user._expBuffTicket = reply._expBuff_Ticket;
    user._expBuff_Ratio = reply._expBuff_Ratio;
    user._isConnectionEvent = reply._connectionEvent;
    user._connectionRewardCount = reply._connectionRewardCount;
    user._connectionSec = reply._connectionSec;
    user._answerWaitFrind = reply._answerWaitFriend;
    user._luminsBlessTime = reply._luminsBlessTime;
    _shopRubyBonus = reply._shopRubyBonus;
    _miningDungeonRatio = reply._miningDungeonEvent;
    _isGoldenEggEvent = reply._onGoldenEgg;
    _specilEditionEndTimeSec = reply._specialEditionEndTimeSec;
    Obj_FeverTime->SetActive(false);

    // The lobby's boosts show the tickets as the buffs restart.
    user.UpdateAdvBuff();
    // A factor of 1 changes nothing, so the sign lights from 2 upwards. The same holds for the
    // mining dungeon's two signs below.
    Obj_ShopEvent->SetActive(_shopRubyBonus > 1);
    Obj_BattleLobbyButtonEvent->SetActive(_miningDungeonRatio > 1);
    Obj_MiningDungeonEvent->SetActive(_miningDungeonRatio > 1);
    Obj_ConnectionEventButton->SetEventOn(user._isConnectionEvent);
    // The connection reward's count and seconds are already stored above when its timer starts;
    // without the event the timer is left alone.
    if (user._isConnectionEvent) {
        user.UpdateConnectionEventStart();
    }
    UpdateFriendNewSign();
    Obj_GodenEggButton->SetActive(_isGoldenEggEvent);
    // Zero or a negative time, such as the initial -1, hides the button.
    Obj_SpecialEditionButton->SetActive(_specilEditionEndTimeSec > 0);
    user.UpdateLuminsBless();
}

void LobbyUI::UpdateFriendNewSign() {
    Obj_FriendNewSigh->SetActive(UserInfo::Instance->_answerWaitFrind);
}

}  // namespace ff
