/*
 * Holds queued requests until they are answered, watches for replies to requests that went at
 * once, and passes each arriving message to the handler registered for its type. One routine sends
 * the front request and waits until PushPacket has removed it by its sequence number, so requests
 * go out one at a time. After a time-out the request stays queued and the player is asked what to
 * do. _isWait says that the routine is at work; it must be cleared when the routine ends, or
 * AddRecvWaitPacket would not start it again.
 */
#include "net/PacketManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "net/Network.h"
#include "net/NetworkHost.h"
#include "net/protocol/PacketNumbers.h"

namespace ff {
namespace {

constexpr std::string_view kSendingRoutine = "WaitPacketSend";
constexpr std::string_view kAwaitingRoutine = "WatchAwaitedReplies";
// In real time: a battle's question stops game time and its speed setting runs it fast, but neither changes how long
// the player waits for the server, nor should a stopped battle keep the next request from going out.
constexpr float kCheckIntervalSeconds = 0.1f;
constexpr int kChecksUntilTimeOut = static_cast<int>(PacketManager::kRequestTimeOutSeconds / kCheckIntervalSeconds);
constexpr int kResendsUntilRestart = 4;

bool IsConnectRequest(const CPacket& packet) {
    return packet.getType() == PacketType::protocol_C2S_Connect_LoginServer_Send ||
           packet.getType() == PacketType::protocol_C2S_Connect_GameServer_Send;
}

}  // namespace

namespace detail {

// The demangler allocates its result with malloc, hence free. On failure it returns null, which
// free accepts, and the mangled name is used. A type ff::TowerUI comes out as TowerUI.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : type.name();
    std::free(demangled);
    if (name.starts_with("ff::")) {
        name.erase(0, 4);
    }
    return name;
}

std::string ComponentName(const Component& component) {
    return fmt::format("{} at {}", TypeName(typeid(component)), component.Owner().Path());
}

}  // namespace detail

REGISTER_COMPONENT(PacketManager);

void PacketManager::OnCreated() {
    Owner().KeepAcrossScenes();
}

// The first living owner keeps a packet type. A registration whose owner has gone is replaced, the
// same owner registering again changes nothing, and a different owner is refused.
void PacketManager::AddPacket(PacketType packetType, const Tracked& owner, EventHandler eventHandler, OwnerName name) {
    Registration& registration = _packetEvent[packetType];
    if (!registration.owner) {
        registration = {&owner, std::move(eventHandler), name};
    } else if (registration.owner.Get() != &owner) {
        Refuse(packetType, registration, owner, name);
    }
}

void PacketManager::Refuse(PacketType packetType, const Registration& holder, const Tracked& owner, OwnerName name) {
    const auto nameOf = [](OwnerName name, const Tracked& owner) { return name ? name(owner) : "an unnamed owner"; };
    RefusedHandler refusal{packetType, nameOf(holder.name, *holder.owner), nameOf(name, owner)};
    Log::Debug("{} keeps its handler of {}, and {} is turned away", refusal.holder, PacketName(packetType),
               refusal.refused);
    // The log tells of every refusal, but the list stops growing at kKeptRefusals.
    if (_refused.size() < kKeptRefusals) {
        _refused.push_back(std::move(refusal));
    }
}

void PacketManager::PushPacket(CPacket packet) {
    // Done before the handler runs, so that a handler which queues its next request finds the
    // answered one gone.
    RemoveRecvWaitPacket(packet);
    if (const auto awaited = std::ranges::find(_awaited, packet.getType(), &AwaitedReply::type);
        awaited != _awaited.end()) {
        // Entries are in the order of asking, so one reply settles the oldest request that awaits
        // its type.
        _awaited.erase(awaited);
    }

    const auto found = _packetEvent.find(packet.getType());
    if (found == _packetEvent.end() || !found->second.owner) {
        return;
    }
    // A copy, because the handler may remove itself.
    const EventHandler handler = found->second.handler;
    Guarded(PacketName(packet.getType()), [&] {
        try {
            handler(packet);
        } catch (const PacketError& error) {
            Log::Error("Malformed {}: {}", PacketName(packet.getType()), error.what());
        }
    });
}

void PacketManager::AddRecvWaitPacket(const CPacket& packet) {
    if (IsConnectRequest(packet)) {
        // Only the newest connect request counts, and it goes ahead of all others: two requests
        // left from a lost line wait behind the new greeting and are sent after it.
        std::erase_if(_recvWaitPacket, IsConnectRequest);
        _recvWaitPacket.insert(_recvWaitPacket.begin(), packet);
    } else {
        _recvWaitPacket.push_back(packet);
    }
    if (!_isWait) {
        WaitPacketRestart();
    }
}

void PacketManager::RemoveRecvWaitPacket(const CPacket& packet) {
    const auto request = std::ranges::find(_recvWaitPacket, packet.GetSequenceNumber(), &CPacket::GetSequenceNumber);
    if (request != _recvWaitPacket.end()) {
        // An answer to any queued request, the greeting included, starts the count of resends
        // afresh.
        _retrySendCount = 0;
        _recvWaitPacket.erase(request);
        Log::Debug("recv wait packet remove : {0} PacketType : {0}", PacketName(packet.getType()));
    }
    if (_recvWaitPacket.empty()) {
        StopWaitPacket();
        Service<NetworkHost>().SetBusyShown(false);
    }
}

void PacketManager::WaitPacketRestart() {
    // Stopped first, so that two sending routines never run side by side.
    StopRoutine(kSendingRoutine);
    StartRoutine(kSendingRoutine, WaitPacketSend());
}

// The queue itself is kept; the next AddRecvWaitPacket starts again from its front.
void PacketManager::StopWaitPacket() {
    _isWait = false;
    StopRoutine(kSendingRoutine);
}

void PacketManager::ReTrySendOK() {
    // Nothing is sent here. The request is still queued and goes out once the new connection has
    // restarted the queue.
    Network::Instance->Reconnect();
    ++_retrySendCount;
}

void PacketManager::AwaitReply(PacketType reply) {
    // Added before the routine starts, because WatchAwaitedReplies ends at once on an empty list.
    _awaited.push_back({reply, Time::RealNow()});
    if (!IsRoutineRunning(kAwaitingRoutine)) {
        StartRoutine(kAwaitingRoutine, WatchAwaitedReplies());
    }
}

bool PacketManager::ForgetAwaitedReplies() {
    const bool wasAwaiting = !_awaited.empty();
    // A running watch needs no stopping: it finds the list empty at its next check, or carries on
    // if a new reply is awaited by then.
    _awaited.clear();
    return wasAwaiting;
}

void PacketManager::ReconnectForSilence() {
    Network::Instance->ReconnectAndRefresh();
}

Routine PacketManager::WatchAwaitedReplies() {
    while (!_awaited.empty()) {
        if (IsSilenceDue()) {
            _awaited.clear();
            NetworkHost& host = Service<NetworkHost>();
            host.SetBusyShown(false);
            host.OfferResend(Owner(), kSilenceCallback);
            co_return;
        }
        co_await RealSeconds(kCheckIntervalSeconds);
    }
}

// Only on a line that is up: a lost one offers to connect again by itself. While a queued request waits, its own
// time-out speaks first, and its resend connects again too.
bool PacketManager::IsSilenceDue() const {
    const Network* network = Network::Instance.Get();
    if (!network || !network->IsConnect() || _isWait) {
        return false;
    }
    // The front entry is the oldest, so it alone needs testing; the list must not be empty. Its
    // clock also runs while the line is down or a queued request waits.
    return Time::RealNow() - _awaited.front().since >= kRequestTimeOutSeconds;
}

bool PacketManager::IsWaitPacketType(PacketType packetType) const {
    return std::ranges::count(_recvWaitPacket, packetType, &CPacket::getType) > 0;
}

bool PacketManager::IsWaitPacket(const CPacket& packet) const {
    // Only the user info request is reported as already waiting; for other types this is false
    // even when one is queued.
    return packet.getType() == PacketType::protocol_C2S_UserInfo_Send && IsWaitPacketType(packet.getType());
}

Routine PacketManager::WaitPacketSend() {
    while (!_recvWaitPacket.empty()) {
        _isWait = true;
        // The number is remembered because the front can change during the wait, when a connect
        // request is put ahead.
        const int32_t sent = _recvWaitPacket.front().GetSequenceNumber();
        // First, because a send that fails takes the indicator down again.
        Service<NetworkHost>().SetBusyShown(true);
        Network::Instance->SendPacket(_recvWaitPacket.front());

        // The reply ends this loop by taking the request off the queue. If the send failed, the
        // request is still there and the checks run on to the time-out.
        for (int checks = 1; IsQueued(sent); ++checks) {
            if (checks == kChecksUntilTimeOut) {
                GiveUp();
                co_return;
            }
            co_await RealSeconds(kCheckIntervalSeconds);
        }
    }
    _isWait = false;
}

bool PacketManager::IsQueued(int32_t sequenceNumber) const {
    return std::ranges::count(_recvWaitPacket, sequenceNumber, &CPacket::GetSequenceNumber) > 0;
}

void PacketManager::GiveUp() {
    NetworkHost& host = Service<NetworkHost>();
    host.SetBusyShown(false);
    // The count rises with each accepted resend, so with no answer in between the first four
    // time-outs offer a resend and the fifth a restart.
    if (_retrySendCount >= kResendsUntilRestart) {
        host.OfferRestart();
    } else {
        host.OfferResend(Owner(), kResendCallback);
    }
    // The routine returns right after this call, so clearing the flag is enough, and the next
    // request can start the queue again.
    _isWait = false;
}

}  // namespace ff
