// The login and game servers without their sockets: a request goes in, its changes are committed, and the messages
// to send come out. Every numbered request gets exactly one message with its number, whatever happens.
#pragma once

#include "server/account/StartingAccount.h"
#include "server/game/Request.h"

namespace ff {

struct C2S_Connect_GameServer;
struct C2S_Connect_LoginServer;
struct C2S_UnregistCancel;
struct S2C_Connect_GameServer;
struct S2C_Connect_LoginServer;
struct S2C_UnregistCancel;

}  // namespace ff

namespace ff::server {

// What the server remembers about one connection.
struct Session {
    enum Door { kLogin, kGame };

    Door door = kGame;
    // The account, once the greeting has been accepted.
    std::optional<int64_t> uid;
};

class Realm {
public:
    // A database that is opened for the first time gets the simulated players, as of `now`.
    Realm(std::shared_ptr<const TableSet> tables, const std::filesystem::path& database, uint64_t seed,
          uint16_t gamePort, int64_t now);

    Packets Handle(Session& session, const CPacket& packet, int64_t now);
    // Whatever the passing of time has changed, such as stamina.
    Packets Tick(int64_t uid, int64_t now);
    // Runs `edit` like a handler that nobody asked for. Nothing happens for an unknown account.
    Packets Edit(int64_t uid, int64_t now, const std::function<void(Request&)>& edit);

    int HandledCount(PacketType type) const;

    // What the requests handled since the last call have for other players.
    std::vector<Broadcast> TakeBroadcasts();
    bool Hears(int64_t uid, const Audience& audience);
    // Now and then a simulated player says something in the player's channel or guild. The first line comes a
    // little after the first call for that player.
    Packets Chatter(int64_t uid, int64_t now);

    std::vector<StartingAccount> startingAccounts{StartingAccount::kNewPlayer};

private:
    Packets Route(Session& session, const CPacket& packet, int64_t now);
    Packets HandleForAccount(int64_t uid, const CPacket& packet, int64_t now);
    Packets Run(int64_t uid, const CPacket& packet, int64_t now, const std::function<void(Request&)>& work);
    // The account, and the profile that others see of it.
    void Save(const Account& account);

    // In RealmLogin.cpp.
    S2C_Connect_LoginServer LogIn(const C2S_Connect_LoginServer& login, int64_t now);
    S2C_Connect_GameServer Greet(Session& session, const C2S_Connect_GameServer& greeting);
    S2C_UnregistCancel CancelWithdrawal(const C2S_UnregistCancel& cancel);
    void CreateAccounts(const std::string& loginId, int64_t now);

    std::shared_ptr<const TableSet> _tables;
    Database _database;
    AccountStore _store;
    SharedStore _shared;
    Random _random;
    uint16_t _gamePort;
    std::map<PacketType, int> _handledCounts;
    std::vector<Broadcast> _broadcasts;
    std::vector<Broadcast> _unsentBroadcasts;
    std::map<int64_t, int64_t> _nextChatterAt;
};

}  // namespace ff::server
