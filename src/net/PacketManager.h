// Where received messages meet their handlers, and where requests wait for their replies. The queue is stop-and-wait:
// one request is on the wire at a time, under the busy indicator. Screens use the typed calls of net/Requests.h.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Members.h"
#include "net/protocol/CPacket.h"

namespace ff {

using EventHandler = std::function<void(CPacket&)>;
// Names the owner of a handler, for the record of registrations turned away.
using OwnerName = std::string (*)(const Tracked& owner);

namespace detail {
std::string TypeName(const std::type_info& type);
std::string ComponentName(const Component& component);
}  // namespace detail

// A component by its class and the path of its object; anything else by its class.
template <class T>
std::string NameOfOwner(const Tracked& owner) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return detail::ComponentName(static_cast<const T&>(owner));
    } else {
        return detail::TypeName(typeid(T));
    }
}

// A registration that found its type held by a handler whose owner lives.
struct RefusedHandler {
    PacketType type;
    std::string holder;
    std::string refused;
};

class PacketManager final : public Single<PacketManager> {
public:
    // How long a request waits for its reply before the player is offered a resend, in game seconds.
    static constexpr float kRequestTimeOutSeconds = 20.0f;

    // A type keeps its first handler and turns later ones away, which the game relies on: a second copy of a screen
    // leaves the replies to the first. A handler whose owner has died counts as none, and an owner that registers a
    // type again keeps what it had.
    void AddPacket(PacketType packetType, EventHandler eventHandler) {
        AddPacket(packetType, *this, std::move(eventHandler), &NameOfOwner<PacketManager>);
    }
    void AddPacket(PacketType packetType, const Tracked& owner, EventHandler eventHandler, OwnerName name = nullptr);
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
    // The callback of the question that offers to send the oldest request again.
    static constexpr std::string_view kResendCallback = "ReTrySendOK";

    // A request that went at once, unnumbered, and whose reply a screen waits for, often under the busy indicator.
    // Once it has waited as long as a queued request may, the player is offered to connect again; the request itself
    // is not sent again, since nothing would keep the server from doing it twice, and the login refreshes the
    // account's data instead. A message of the reply's type ends the wait.
    void AwaitReply(PacketType reply);
    // Forgets the replies awaited, which a new connection will never bring, and tells whether there were any.
    bool ForgetAwaitedReplies();
    // The callback of the offer made when an awaited reply has not come.
    CALLBACK(ReconnectForSilence);
    static constexpr std::string_view kSilenceCallback = "ReconnectForSilence";

    bool IsWaitPacketType(PacketType packetType) const;
    // Whether this is a request for the user info while another is queued.
    bool IsWaitPacket(const CPacket& packet) const;
    size_t WaitingCount() const { return _recvWaitPacket.size(); }

    // The registrations turned away since this manager was made, the first kKeptRefusals of them, oldest first.
    // Only a test reads them: the game goes on as if they had never been made.
    static constexpr size_t kKeptRefusals = 100;
    const std::vector<RefusedHandler>& RefusedHandlers() const { return _refused; }

private:
    struct Registration {
        Handle<const Tracked> owner;
        EventHandler handler;
        OwnerName name = nullptr;
    };

    void Refuse(PacketType packetType, const Registration& holder, const Tracked& owner, OwnerName name);

    void OnCreated() override;

    Routine WaitPacketSend();
    bool IsQueued(int32_t sequenceNumber) const;
    void GiveUp();
    Routine WatchAwaitedReplies();
    bool IsSilenceDue() const;

    struct AwaitedReply {
        PacketType type;
        // Real time.
        double since;
    };

    std::map<PacketType, Registration> _packetEvent;
    // In sending order.
    std::vector<CPacket> _recvWaitPacket;
    std::vector<RefusedHandler> _refused;
    // Oldest first.
    std::vector<AwaitedReply> _awaited;
    bool _isWait = false;
    int _retrySendCount = 0;
};

}  // namespace ff
