/*
 * Carries each request through one database transaction and gathers the messages for the client.
 * Handle wraps Route, which answers logins and greetings itself and passes the rest to
 * HandleForAccount; that repeats a kept answer or lets Run do the work. Run also serves Tick,
 * Chatter and Edit, where nobody has asked. What is meant for other players waits in
 * _unsentBroadcasts until the transaction is over, then in _broadcasts until TakeBroadcasts.
 */
#include "server/game/Realm.h"

#include "engine/base/Log.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Connection.h"
#include "server/game/Chatter.h"
#include "server/game/Views.h"
#include "server/shared/SimulatedPlayers.h"

namespace ff::server {
namespace {

template <Message M>
Packets ReplyTo(const CPacket& request, const M& message) {
    CPacket reply = Encode(message);
    reply.SetSequenceNumber(request.GetSequenceNumber());
    return {reply};
}

Packets Join(Packets first, const Packets& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The state to push. Before the client has asked for it once, it has no screens to show it on.
Packets StateToPush(const Account* before, const Account& after, int64_t now) {
    // The state before the request decides, so the request that first sets the flag gets no state
    // pushed yet.
    const bool isListening = (before ? *before : after).membership.hasAskedForState;
    return isListening ? ChangedViews(before, after, now) : Packets();
}

}  // namespace

// _database is declared before the two stores that are built on it; members are built in the order
// of their declaration, whatever the list here says.
Realm::Realm(std::shared_ptr<const TableSet> tables, const std::filesystem::path& database, uint64_t seed,
             uint16_t gamePort, int64_t now)
    : _tables(std::move(tables)),
      _database(database),
      _store(_database),
      _shared(_database),
      _random(seed),
      _gamePort(gamePort) {
    _store.Transact([&] { SeedSimulatedPlayers(_shared, *_tables, now); });
}

Packets Realm::Handle(Session& session, const CPacket& packet, int64_t now) {
    const std::string_view name = PacketName(packet.getType());
    try {
        Packets answer;
        // Drops what a failed transaction may have left behind, so that only broadcasts of this
        // request join _broadcasts below.
        _unsentBroadcasts.clear();
        _store.Transact([&] { answer = Route(session, packet, now); });
        std::ranges::move(_unsentBroadcasts, std::back_inserter(_broadcasts));
        _unsentBroadcasts.clear();
        return answer;
    } catch (const BadRequest& error) {
        Log::Error("Server: {} was turned down: {}", name, error.what());
    } catch (const PacketError& error) {
        Log::Error("Server: {} is malformed: {}", name, error.what());
    } catch (const std::exception& error) {
        Log::Fault("Server: {} failed: {}", name, error.what());
    }
    // The client has no handler for a ping, so this only frees its queue.
    return packet.GetSequenceNumber() == 0 ? Packets() : ReplyTo(packet, S2C_Ping{});
}

Packets Realm::Route(Session& session, const CPacket& packet, int64_t now) {
    const PacketType type = packet.getType();
    if (type == C2S_Connect_LoginServer::kType && session.door == Session::kLogin) {
        ++_handledCounts[type];
        return ReplyTo(packet, LogIn(Decode<C2S_Connect_LoginServer>(packet), now));
    }
    if (type == C2S_Connect_GameServer::kType && session.door == Session::kGame) {
        ++_handledCounts[type];
        const Packets reply = ReplyTo(packet, Greet(session, Decode<C2S_Connect_GameServer>(packet)));
        // A client that reconnects asks for nothing, and may have missed a push.
        return session.uid ? Join(StateToPush(nullptr, *_store.Find(*session.uid), now), reply) : reply;
    }
    if (type == C2S_UnregistCancel::kType) {
        ++_handledCounts[type];
        return ReplyTo(packet, CancelWithdrawal(Decode<C2S_UnregistCancel>(packet)));
    }
    if (!session.uid) {
        throw BadRequest("it came before the greeting");
    }
    return HandleForAccount(*session.uid, packet, now);
}

Packets Realm::HandleForAccount(int64_t uid, const CPacket& packet, int64_t now) {
    // A request that was already answered gets the same answer again without running, so its
    // changes are made once and the count below does not rise.
    if (const Packets kept = _store.FindAnswer(uid, packet); !kept.empty()) {
        // The state that went with the first answer was probably lost with it.
        return Join(StateToPush(nullptr, *_store.Find(uid), now), kept);
    }
    const Handler handler = FindHandler(packet.getType());
    if (!handler) {
        throw BadRequest("this server has no handler for it");
    }
    ++_handledCounts[packet.getType()];
    return Run(uid, packet, now, [&](Request& request) { handler(request, packet); });
}

Packets Realm::Run(int64_t uid, const CPacket& packet, int64_t now, const std::function<void(Request&)>& work) {
    // Handlers work on a copy. If one throws, the stored account is as it was, and Save has not
    // been reached.
    Account account = *_store.Find(uid);
    Request request(account, _store, _shared, *_tables, _random, now, packet.GetSequenceNumber());
    account.CatchUp(now);
    work(request);
    account.CatchUp(now);

    if (packet.GetSequenceNumber() != 0) {
        // A handler may finish without a reply; the ping then carries the number that the client
        // waits for.
        if (!request._hasReplied) {
            request.Reply(S2C_Ping{});
        }
        // The state pushes are left out of the kept answer, as HandleForAccount makes them afresh
        // when it repeats one.
        _store.KeepAnswer(uid, packet, Join(request._ahead, request._answer));
    }
    // Compares with the stored account, so it has to come before Save replaces that.
    const Packets state = StateToPush(_store.Find(uid), account, now);
    Save(account);
    std::ranges::move(request._broadcasts, std::back_inserter(_unsentBroadcasts));
    // The state goes ahead of the answer, so the client has the new values when it handles the
    // reply.
    return Join(Join(request._ahead, state), request._answer);
}

// The profile follows from the account alone, so a request that changed nothing, such as the pings that a battle
// sends at every blow, writes neither.
void Realm::Save(const Account& account) {
    if (account == *_store.Find(account.uid)) {
        return;
    }
    _store.Save(account);
    _shared.SaveProfile(ProfileOf(account));
}

Packets Realm::Tick(int64_t uid, int64_t now) {
    // The edit is empty because Run catches the account up by itself. The uid must belong to an
    // account.
    return _store.Find(uid)->NeedsCatchUp(now) ? Edit(uid, now, [](Request&) {}) : Packets();
}

Packets Realm::Edit(int64_t uid, int64_t now, const std::function<void(Request&)>& edit) {
    Packets pushes;
    if (_store.Find(uid)) {
        _store.Transact([&] { pushes = Run(uid, CPacket(), now, edit); });
    }
    std::ranges::move(_unsentBroadcasts, std::back_inserter(_broadcasts));
    _unsentBroadcasts.clear();
    return pushes;
}

std::vector<Broadcast> Realm::TakeBroadcasts() {
    return std::exchange(_broadcasts, {});
}

bool Realm::Hears(int64_t uid, const Audience& audience) {
    const Account* account = _store.Find(uid);
    if (!account) {
        return false;
    }
    if (audience.kind == Audience::kEveryone) {
        return true;
    }
    if (audience.kind == Audience::kChannel) {
        return account->membership.chatChannel == audience.scope;
    }
    // The kind left is a guild: the scope is its uid, and its members hear.
    return _shared.Find(kGuildMembers, audience.scope, uid).has_value();
}

Packets Realm::Chatter(int64_t uid, int64_t now) {
    // With the first call at second 1000, a line is due at 1060. A call from 1060 to 1149 speaks
    // and sets the next one 90 seconds after itself; if none came until 1150 or later, that call
    // only sets the time again.
    const auto [next, isNew] = _nextChatterAt.try_emplace(uid, now + kFirstChatterSeconds);
    if (isNew || now < next->second) {
        return {};
    }
    // After the clock has leapt, as over a night, the talk takes up again later rather than all at once.
    const bool leapt = now >= next->second + kChatterSeconds;
    next->second = now + kChatterSeconds;
    if (leapt) {
        return {};
    }
    return Edit(uid, now, [](Request& request) { SimulatedPlayerSpeaks(request); });
}

int Realm::HandledCount(PacketType type) const {
    const auto found = _handledCounts.find(type);
    // A type not handled yet has no entry and counts as 0.
    return found == _handledCounts.end() ? 0 : found->second;
}

}  // namespace ff::server
