// Joins the connection and the request queue to the game's dialogs, indicators and login.
#pragma once

#include "net/NetworkHost.h"

namespace ff {

class GameNetworkHost final : public NetworkHost {
    void SetBusyShown(bool shown) override;
    void SetConnectingShown(bool shown) override;
    bool IsBusyShown() const override;

    void OfferResend(Object& target, std::string_view callback) override;
    void OfferReconnect(Object& target, std::string_view callback) override;
    void OfferRestart() override;
    void ReportUnknownHost() override;

    void LogIn() override;
    void Greet() override;

    bool IsPaused() const override;
    int Region() const override;
    void StopAutoRepeats() override;
    void OpenStorePage() override;
    void OpenForum() override;
};

}  // namespace ff
