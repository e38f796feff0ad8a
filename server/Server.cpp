/*
 * Runs the login and game connections from one Poll call: it asks which sockets have something
 * waiting, accepts new clients, gives each client a turn and drops those that have closed. A
 * request goes from Serve to Answer, which applies an arranged mishap if one matches, and on to
 * Handle, which passes it to the realm and notices logins. Broadcasts and due pushes follow in the
 * same turn, before the client's output is flushed. The Server constructor builds the shared state
 * in Parts, moving to other ports when one is taken, and the other public methods read or change
 * that state.
 */
#include "server/Server.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <list>

#include "net/protocol/messages/Connection.h"
#include "server/Refusal.h"
#include "server/account/DatabaseLock.h"
#include "server/game/Realm.h"
#include "server/game/Tables.h"
#include "server/transport/ContentServer.h"
#include "server/transport/Listener.h"

namespace ff::server {
namespace {

double SystemClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Whoever holds the port is the only one with this address.
std::string HostNamedAfter(uint16_t port) {
    return fmt::format("127.1.{}.{}", port / 256, port % 256);
}

constexpr int kRequestsPerTurn = 16;

struct Client {
    std::unique_ptr<Connection> connection;
    Session session;
    // Until Now() reaches this, Serve does not flush, so whatever is queued meanwhile leaves
    // together with the delayed answer.
    double heldUntil = 0.0;
};

}  // namespace

class Server::Parts {
public:
    explicit Parts(const ServerOptions& options)
        : clock(options.clock ? options.clock : SystemClock),
          lock(options.database),
          login(options.loginPort),
          gameHost(options.ownGameHost ? HostNamedAfter(login.Port()) : "127.0.0.1"),
          game(options.gamePort, gameHost),
          content(options.content / "cdn", options.contentPort),
          realm(options.tables ? options.tables : LoadTables(options.content), options.database, options.seed,
                game.Port(), UnixSeconds()) {
        realm.startingAccounts = options.startingAccounts;
        chatter = options.chatter;
    }

    double Now() const { return clock() + clockShift; }
    int64_t UnixSeconds() const { return static_cast<int64_t>(Now()); }

    void Accept(Listener& listener, Session::Door door) {
        while (std::unique_ptr<Connection> connection = listener.Accept()) {
            // SetTrickling reaches only the connections already in the list, so a new one takes on
            // the current setting here.
            connection->SetTrickling(trickling);
            clients.push_back({std::move(connection), {.door = door}});
        }
    }

    // One turn of one client: the rest of what it has sent waits for the next Poll, so that a client with much to ask
    // does not keep the others waiting.
    // Its socket is read only when it has something waiting; what was read before is served either way.
    void Serve(Client& client, bool waiting) {
        for (int served = 0; served < kRequestsPerTurn; ++served) {
            if (!waiting && !client.connection->HasWholeMessage()) {
                break;
            }
            const std::optional<CPacket> request = client.connection->Receive();
            if (!request) {
                break;
            }
            Answer(client, *request);
        }
        // Runs once the turn's requests are handled, so what they caused to be said is queued for
        // the others at once. A listener earlier in the list has already had its turn and is
        // flushed on the next Poll.
        Spread();
        // The uid is read after the requests, so a client that logged in during this turn is
        // ticked in it as well.
        if (client.session.uid) {
            client.connection->Send(realm.Tick(*client.session.uid, UnixSeconds()));
            if (chatter) {
                client.connection->Send(realm.Chatter(*client.session.uid, UnixSeconds()));
            }
        }
        if (Now() >= client.heldUntil) {
            client.connection->Flush();
        }
    }

    // What one player said reaches the others who hear it.
    void Spread() {
        for (const Broadcast& broadcast : realm.TakeBroadcasts()) {
            for (Client& other : clients) {
                const std::optional<int64_t> uid = other.session.uid;
                // A connection without a login has no uid and hears nothing.
                if (uid && *uid != broadcast.speakerUid && realm.Hears(*uid, broadcast.audience)) {
                    other.connection->Send({broadcast.packet});
                }
            }
        }
    }

    // With nobody logged in as this uid, the edit still goes to the realm, but its packets reach
    // no one.
    void Edit(int64_t uid, const std::function<void(Request&)>& edit) {
        const Packets packets = realm.Edit(uid, UnixSeconds(), edit);
        for (Client& client : clients) {
            if (client.session.uid == uid) {
                client.connection->Send(packets);
            }
        }
    }

    // Members are built in the order declared here, and later ones use earlier ones: gameHost
    // needs the port that login got, and realm needs the clock with its shift and the game port.
    // The lock comes before realm, so the database is claimed before it is opened there. Keep this
    // order when adding members.
    std::function<double()> clock;
    double clockShift = 0.0;
    DatabaseLock lock;
    Listener login;
    std::string gameHost;
    Listener game;
    ContentServer content;
    Realm realm;
    std::list<Client> clients;
    std::vector<Mishap> mishaps;
    // The account that EditAccount works on. It outlives the connection that logged in.
    std::optional<int64_t> lastGreeted;
    bool trickling = false;
    bool chatter = false;

private:
    void Answer(Client& client, const CPacket& request) {
        const std::optional<Mishap> mishap = TakeMishap(request.getType());
        if (!mishap) {
            client.connection->Send(Handle(client, request));
            return;
        }
        switch (mishap->kind) {
            case Mishap::kDelay:
                // What was queued earlier leaves now, so that the hold set below covers only this
                // answer and what comes after it.
                client.connection->Flush();
                client.heldUntil = Now() + mishap->seconds;
                client.connection->Send(Handle(client, request));
                break;
            case Mishap::kDropRequest:
                break;
            case Mishap::kDropReply:
                Handle(client, request);
                break;
            case Mishap::kRefuse:
                client.connection->Send({Refusal(request, mishap->result)});
                break;
            case Mishap::kDisconnect:
                Handle(client, request);
                client.connection->Close();
                break;
            case Mishap::kCutRequest:
                client.connection->Close();
                break;
            case Mishap::kCutReply: {
                // Only this answer is halved, and messages queued before it leave whole: with 100
                // bytes unsent and an answer of 60, the cut comes after 100 + 60 / 2 = 130 bytes.
                const size_t before = client.connection->UnsentBytes();
                client.connection->Send(Handle(client, request));
                client.connection->CloseAfter(before + (client.connection->UnsentBytes() - before) / 2);
                break;
            }
        }
    }

    Packets Handle(Client& client, const CPacket& request) {
        const std::optional<int64_t> uidBefore = client.session.uid;
        Packets answer = realm.Handle(client.session, request, UnixSeconds());
        // A uid that is new or different after the realm's handling means that a player has just
        // logged in on this connection. A repeated login to the same account does not count.
        if (client.session.uid && client.session.uid != uidBefore) {
            lastGreeted = client.session.uid;
            KickOthers(client);
        }
        return answer;
    }

    // The newer connection wins, because the older is most often this same player's dead one.
    void KickOthers(const Client& keeper) {
        for (Client& client : clients) {
            if (&client != &keeper && client.session.uid == keeper.session.uid) {
                // The kick has to be flushed before the close, or it might never leave. Clearing
                // the uid then keeps pushes, broadcasts and edits away from this client. It stays
                // in the list until the end of Poll, which is still matching the list by position
                // with its waiting flags.
                client.connection->Send({Encode(S2C_Kick{eAccessFromOtherDevice})});
                client.connection->Flush();
                client.connection->Close();
                client.session.uid.reset();
            }
        }
    }

    std::optional<Mishap> TakeMishap(PacketType type) {
        // Mishaps for the same type are used in the order they were arranged; a later one waits
        // until the first is used up.
        const auto found = std::ranges::find(mishaps, type, &Mishap::request);
        if (found == mishaps.end()) {
            return std::nullopt;
        }
        // With after = 2 and times = 1, two requests bring after down to 0 and pass, the third is
        // hit, and the mishap is erased.
        if (found->after > 0) {
            --found->after;
            return std::nullopt;
        }
        // Copied, because the erase below would leave a reference to it dangling.
        const Mishap mishap = *found;
        if (--found->times <= 0) {
            mishaps.erase(found);
        }
        return mishap;
    }
};

Server::Server(ServerOptions options) {
    // When Parts throws, _parts stays empty and the members built so far are destroyed, which
    // gives up their ports and the database lock before the next attempt. With portMoves = 2 there
    // are at most three attempts, and the third failure is passed on.
    for (int move = 0; !_parts; ++move) {
        try {
            _parts = std::make_unique<Parts>(options);
        } catch (const PortTaken&) {
            if (move >= options.portMoves) {
                throw;
            }
            // A port of 0 stays 0 and goes on meaning any free one. Ports 7000, 7001 and 7002
            // become 7003, 7004 and 7005, so a moved set does not overlap the one before.
            for (uint16_t* port : {&options.contentPort, &options.loginPort, &options.gamePort}) {
                *port += *port == 0 ? 0 : 3;
            }
        }
    }
}

// Defined here, where Parts is a complete type, because unique_ptr needs that to delete it.
Server::~Server() = default;

void Server::Poll() {
    std::vector<Connection*> connections;
    connections.reserve(_parts->clients.size());
    for (Client& client : _parts->clients) {
        connections.push_back(client.connection.get());
    }
    Listener* const listeners[] = {&_parts->login, &_parts->game};
    // The flags of the two listeners come first, in the order of the array, and then those of the
    // connections in list order. The indexes below depend on that.
    const std::vector<bool> waiting = Waiting(listeners, connections);
    if (waiting[0]) {
        _parts->Accept(_parts->login, Session::kLogin);
    }
    if (waiting[1]) {
        _parts->Accept(_parts->game, Session::kGame);
    }
    // Those accepted just now, at the end of the list, were not asked about, and their sockets are read.
    size_t next = std::size(listeners);
    for (Client& client : _parts->clients) {
        _parts->Serve(client, next >= waiting.size() || waiting[next]);
        ++next;
    }
    _parts->clients.remove_if([](const Client& client) { return !client.connection->IsOpen(); });
}

uint16_t Server::ContentPort() const {
    return _parts->content.Port();
}

uint16_t Server::LoginPort() const {
    return _parts->login.Port();
}

uint16_t Server::GamePort() const {
    return _parts->game.Port();
}

const std::string& Server::GameHost() const {
    return _parts->gameHost;
}

std::string Server::ContentAddress() const {
    return _parts->content.Address();
}

bool Server::IsBusy() const {
    return std::ranges::any_of(_parts->clients, [now = _parts->Now()](const Client& client) {
        return client.connection->HasUnread() || (client.connection->HasUnsent() && now >= client.heldUntil);
    });
}

uint64_t Server::BytesReceived() const {
    // Accept appends, so the last client is the newest. Without clients the count is 0.
    return _parts->clients.empty() ? 0 : _parts->clients.back().connection->BytesReceived();
}

uint64_t Server::BytesSent() const {
    return _parts->clients.empty() ? 0 : _parts->clients.back().connection->BytesSent();
}

void Server::Arrange(const Mishap& mishap) {
    _parts->mishaps.push_back(mishap);
}

void Server::Push(const CPacket& packet) {
    // The size is set on a copy, so the caller's packet keeps its header as it was.
    CPacket stamped = packet;
    stamped.setSize();
    PushBytes(stamped.getBuffer());
}

void Server::PushBytes(std::span<const uint8_t> bytes, size_t pauseAfter) {
    for (Client& client : _parts->clients) {
        // Connections that have not logged in are skipped.
        if (client.session.uid) {
            client.connection->SendBytes(bytes, pauseAfter);
        }
    }
}

void Server::Disconnect() {
    // Only the clients go. Arranged mishaps and lastGreeted stay, so EditAccount still finds its
    // account afterwards.
    _parts->clients.clear();
}

void Server::SetTrickling(bool trickling) {
    _parts->trickling = trickling;
    for (Client& client : _parts->clients) {
        client.connection->SetTrickling(trickling);
    }
}

void Server::SetReachable(bool reachable) {
    _parts->login.SetListening(reachable);
    _parts->game.SetListening(reachable);
    if (!reachable) {
        Disconnect();
    }
}

void Server::AdvanceClock(double seconds) {
    // The ends of delays are compared with this shifted time, so advancing past one releases the
    // held answer on the next Poll.
    _parts->clockShift += seconds;
}

void Server::SetStartingAccounts(std::vector<StartingAccount> accounts) {
    _parts->realm.startingAccounts = std::move(accounts);
}

bool Server::EditAccount(const std::function<void(Request&)>& edit) {
    const std::optional<int64_t> uid = _parts->lastGreeted;
    if (uid) {
        _parts->Edit(*uid, edit);
    }
    return uid.has_value();
}

int Server::HandledCount(PacketType request) const {
    return _parts->realm.HandledCount(request);
}

void Server::FailDownloads(std::string pathPart, int times) {
    _parts->content.FailDownloads(std::move(pathPart), times);
}

void Server::SetConfigValue(std::string key, std::string value) {
    _parts->content.SetConfigValue(std::move(key), std::move(value));
}

}  // namespace ff::server
