/*
 * This screen reacts to three signals of ResourceManager: a question about consent hides the
 * sign-in buttons, a download swaps them for the progress panel, and loaded bundles lead on to the
 * tables and the login server. After a patch that last step waits for a touch on the prologue;
 * otherwise it follows at once. Sign-ins start in SocialManager or, for a guest, directly here,
 * and the Send methods pass the resulting ids to Login. EnableButton is the way back when a
 * sign-in fails.
 */
#include "startup/title/LoginMainUI.h"

#include "core/data/XmlDataTable.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/platform/PlatformHelper.h"
#include "core/resources/ResourceManager.h"
#include "core/text/Texts.h"
#include "engine/platform/Device.h"
#include "engine/scene/Services.h"
#include "net/Network.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "startup/login/Login.h"
#include "startup/outside/SocialManager.h"
#include "startup/shell/Prompts.h"
#include "startup/title/MainTitleUI.h"
#include "startup/title/PrologueUI.h"

namespace ff {
namespace {

using enum LoginTypeEnum;

// The count is of finished items, so one is added to name the current one. With 2 of 5 done and a
// progress of 0.375, a patch shows 37.5%(3/5); without a patch the loading text gets 3 and 5 and
// no percentage.
std::string ProgressText(const ResourceManager& resources) {
    const int current = resources._downloadCount + 1;
    const int total = resources._downloadEndCount;
    if (!resources._bNeedPatch) {
        return SystemText("CDNDataLoading", current, total);
    }
    if (resources._downloadProgress > 0.0f) {
        return Format("{0:F1}%({1}/{2})", resources._downloadProgress * 100.0f, current, total);
    }
    return Format("0%({0}/{1})", current, total);
}

}  // namespace

REGISTER_COMPONENT(LoginMainUI);

void LoginMainUI::OnCreated() {
    ResourceManager::Instance->askingConsent.Connect(*this, &LoginMainUI::OnAskingConsent);
    ResourceManager::Instance->downloading.Connect(*this, &LoginMainUI::ShowDownloadLoginUI);
    ResourceManager::Instance->bundlesLoaded.Connect(*this, &LoginMainUI::OnBundlesLoaded);
}

void LoginMainUI::OnStarted() {
    // Inside this class the plain name finds the member function, so the message type needs its
    // namespace in front.
    AddHandler<ff::S2C_UnregistCancel>(this, &LoginMainUI::S2C_UnregistCancel);
}

void LoginMainUI::Update() {
    if (!_cdnDownloadObj->IsActiveSelf()) {
        return;
    }
    const ResourceManager& resources = *ResourceManager::Instance;
    if (resources.IsDownloading()) {
        _progressLabel->SetText(ProgressText(resources));
    }
    // A finished load fills the bar whatever progress value was left behind.
    _progressBar->SetValue(resources._bBundleLoaded ? 1.0f : resources._downloadProgress);
}

void LoginMainUI::ReallyShow() {
    _loginObj->SetActive(true);
    _cdnDownloadObj->SetActive(false);
}

void LoginMainUI::ShowDownloadLoginUI() {
    // The signal may come again while the panel is up; returning here keeps the prologue from
    // being started a second time.
    if (_cdnDownloadObj->IsActiveSelf()) {
        return;
    }
    _loginObj->SetActive(false);
    _cdnDownloadObj->SetActive(true);
    if (ResourceManager::Instance->_bNeedPatch) {
        PrologueUI::Instance->Show();
    }
}

void LoginMainUI::OnAskingConsent() {
    // The sign-in comes after the download: its buttons behind the question would look like another choice.
    _loginObj->SetActive(false);
}

void LoginMainUI::ShowLoginUI() {
    MainTitleUI::Instance->Show();
}

void LoginMainUI::OnBundlesLoaded() {
    if (ResourceManager::Instance->_bNeedPatch) {
        // The prologue's own line now says that all is ready; a progress line beside it would say the opposite.
        Obj_Progress->SetActive(false);
        PrologueUI::Instance->ShowTouchLabel();
    } else {
        OnBundleTableDownload();
    }
}

// Reached directly from OnBundlesLoaded, or from PrologueUI when the player touches it. The
// connection comes last because damaged tables must end the run before any login.
void LoginMainUI::OnBundleTableDownload() {
    if (!XmlDataTable::LoadTableFromPC()) {
        ShowThenQuit(SystemText("GameDataDamaged"));
        return;
    }
    Network::Instance->ConnectLoginServer();
}

// For each type handled here the title goes up first as the background. By then its touch has
// normally been given, and in that case its animation does not play again.
void LoginMainUI::PressStoredButton(LoginTypeEnum loginType) {
    switch (loginType) {
        case kLoginType_Google:
            ShowLoginUI();
            return OnGoogleLoginButtonClick();
        case kLoginType_Facebook:
            ShowLoginUI();
            return OnFacebookLoginButtonClick();
        case kLoginType_GameCenter:
            ShowLoginUI();
            OnGameCenterLoginButtonClick();
            // Nothing signs in with it on this platform, so the player has to choose another way.
            return EnableButton();
        default:
            return;
    }
}

// Only the button that was pressed is disabled; it stays so until EnableButton turns both on
// again.
void LoginMainUI::OnGoogleLoginButtonClick() {
    SocialManager::Instance->StartGoogleLogin();
    _googleLoginButton->SetEnabled(false);
}

void LoginMainUI::OnFacebookLoginButtonClick() {
    SocialManager::Instance->StartFBLogin();
    _facebookLoginButton->SetEnabled(false);
}

void LoginMainUI::OnGameCenterLoginButtonClick() {
    _googleLoginButton->SetEnabled(false);
}

// The account id is built from the device's id: a device ab12 signs in as Guset_ab12.
void LoginMainUI::OnGuestLoginButtonClick() {
    // Accounts are stored under this spelling.
    Login::Instance->SendLogin("Guset_" + Service<Device>().uniqueId, kLoginType_Guest);
}

void LoginMainUI::SendGoogleLogin(const std::string& id) {
    Login::Instance->SendLogin(id, kLoginType_Google);
}

void LoginMainUI::SendFBLogin(const std::string& id) {
    Login::Instance->SendLogin(id, kLoginType_Facebook);
}

void LoginMainUI::SendGameCenterLogin(const std::string& id) {
    Login::Instance->SendLogin(id, kLoginType_GameCenter);
}

void LoginMainUI::EnableButton() {
    _googleLoginButton->SetEnabled(true);
    _facebookLoginButton->SetEnabled(true);
    // A stored sign-in starts while the download panel is still up.
    if (ResourceManager::Instance->_bBundleLoaded) {
        ReallyShow();
    }
}

void LoginMainUI::ExitGame() {
    PlatformHelper::Instance->ApplicationQuit();
}

void LoginMainUI::Send_UnregistCancel() {
    // The request names the id last used to log in. Its reply takes down the wait indicator and
    // confirms, and OK then ends the application.
    SendQueued<C2S_UnregistCancel>(Login::Instance->LastId());
}

void LoginMainUI::S2C_UnregistCancel() {
    WaitUI::SetShown(false);
    // The first use of this word is a text key, the second the name of the callback below;
    // renaming the method means changing the second.
    MessageBoxUI::Instance->PushMessageBox(SystemText("UnregistCancelSuccess"), &Owner(), "UnregistCancelSuccess");
}

void LoginMainUI::UnregistCancelSuccess() {
    ExitGame();
}

}  // namespace ff
