// What a handler works with, and how one is declared:
//
//     HANDLER(C2S_HeroLock) {
//         CardInfo& hero = Require(request.account.FindHero(message.slot));
//         hero._isLock = !hero._isLock;
//         request.Reply(S2C_HeroLock{hero._isLock});
//     }
//
// Afterwards the server saves the account and its profile, and pushes whichever of the user info, decks, heroes, items
// and commander changed, ahead of the handler's own messages. What the handler wrote to `shared` is committed with
// them. A handler that throws changes nothing.
#pragma once

#include <utility>

#include "core/tables/TableSet.h"
#include "engine/base/Random.h"
#include "net/protocol/CPacket.h"
#include "server/account/AccountStore.h"
#include "server/shared/SharedStore.h"

namespace ff::server {

// A request that no honest client sends and no result code describes.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the pointer or row points to. Throws BadRequest when it is null.
template <class Pointer>
auto& Require(const Pointer& found) {
    if (!found) {
        throw BadRequest("it names something that does not exist");
    }
    return *found;
}

// Who else hears a message: the players in a channel of the world chat (from 0), the members of a guild, or everyone.
struct Audience {
    enum Kind { kChannel, kGuild, kEveryone };

    Kind kind = kChannel;
    int64_t scope = 0;
};

// A message for other connected players than the one who asked.
struct Broadcast {
    int64_t speakerUid = 0;
    Audience audience;
    CPacket packet;
};

class Request {
public:
    Request(Account& account, AccountStore& store, SharedStore& shared, const TableSet& tables, Random& random,
            int64_t now, int32_t sequenceNumber = 0)
        : account(account),
          store(store),
          shared(shared),
          tables(tables),
          random(random),
          now(now),
          _sequenceNumber(sequenceNumber) {}

    // The one message that carries the request's sequence number. Messages leave in the order they were given.
    template <Message M>
    void Reply(const M& message) {
        AddReply(Encode(message));
    }

    template <Message M>
    void Push(const M& message) {
        _answer.push_back(Encode(message));
    }

    // For a message that the client must see before the changed state.
    template <Message M>
    void PushAhead(const M& message) {
        _ahead.push_back(Encode(message));
    }

    // To every other player of the audience who is connected now, after this request's answer.
    template <Message M>
    void Broadcast(Audience audience, const M& message) {
        _broadcasts.push_back({account.uid, audience, Encode(message)});
    }

    // Seconds from now until a moment; 0 once it has passed.
    int64_t SecondsUntil(int64_t moment) const { return std::max<int64_t>(0, moment - now); }

    Account& account;
    // For other players' accounts.
    AccountStore& store;
    // What players share: guilds, friends, chat, rankings, and the profiles of other players, simulated ones too.
    SharedStore& shared;
    const TableSet& tables;
    Random& random;
    // Unix seconds.
    const int64_t now;

private:
    friend class Realm;

    void AddReply(CPacket packet);

    int32_t _sequenceNumber;
    bool _hasReplied = false;
    Packets _ahead;
    Packets _answer;
    std::vector<struct Broadcast> _broadcasts;
};

using Handler = void (*)(Request&, const CPacket&);

// Null when the type has none.
Handler FindHandler(PacketType type);
bool RegisterHandler(PacketType type, Handler handler);

// Defines and registers the handler of a request. Its body sees `request` and the decoded `message`.
#define HANDLER(Type)                                                                                               \
    static void Handle##Type(Request&, const Type&);                                                                \
    [[maybe_unused]] static const bool kHandles##Type = RegisterHandler(                                            \
        Type::kType, [](Request& request, const CPacket& packet) { Handle##Type(request, Decode<Type>(packet)); }); \
    static void Handle##Type([[maybe_unused]] Request& request, [[maybe_unused]] const Type& message)

}  // namespace ff::server
