// Which sockets the server's poll reads: only those with something waiting, so that a missed one would leave a connect
// unaccepted or a request, or a peer's hang-up, unseen.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "server/transport/Listener.h"

namespace ff::server {
namespace {

using testing::ElementsAre;

// A bare socket to a port, closed when it goes.
class Peer {
public:
    explicit Peer(uint16_t port) {
        // Port and address go into the structure in network byte order, hence htons and htonl.
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        _connected = connect(_stream, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    // A copy would share the descriptor, and both would close it.
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { HangUp(); }

    bool IsConnected() const { return _connected; }
    // Without MSG_NOSIGNAL, writing to a stream that the other side has closed would raise SIGPIPE
    // and end the whole test run.
    void Send(std::string_view bytes) { send(_stream, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void HangUp() {
        if (_stream >= 0) {
            // The descriptor is set to -1 as it is closed, so the destructor does nothing after an
            // explicit HangUp. A second close could hit a descriptor that has since been given the
            // same number.
            close(std::exchange(_stream, -1));
        }
    }

private:
    int _stream = socket(AF_INET, SOCK_STREAM, 0);
    bool _connected = false;
};

// Loopback delivers at once, but not within the call that sends.
std::vector<bool> WaitingSoon(std::span<Listener* const> listeners, std::span<Connection* const> connections,
                              size_t expectedTrue) {
    std::vector<bool> waiting;
    for (int attempt = 0; attempt < 200; ++attempt) {
        waiting = Waiting(listeners, connections);
        // Stops as soon as enough are waiting, and otherwise after 200 tries of 5 ms, about a
        // second. The last answer is returned either way, so the caller's matcher reports what was
        // missing.
        if (static_cast<size_t>(std::ranges::count(waiting, true)) >= expectedTrue) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return waiting;
}

std::unique_ptr<Connection> AcceptSoon(Listener& listener) {
    std::unique_ptr<Connection> connection;
    for (int attempt = 0; attempt < 200 && !connection; ++attempt) {
        connection = listener.Accept();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return connection;
}

TEST(WaitingTest, OnlyTheListenerWithAConnectWaitingIsReported) {
    // Port 0 lets the system pick a free port, which Port() then tells the peer.
    Listener login(0);
    Listener game(0);
    Listener* const listeners[] = {&login, &game};
    EXPECT_THAT(Waiting(listeners, {}), ElementsAre(false, false));

    const Peer peer(game.Port());
    // The system completes a connect while it is still queued, so the peer is connected before
    // anyone accepts it.
    ASSERT_TRUE(peer.IsConnected());
    EXPECT_THAT(WaitingSoon(listeners, {}, 1), ElementsAre(false, true));
    ASSERT_TRUE(AcceptSoon(game));
    EXPECT_THAT(Waiting(listeners, {}), ElementsAre(false, false)) << "once taken, the connect is no longer waiting";
}

TEST(WaitingTest, AConnectionIsReportedForBytesAndForAHangUpButNotWhenQuiet) {
    Listener listener(0);
    Peer talker(listener.Port());
    Peer quiet(listener.Port());
    // Connects are accepted in the order they arrived, so first belongs to talker and second to
    // quiet. The expectations below rely on this.
    std::unique_ptr<Connection> first = AcceptSoon(listener);
    std::unique_ptr<Connection> second = AcceptSoon(listener);
    ASSERT_TRUE(talker.IsConnected() && quiet.IsConnected() && first && second);
    Connection* const connections[] = {first.get(), second.get()};
    EXPECT_THAT(Waiting({}, connections), ElementsAre(false, false));

    talker.Send("abc");
    EXPECT_THAT(WaitingSoon({}, connections, 1), ElementsAre(true, false));
    first->Receive();
    EXPECT_THAT(Waiting({}, connections), ElementsAre(false, false)) << "what was read is no longer waiting";

    quiet.HangUp();
    // A hang-up has to count as something waiting, since it is by reading that the server learns
    // of the end.
    EXPECT_THAT(WaitingSoon({}, connections, 1), ElementsAre(false, true));
    EXPECT_FALSE(second->Receive());
    EXPECT_FALSE(second->IsOpen()) << "the end of the stream, once read, closes it";
    // The closed connection keeps its place in the answer as false, so the positions still match
    // those of the list passed in.
    EXPECT_THAT(Waiting({}, connections), ElementsAre(false, false)) << "a closed connection is passed over";
}

}  // namespace
}  // namespace ff::server
