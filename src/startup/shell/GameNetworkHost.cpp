/*
 * Passes the network layer's requests on to the indicators, message boxes, login and platform
 * pages, and keeps no state of its own. To resend or reconnect, the caller supplies the object and
 * the name of the method that the box calls. Restarting and quitting are instead aimed at the
 * objects of PlatformHelper and Main.
 */
#include "startup/shell/GameNetworkHost.h"

#include "core/dialogs/Indicators.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/platform/PlatformHelper.h"
#include "core/text/Texts.h"
#include "engine/scene/Services.h"
#include "screens/battle/AutoRepeat.h"
#include "startup/login/Login.h"
#include "startup/shell/Main.h"

namespace ff {

void GameNetworkHost::SetBusyShown(bool shown) {
    WaitUI::SetShown(shown);
}

bool GameNetworkHost::IsBusyShown() const {
    return WaitUI::IsShown();
}

void GameNetworkHost::SetConnectingShown(bool shown) {
    ConnectUI::SetShown(shown);
}

void GameNetworkHost::OfferResend(Object& target, std::string_view callback) {
    MessageBoxUI::Instance->PushMessageBox(SystemText("ServerResendPacket"), &target, callback);
}

void GameNetworkHost::OfferReconnect(Object& target, std::string_view callback) {
    // The first target and callback belong to Confirm and the second to Exit, so the player can
    // leave instead of trying again.
    MessageBoxUI::Instance->PushMessageBox(SystemText("ServerReconnectMsg"), &target, callback, SystemText("Confirm"),
                                           &Main::Instance->Owner(), "QuitGame", SystemText("Exit"));
}

void GameNetworkHost::OfferRestart() {
    MessageBoxUI::Instance->PushMessageBox(SystemText("ServerNetworkFailExitGame"), &PlatformHelper::Instance->Owner(),
                                           "RestartGame");
}

void GameNetworkHost::ReportUnknownHost() {
    MessageBoxUI::Instance->PushMessageBox(SystemText("NetworkNotFound"), &Main::Instance->Owner(), "QuitGame");
}

void GameNetworkHost::LogIn() {
    Login::Instance->LogIn();
}

void GameNetworkHost::Greet() {
    Login::Instance->Greet();
}

bool GameNetworkHost::IsPaused() const {
    // Without a Main object the game counts as not paused.
    return Main::Instance && Main::Instance->_bPause;
}

int GameNetworkHost::Region() const {
    // The enum's number is passed on as it is, so reordering RealServerType would change the
    // region that the network layer sees.
    return static_cast<int>(PlatformHelper::Instance->GetRealServerType());
}

void GameNetworkHost::StopAutoRepeats() {
    Service<AutoRepeat>().StopAll();
}

void GameNetworkHost::OpenStorePage() {
    PlatformHelper::Instance->OpenStorePage();
}

void GameNetworkHost::OpenForum() {
    PlatformHelper::OpenForum();
}

}  // namespace ff
