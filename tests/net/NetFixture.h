// A world with a connection and a handler table, and a host that writes down what it was asked to show.
#pragma once

#include "net/Network.h"
#include "net/NetworkHost.h"
#include "net/Requests.h"
#include "net/protocol/messages/Connection.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {

// Stands in for the screens. Offers are only recorded, and nothing happens until a test presses
// OK. Logging in merely advances the step, while the greeting is really queued, because the tests
// answer it by its sequence number.
struct RecordingHost final : NetworkHost {
    void SetBusyShown(bool shown) override { busy = shown; }
    void SetConnectingShown(bool shown) override { connecting = shown; }
    bool IsBusyShown() const override { return busy; }
    void OfferResend(Object& target, std::string_view callback) override { Offer(target, callback); }
    void OfferReconnect(Object& target, std::string_view callback) override { Offer(target, callback); }
    // A restart or a quit has no callback, so a plain word is recorded for it and the target stays
    // as it was.
    void OfferRestart() override { dialogs.push_back("restart"); }
    void ReportUnknownHost() override { dialogs.push_back("quit"); }
    void LogIn() override { Network::Instance->_step = Network::ServerStep::eLoginWait; }
    void Greet() override { SendQueued(C2S_Connect_GameServer{}); }
    int Region() const override { return region; }
    void StopAutoRepeats() override { stoppedRepeats = true; }

    void Offer(Object& target, std::string_view callback) {
        dialogs.emplace_back(callback);
        dialogTarget = &target;
    }

    // Calls the newest dialog's callback by name on the object that offered it, as the button
    // would. The newest entry must therefore come from Offer, not from a restart or a quit.
    void PressOk() { EXPECT_TRUE(dialogTarget->Invoke(std::string(dialogs.back()))); }

    bool busy = false;
    bool connecting = false;
    bool stoppedRepeats = false;
    int region = 0;
    // The callback of each one's OK button.
    std::vector<std::string> dialogs;
    Handle<Object> dialogTarget;
};

class NetFixture : public WorldTest {
protected:
    // The message number and the sequence number.
    using Frame = std::pair<int, int>;

    NetFixture() {
        // The members below are initialized before this body, so the network objects exist before
        // the host service is provided. No message may need the host until then.
        ProvideService<NetworkHost>(host);
        Service<NetworkTraffic>().sent.Connect(owner, [this](const CPacket& packet) {
            sent.emplace_back(static_cast<int>(packet.getType()), packet.GetSequenceNumber());
        });
    }

    // Empties the record as it returns it, so a later expectation sees only what was sent since.
    std::vector<Frame> TakeSent() { return std::exchange(sent, {}); }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    Network& network = Object::Create("Network").Add<Network>();
    PacketManager& manager = Object::Create("PacketManager").Add<PacketManager>();
    // Holds the subscription to the traffic, and serves derived fixtures as the owner of their
    // message handlers.
    Connections owner;
    std::vector<Frame> sent;
};

}  // namespace ff
