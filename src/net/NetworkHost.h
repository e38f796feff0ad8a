// What the connection and the request queue need from the layers above them: indicators, dialogs and the login.
// The game provides one as Service<NetworkHost>; without it none of this happens, which suits most tests.
#pragma once

#include <string_view>

namespace ff {

class Object;

class NetworkHost {
public:
    virtual ~NetworkHost() = default;

    // WaitUI and ConnectUI, where they exist.
    virtual void SetBusyShown(bool /*shown*/) {}
    virtual void SetConnectingShown(bool /*shown*/) {}
    // Also when a screen showed it, for a request that goes at once and waits for its answer.
    virtual bool IsBusyShown() const { return false; }

    // "ServerResendPacket"; OK runs the callback on the target.
    virtual void OfferResend(Object& /*target*/, std::string_view /*callback*/) {}
    // "ServerReconnectMsg"; OK ("Confirm") runs the callback on the target, Cancel ("Exit") quits.
    virtual void OfferReconnect(Object& /*target*/, std::string_view /*callback*/) {}
    // "ServerNetworkFailExitGame"; OK restarts the game.
    virtual void OfferRestart() {}
    // "NetworkNotFound"; OK quits.
    virtual void ReportUnknownHost() {}

    // The login server is connected. Must move the step on, to eLoginWait or eWaitVersionCheck.
    virtual void LogIn() {}
    // The game server is connected. Queues the greeting; the step is already eGameServerConfirmWait.
    virtual void Greet() {}

    virtual bool IsPaused() const { return false; }
    // The PlatformHelper::RealServerType chosen on the title screen.
    virtual int Region() const { return 0; }
    virtual void StopAutoRepeats() {}
    virtual void OpenStorePage() {}
    virtual void OpenForum() {}
};

}  // namespace ff
