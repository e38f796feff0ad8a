/*
 * The two panels share one container, and each of the show methods hides both before raising its
 * own, so they never overlap; the loading bar returns to zero before it appears.
 */
#include "startup/title/LoginUI.h"

#include "core/sound/SoundManager.h"

namespace ff {

REGISTER_COMPONENT(LoginUI);
REGISTER_COMPONENT(LoginLoadingUI);

void LoginUI::OnStarted() {
    SoundManager::Instance->PlayMusic("TitleBGM");
}

void LoginUI::AllHide() {
    NickNameMakeUIVisible(false);
    LoginMainUIVisible(false);
}

void LoginUI::ShowMakeNickName() {
    AllHide();
    SetActive(true);
    NickNameMakeUIVisible(true);
}

void LoginUI::ShowLoginMainUI() {
    AllHide();
    LoginMainUIVisible(true);
}

void LoginLoadingUI::Show() {
    SetProgress(0.0f);
    Screen::Show();
}

}  // namespace ff
