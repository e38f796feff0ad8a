/*
 * Only the instance that wins the claim survives scene changes and counts as loaded; the login
 * calls do nothing while no LoginUI exists.
 */
#include "startup/shell/UIManager.h"

#include "startup/title/LoginUI.h"

namespace ff {

REGISTER_COMPONENT(UIManager);

void UIManager::OnCreated() {
    if (ClaimInstance()) {
        Owner().KeepAcrossScenes();
        _bLoaded = true;
    }
}

void UIManager::ShowLoginUI() {
    if (LoginUI::Instance) {
        LoginUI::Instance->SetActive(true);
    }
}

void UIManager::HideLoginUI() {
    if (LoginUI::Instance) {
        LoginUI::Instance->SetActive(false);
    }
}

}  // namespace ff
