/*
 * Shows the device's settings in the options and applies a change as soon as its toggle is
 * switched. Show loads the toggles from the sound manager, Main and the stored settings, while the
 * push switch follows the server, which OnStarted asks for its state. A language is at first only
 * a choice in _selectLanguage; it is stored once the player confirms it, just before the game
 * restarts. The handlers for the account's replies are registered here too.
 */
#include "startup/options/OptionUI.h"

#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/loading/LoadingUI.h"
#include "core/platform/PlatformHelper.h"
#include "core/sound/SoundManager.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Services.h"
#include "engine/ui/ToggleList.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "startup/shell/Main.h"

namespace ff {
namespace {

constexpr std::string_view kAccelerationSetting = "AwakeHeroSkillAcceleration";

// In the order of their toggles.
constexpr Language kLanguages[] = {Language::kKorean, Language::kEnglish, Language::kIndonesian};

}  // namespace

REGISTER_COMPONENT(OptionUI);

void OptionUI::OnStarted() {
    // The message type is named because this handler has no parameter to deduce it from.
    AddHandler<S2C_Unregist>(this, &OptionUI::Recv_S2C_Unregist);
    AddHandler(this, &OptionUI::Recv_S2C_AccountMapping);
    AddHandler(this, &OptionUI::Recv_S2C_PushStatus);
    AddHandler(this, &OptionUI::Recv_S2C_PushSet);
    AddHandler(this, &OptionUI::S2C_CouponRecv);
    // Sent after the handlers are in place, so that the answer finds its own.
    SendQueued<C2S_PushStatus>();
}

void OptionUI::Show() {
    Screen::Show();
    (SoundManager::Instance->IsSoundOn() ? _soundOnCheckBox : _soundOffCheckBox)->SetValue(true);
    (SoundManager::Instance->IsMusicOn() ? _bgmOnCheckBox : _bgmOffCheckBox)->SetValue(true);
    SwitchOn(_fpsToggles, Main::GetFpsSetting());
    SwitchOn(_qualityToggles, Main::GetQualitySetting());
    SwitchOn(Toggle_AwakeHeroSkillAcceleration, Service<Settings>().GetInt(kAccelerationSetting));
    _versionLabel->SetText(Format("Ver.{0}", PlatformHelper::Instance->GetVersion()));
    ShowLinkButtons();
    // Closes a language panel that was still open when the screen was last hidden, as Hide leaves
    // it alone.
    Obj_Language->SetActive(false);
}

void OptionUI::Hide() {
    Screen::Hide();
    Service<SceneChangeSignals>().showLobbyButtons.Emit();
}

// A toggle's handler also runs when it goes off, hence the tests in these four.
void OptionUI::OnSoundOnClick() {
    if (_soundOnCheckBox->Value()) {
        SoundManager::Instance->SetSoundOnOff(1);
    }
}

void OptionUI::OnSoundOffClick() {
    if (_soundOffCheckBox->Value()) {
        SoundManager::Instance->SetSoundOnOff(0);
    }
}

void OptionUI::OnBGMOnClick() {
    if (_bgmOnCheckBox->Value()) {
        SoundManager::Instance->SetMusicOnOff(1);
    }
}

void OptionUI::OnBGMOffClick() {
    if (_bgmOffCheckBox->Value()) {
        SoundManager::Instance->SetMusicOnOff(0);
    }
}

void OptionUI::OnToggleQuality() {
    if (const std::optional<int> chosen = ChosenIndex(_qualityToggles)) {
        Main::SetQualitySetting(*chosen);
    }
}

void OptionUI::OnToggleFps() {
    // The toggle's index is itself the setting: the third toggle passes 2, which Main turns into
    // 60 frames per second.
    if (const std::optional<int> chosen = ChosenIndex(_fpsToggles)) {
        Main::SetFpsSetting(*chosen);
    }
}

void OptionUI::OnChangeAwakeHeroSkillAcceleration() {
    if (const std::optional<int> chosen = ChosenIndex(Toggle_AwakeHeroSkillAcceleration)) {
        Service<Settings>().SaveInt(kAccelerationSetting, *chosen);
    }
}

void OptionUI::OnSetLanguageButtonClick() {
    Obj_Language->SetActive(true);
    if (const auto stored = std::ranges::find(kLanguages, PlatformHelper::GetGameLanguage());
        stored != std::end(kLanguages)) {
        // The distance from the start of the list is the toggle's index, such as 1 for English. A
        // language that is not in the list leaves _currentLanguage as it was and switches no
        // toggle.
        _currentLanguage = stored - kLanguages;
        SwitchOn(Toggles_Language, *_currentLanguage);
    }
    // Forgets a choice that was made and then cancelled when the panel was last open.
    _selectLanguage = _currentLanguage;
}

void OptionUI::OnChangeLanguageToggle() {
    if (const std::optional<int> chosen = ChosenIndex(Toggles_Language)) {
        _selectLanguage = chosen;
    }
}

void OptionUI::OnLanguageConfirmButtonClick() {
    // Two empty optionals are equal as well, so confirming with no known language and no choice
    // just closes the panel.
    if (_selectLanguage == _currentLanguage) {
        Obj_Language->SetActive(false);
        return;
    }
    MessageBoxUI::Instance->PushMessageBox(GameText("ChangeLanguageQuestion"), &Owner(), "ChangeLanguageOk",
                                           GameText("str_OK"));
}

void OptionUI::OnLanguageCancelButtonClick() {
    Obj_Language->SetActive(false);
}

void OptionUI::ChangeLanguageOk() {
    constexpr int kUnset = -1;
    // Saves the number of the Language value and not the toggle's index, so reordering the toggles
    // along with kLanguages keeps the meaning of what is already stored.
    Service<Settings>().SaveInt(kLanguageSetting,
                                _selectLanguage ? static_cast<int>(kLanguages[*_selectLanguage]) : kUnset);
    PlatformHelper::Instance->RestartGame();
}

void OptionUI::OnToggleChange_Push() {
    const std::optional<int> chosen = ChosenIndex(_togglePush);
    // Sends only a real change. With _pushStatus true and toggle 1 on, both sides are true and
    // nothing goes out; toggle 0 then makes the left side false, and the new state is sent.
    if (chosen && (chosen == 1) != _pushStatus) {
        _pushStatus = !_pushStatus;
        SendQueued<C2S_PushSet>(_pushStatus);
    }
}

void OptionUI::Recv_S2C_PushStatus(const S2C_PushStatus& reply) {
    // Must come before SwitchOn: if that runs OnToggleChange_Push, the status already matches the
    // toggle and is not sent back to the server.
    _pushStatus = reply.status;
    SwitchOn(_togglePush, _pushStatus ? 1 : 0);
}

void OptionUI::Recv_S2C_PushSet(const S2C_PushSet& reply) {
    // Replaces the state that OnToggleChange_Push assumed when it sent the request.
    _pushStatus = reply.status;
    ShowGameText(_pushStatus ? "SetPushOn" : "SetPushOff");
}

}  // namespace ff
