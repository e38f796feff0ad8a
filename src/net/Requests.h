// Sending and handling typed messages. With the header of the messages' topic, such as net/protocol/messages/Hero.h,
// this is all that a screen needs in order to talk to the server.
//
//     AddHandler(this, &HeroInfoUI::Recv_S2C_HeroLock);             // void (const S2C_HeroLock&)
//     AddHandler<S2C_SellCard>(this, &SellUI::Recv_S2C_SellCard);   // void () or void (CPacket&)
//     SendQueued<C2S_HeroLock>(slot);                               // or SendQueued(C2S_HeroLock{.slot = slot})
//     Send<C2S_Ping2>();
//
// Inside a class with a method named like a message, write the message as ff::S2C_HeroLock.
#pragma once

#include "net/PacketManager.h"
#include "net/protocol/CPacket.h"

namespace ff {

enum class Route {
    kAtOnce,  // No sequence number, and nobody waits for a reply.
    kQueued,  // Numbered, under the busy indicator, and offered again after a time-out.
};

// A message too large to write is logged and not sent.
void SendEncoded(Route route, const std::function<CPacket()>& encode);

template <Message M>
void Send(const M& message) {
    SendEncoded(Route::kAtOnce, [&] { return Encode(message); });
}

template <Message M>
void SendQueued(const M& message) {
    SendEncoded(Route::kQueued, [&] { return Encode(message); });
}

// These two take the fields in wire order, and narrow numbers to their width.
template <Message M, class... Fields>
requires(!Message<Fields> && ...) void Send(const Fields&... fields) {
    Send(M(fields...));
}

template <Message M, class... Fields>
requires(!Message<Fields> && ...) void SendQueued(const Fields&... fields) {
    SendQueued(M(fields...));
}

// The first handler of a type wins, for as long as its owner lives. `owner` is a component or any other Tracked.
template <Message M, class Owner, class Call>
requires std::is_base_of_v<Tracked, Owner> && std::is_invocable_v<Call, const M&>
void AddHandler(const Owner* owner, Call call) {
    PacketManager::Instance->AddPacket(
        M::kType, *owner, [call](CPacket& packet) { call(Decode<M>(packet)); }, &NameOfOwner<Owner>);
}

template <Message M, class Owner, class Base>
void AddHandler(Owner* owner, void (Base::*method)(const M&)) {
    AddHandler<M>(owner, [=](const M& message) { (owner->*method)(message); });
}

// For a handler that leaves the body unread.
template <Message M, class Owner, class Base>
void AddHandler(Owner* owner, void (Base::*method)()) {
    PacketManager::Instance->AddPacket(
        M::kType, *owner, [=](CPacket&) { (owner->*method)(); }, &NameOfOwner<Owner>);
}

// For a handler that passes the message on.
template <Message M, class Owner, class Base>
void AddHandler(Owner* owner, void (Base::*method)(CPacket&)) {
    PacketManager::Instance->AddPacket(
        M::kType, *owner, [=](CPacket& packet) { (owner->*method)(packet); }, &NameOfOwner<Owner>);
}

// Makes room for another handler of the type.
template <Message M>
void RemoveHandler() {
    PacketManager::Instance->RemovePacket(M::kType);
}

// Whether a request of the type is queued.
template <Message M>
bool IsAwaitingReply() {
    return PacketManager::Instance->IsWaitPacketType(M::kType);
}

}  // namespace ff
