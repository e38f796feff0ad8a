// Where received messages meet their handlers, and where requests wait for their replies. The queue is stop-and-wait:
// one request is on the wire at a time, under the busy indicator. Screens use the typed calls of net/Requests.h.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Members.h"
#include "net/protocol/CPacket.h"

namespace ff {

using EventHandler = std::function<void(CPacket&)>;

class PacketManager final : public Single<PacketManager> {
public:
    // How long a request waits for its reply before the player is offered a resend, in game seconds.
    static constexpr float kRequestTimeOutSeconds = 20.0f;

    // A type keeps its first handler and ignores later ones. A handler whose owner has died counts as none.
    void AddPacket(PacketType packetType, EventHandler eventHandler) { AddPacket(packetType, *this, eventHandler); }
    void AddPacket(PacketType packetType, const Tracked& owner, EventHandler eventHandler);
    void RemovePacket(PacketType packetType) { _packetEvent.erase(packetType); }
    void ClearHandler() { _packetEvent.clear(); }

    // Retires the request that a received message answers, then calls the handler of its type, if there is one.
    void PushPacket(CPacket packet);

    // Queues a numbered request. A connect request goes first, in place of any earlier one.
    void AddRecvWaitPacket(const CPacket& packet);
    void RemoveRecvWaitPacket(const CPacket& packet);
    // Sends the oldest request again, under its own number.
    void WaitPacketRestart();
    // Stops waiting for a reply. The requests stay queued.
    void StopWaitPacket();
    // The resend that the player asked for after a time-out. It goes out on a new connection, behind the greeting,
    // because the old one may be stuck in the middle of a message.
    CALLBACK(ReTrySendOK);

    bool IsWaitPacketType(PacketType packetType) const;
    // Whether this is a request for the user info while another is queued.
    bool IsWaitPacket(const CPacket& packet) const;
    size_t WaitingCount() const { return _recvWaitPacket.size(); }

private:
    struct Registration {
        Handle<const Tracked> owner;
        EventHandler handler;
    };

    void OnCreated() override;

    Routine WaitPacketSend();
    bool IsQueued(int32_t sequenceNumber) const;
    void GiveUp();

    std::map<PacketType, Registration> _packetEvent;
    // In sending order.
    std::vector<CPacket> _recvWaitPacket;
    bool _isWait = false;
    int _retrySendCount = 0;
};

}  // namespace ff
