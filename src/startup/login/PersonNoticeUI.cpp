/*
 * Holds the login choices back until both consents are given, then remembers the acceptance and
 * opens them.
 */
#include "startup/login/PersonNoticeUI.h"

#include "core/dialogs/ResultText.h"
#include "startup/login/GameSaveDataManager.h"
#include "startup/title/LoginMainUI.h"

namespace ff {

REGISTER_COMPONENT(PersonNoticeUI);

void PersonNoticeUI::Show() {
    Screen::Show();
    for (Toggle* toggle : _toggle) {
        toggle->SetValue(false);
    }
}

void PersonNoticeUI::OnStarted() {
    GameSaveDataManager& saved = *GameSaveDataManager::Instance;
    if (!saved.HasAcceptedTerms()) {
        LoginMainUI::Instance->Hide();
        // Drops any login stored without accepted terms, so that LogIn, which reads the store
        // afterwards, finds none to use.
        saved.ClearData();
        return;
    }
    Hide();
    // With a stored id the login goes on by itself, so the choices appear only without one.
    if (saved.getUserId().empty()) {
        LoginMainUI::Instance->ReallyShow();
    }
}

void PersonNoticeUI::OnOkButtonClick() {
    if (!std::ranges::all_of(_toggle, &Toggle::Value)) {
        ShowMessage(SystemText("PleasePolicyAgree"));
        return;
    }
    GameSaveDataManager::Instance->AcceptTerms();
    LoginMainUI::Instance->Show();
    LoginMainUI::Instance->ReallyShow();
    Hide();
}

}  // namespace ff
