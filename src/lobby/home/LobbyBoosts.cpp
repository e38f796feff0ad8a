/*
 * Copies the account's boost times and ticket counts into the lobby's labels. OnCreated() ties the
 * update methods to the account's events, and OnStarted() runs each of them once so that the
 * labels are filled before the first event. Presses go the other way: a buff asks for confirmation
 * before its request is sent, while a video button sends at once. The click handlers leave times
 * and tickets alone; new values arrive through the events.
 */
#include "lobby/home/LobbyBoosts.h"

#include "core/account/AccountEvents.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/text/Texts.h"
#include "engine/anim/Tween.h"
#include "net/Requests.h"
#include "net/protocol/messages/Advert.h"
#include "screens/boosts/BoostTexts.h"

namespace ff {
namespace {

// Sent to the server as the buff type, so these numbers are part of the protocol and cannot be
// changed on this side alone.
constexpr uint8_t kGoldBuff = 0;
constexpr uint8_t kExpBuff = 1;

const UserInfo& Account() {
    return *UserInfo::Instance;
}

// `callback` is the name of a method of the target as text. Renaming the method without the string
// would leave the OK button with nothing to call, and the compiler would not notice.
void AskToUseBuff(Object& target, std::string_view question, std::string_view callback) {
    MessageBoxUI::Instance->PushMessageBox(GameText(question), &target, callback, GameText("str_OK"));
}

}  // namespace

REGISTER_COMPONENT(LobbyBoosts);

void LobbyBoosts::OnCreated() {
    AccountEvents& events = Service<AccountEvents>();
    events.goldBuffChanged.Connect(*this, &LobbyBoosts::UpdateLabelGoldBuffEndTime);
    events.expBuffChanged.Connect(*this, &LobbyBoosts::UpdateLabelExpBuffEndTime);
    // The tickets change with the server's event reply and with each use, and both restart the buffs.
    events.goldBuffChanged.Connect(*this, &LobbyBoosts::UpdateBuffTickets);
    events.keyAdDelayChanged.Connect(*this, &LobbyBoosts::UpdateVideoAdDelay);
    events.rubyAdDelayChanged.Connect(*this, &LobbyBoosts::UpdateVideoAdRubyDelay);
    events.blessingChanged.Connect(*this, &LobbyBoosts::UpdateLuminsBlessText);
    // The blessing's press object starts hidden and is shown only between press and release.
    Object_LuminsBlessPress->SetActive(false);
}

void LobbyBoosts::OnStarted() {
    // The two reward counts come from the global table and are written only here; no event
    // refreshes them.
    Label_VideoAdKeyCount->SetText(Format("x{0}", GlobalValue("VideoAdKeyCount")));
    Label_VideoAdRubyCount->SetText(Format("x{0}", GlobalValue("VideoAdRubyCount")));
    UpdateBuffTickets();
    UpdateLabelGoldBuffEndTime();
    UpdateLabelExpBuffEndTime();
    UpdateVideoAdDelay();
    UpdateVideoAdRubyDelay();
    UpdateLuminsBlessText();
}

void LobbyBoosts::UpdateBuffTickets() {
    Label_GoldBuffTicket->SetText(Format("x {0}", Account()._goldBuffTicket));
    Label_ExpBuffTicket->SetText(Format("x {0}", Account()._expBuffTicket));
}

void LobbyBoosts::UpdateLabelGoldBuffEndTime() {
    Label_GoldBuffEndTime->SetText(BuffTimeText(static_cast<int32_t>(Account()._goldBuffEndTime)));
}

void LobbyBoosts::UpdateLabelExpBuffEndTime() {
    Label_ExpBuffEndTime->SetText(BuffTimeText(static_cast<int32_t>(Account()._expBuffEndTime)));
}

void LobbyBoosts::UpdateVideoAdDelay() {
    // Whatever its name suggests, `_dayRubyTime` is the delay of the key video. The ruby video has
    // `_adRubyTime`.
    Label_VideoAdKeyDelay->SetText(AdvertDelayText(Account()._dayRubyTime));
}

void LobbyBoosts::UpdateVideoAdRubyDelay() {
    Label_VideoAdRubyDelay->SetText(AdvertDelayText(Account()._adRubyTime));
}

void LobbyBoosts::UpdateLuminsBlessText() {
    const int64_t seconds = Account()._luminsBlessTime;
    Sprite_LuminsBless->SetColor(seconds > 0 ? kBlessedTint : kUnblessedTint);
    // The colour tween runs only without a blessing. With 30 seconds left the sprite keeps the
    // blessed tint and the tween is off; at 0 it takes the other tint and the tween starts.
    Sprite_LuminsBless->Owner().GetOrAdd<ColorTween>().SetEnabled(seconds <= 0);
    Label_LuminsBlessTip->SetText(BlessingTipText(seconds));
}

void LobbyBoosts::OnGoldBuffButtonClick() {
    AskToUseBuff(Owner(), "Question_UseGoldBuff", "Send_C2S_UseAdvGoldBuff");
}

void LobbyBoosts::Send_C2S_UseAdvGoldBuff() {
    // Reached by name from the confirmation box, not from the button itself.
    SendQueued(C2S_UseAdvBuff{.buffType = kGoldBuff});
}

void LobbyBoosts::OnExpBuffButtonClick() {
    AskToUseBuff(Owner(), "Question_UseExpBuff", "Send_C2S_UseAdvExpBuff");
}

void LobbyBoosts::Send_C2S_UseAdvExpBuff() {
    SendQueued(C2S_UseAdvBuff{.buffType = kExpBuff});
}

void LobbyBoosts::OnGoldBuffHelpButtonClick() {
    ShowGameText("GoldBuffHelpText");
}

void LobbyBoosts::OnExpBuffHelpButtonClick() {
    ShowGameText("ExpBuffHelpText");
}

void LobbyBoosts::OnVideoADKeyButtonClick() {
    // Only asks the server about the interval; no video is started here.
    SendQueued<C2S_CheckVideoAdInterval>();
}

void LobbyBoosts::OnVideoADRubyButtonClick() {
    SendQueued<C2S_CheckVideoAdRubyInterval>();
}

void LobbyBoosts::OnPressLuminsBless() {
    Object_LuminsBlessPress->SetActive(true);
}

void LobbyBoosts::OnReleaseLuminsBless() {
    Object_LuminsBlessPress->SetActive(false);
}

}  // namespace ff
