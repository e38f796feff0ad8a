// The stand-in content, login and game server, on loopback. It runs on the caller's thread, inside Poll; only the
// content is served from threads of its own. The controls let a test or the scripted player make things go wrong.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "net/protocol/CPacket.h"
#include "server/account/StartingAccount.h"

namespace ff {
class TableSet;
}

namespace ff::server {

class Request;

struct ServerOptions {
    // The built content: the server reads tables/English and serves cdn/.
    std::filesystem::path content;
    // Used instead of the content's tables when set.
    std::shared_ptr<const TableSet> tables;
    // The SQLite file of the accounts. Without one they last only as long as the server.
    std::filesystem::path database;
    // 0 takes any free port.
    uint16_t contentPort = 0;
    uint16_t loginPort = 0;
    uint16_t gamePort = 0;
    // While one of the three is taken, all three move on by 3 and try again, so many times at most.
    int portMoves = 0;
    // Puts the game port on a loopback address of this server's own, so that many can use the same port at once.
    bool ownGameHost = false;
    uint64_t seed = 1;
    // Unix seconds. Without it, the system's clock.
    std::function<double()> clock;
    // What a login id is given when it is first seen.
    std::vector<StartingAccount> startingAccounts{StartingAccount::kNewPlayer};
    // Whether the simulated players speak in the chat by themselves, now and then.
    bool chatter = false;
};

// What goes wrong with the next requests of one type.
struct Mishap {
    enum Kind {
        kDelay,        // Handled at once; the answer, and all that follows it, leaves `seconds` later.
        kDropRequest,  // Never handled.
        kDropReply,    // Handled, but nothing is sent.
        kRefuse,       // Not handled; answered with `result` and zeros (server/Refusal.h).
        kDisconnect,   // Handled; then the connection closes in place of the answer.
        kCutRequest,   // Not handled; the connection closes.
        kCutReply,     // Handled; the connection closes halfway through the answer.
    };

    Kind kind;
    PacketType request;
    int times = 1;
    double seconds = 0.0;
    int16_t result = 0;
    // So many such requests pass unharmed first.
    int after = 0;
};

class Server {
public:
    // Throws PortTaken (server/transport/Listener.h) when a port is taken, and std::runtime_error when the tables or
    // the database cannot be read, or another server uses the database.
    explicit Server(ServerOptions options);
    ~Server();

    // Accepts, answers and pushes whatever is due. Never blocks.
    void Poll();

    uint16_t ContentPort() const;
    uint16_t LoginPort() const;
    uint16_t GamePort() const;
    const std::string& GameHost() const;
    // "http://127.0.0.1:<port>", with no slash at the end.
    std::string ContentAddress() const;

    // Whether bytes are under way here: waiting to be read, or written and not yet taken by the socket.
    // Answers held back by a delay do not count.
    bool IsBusy() const;
    // Of the newest connection, to compare with the client's own counts.
    uint64_t BytesReceived() const;
    uint64_t BytesSent() const;

    // --- Controls

    void Arrange(const Mishap& mishap);
    // To every player who is connected.
    void Push(const CPacket& packet);
    // The same for bytes as they are, which may be part of a message or have a header that lies about its size. With a
    // pause, the first `pauseAfter` bytes leave on one Poll and the rest on a later one, with nothing between them.
    void PushBytes(std::span<const uint8_t> bytes, size_t pauseAfter = 0);
    void Disconnect();
    // Every connection, also those to come, moves one byte at a time each way: one byte a Poll out, and in.
    void SetTrickling(bool trickling);
    // While unreachable it has no connections and refuses new ones. Content is still served.
    void SetReachable(bool reachable);
    void AdvanceClock(double seconds);
    void SetStartingAccounts(std::vector<StartingAccount> accounts);
    // Runs like a handler on the account that was greeted last, and pushes what it changed. False when there is none.
    bool EditAccount(const std::function<void(Request&)>& edit);
    // How many requests of the type have reached their handler; answers from the resend store do not count.
    int HandledCount(PacketType request) const;

    // The next downloads whose path contains `pathPart` get an HTTP error.
    void FailDownloads(std::string pathPart, int times = 1);
    // Replaces a value of the remote configuration.
    void SetConfigValue(std::string key, std::string value);

private:
    class Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace ff::server
