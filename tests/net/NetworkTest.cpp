/*
 * Plays whole connections between the client's network code and real loopback sockets: connecting,
 * framing, time-outs, resends and the ways back after a lost line. A Peer acts as each server and
 * writes bytes, damaged ones too, while the recording host stands for the dialogs. Play first lets
 * pending connects end and then steps the world, so seconds in these tests are simulated. Most
 * tests begin with EnterGame, which connects, accepts and answers the greeting; requests are then
 * answered by sequence number.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/Io.h"
#include "net/protocol/messages/Chat.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Hero.h"
#include "tests/net/NetFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum Network::ServerStep;

// A port that the test writes raw bytes from. Until it listens, connects are refused.
class Peer {
public:
    Peer() {
        // The port is left at zero, so the system picks a free one, and getsockname reads which.
        // Binding without listening holds the port while connects to it are refused.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }

    ~Peer() {
        HangUp();
        close(_listener);
    }

    void Listen() { listen(_listener, 8); }

    bool Accept() {
        HangUp();
        // The listener does not block, so with nobody waiting this yields -1, the option below
        // fails, and Accept returns false instead of hanging the test.
        _stream = accept(_listener, nullptr, nullptr);
        const int on = 1;
        // Small writes then leave at once, rather than being held back to be joined with later
        // ones.
        return setsockopt(_stream, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
    }

    void Write(std::span<const uint8_t> bytes) { EXPECT_EQ(write(_stream, bytes.data(), bytes.size()), ssize(bytes)); }

    void Write(CPacket packet, int sequenceNumber = 0) {
        // The packet is a copy, so the caller's own keeps its number.
        packet.SetSequenceNumber(sequenceNumber);
        packet.setSize();
        Write(packet.getBuffer());
    }

    // Leaves -1 behind, so a second call, or the destructor's, cannot close a descriptor that has
    // been given out again.
    void HangUp() { close(std::exchange(_stream, -1)); }

    uint16_t port;

private:
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int _stream = -1;
};

class NetworkTest : public NetFixture {
protected:
    NetworkTest() {
        // Each slot leads to the login peer unless a test says otherwise.
        network._connectServerIP.fill("127.0.0.1");
        network._connectServerPort.fill(login.port);
        AddHandler<S2C_Notice>(&owner, [this](const S2C_Notice& notice) { notices.push_back(notice.text); });
    }

    // Lets every connect end before the frame that looks at it.
    void Play(float seconds = 0.1f) {
        // One frame per tenth of a second. Comparing with 0.05 instead of 0 keeps rounding errors
        // from adding a frame: 0.3 gives exactly three.
        for (float left = seconds; left > 0.05f; left -= 0.1f) {
            Service<Io>().Settle(std::chrono::seconds(5));
            world.Step(0.1f);
        }
    }

    void EnterGame() {
        game.Listen();
        // ConnectGameServer needs a known game server; without one it goes to the login server
        // instead.
        network._gameServerInfo = {{._port = game.port}};
        network.ConnectGameServer();
        AcceptGreeting();
    }

    void AcceptGreeting() {
        // One frame completes the connect and sends the greeting, message number 4.
        Play();
        ASSERT_TRUE(game.Accept());
        ASSERT_EQ(network._step, eGameServerConfirmWait);
        ASSERT_EQ(sent.back().first, 4);
        // The reply must bear the greeting's own number. Taking the record here also leaves just
        // the later messages in it for the test.
        game.Write(Encode(S2C_Connect_GameServer{}), TakeSent().back().second);
        // No handler in this fixture advances the step, so the test does it. The frames after it
        // let the reply arrive and waiting requests go out.
        network._step = eGameServerConfirm;
        Play(0.3f);
    }

    Peer login;
    Peer game;
    std::vector<std::string> notices;
};

TEST_F(NetworkTest, OnlyTheLiveSlotFollowsTheRegion) {
    struct Case {
        Network::ConnectServerType slot;
        int region;
        size_t host;
        size_t port;
    };
    login.Listen();
    for (const Case& c :
         {Case{Network::kRealServer, 0, 3, 3}, Case{Network::kRealServer, 1, 2, 2}, Case{Network::kRealServer, 5, 4, 7},
          Case{Network::kRealServer, 10, 2, 2}, Case{Network::kAlphaServer, 5, 1, 1}}) {
        // Every entry first leads to a port that refuses connections, and then just the expected
        // host and port are made right. Reaching the login peer thus proves both indices. Region 5
        // takes host 4 but port 7, and the alpha slot takes entry 1 whatever the region.
        network._connectServerIP.fill("127.0.0.2");
        network._connectServerPort.fill(game.port);
        network._connectServerIP[c.host] = "127.0.0.1";
        network._connectServerPort[c.port] = login.port;
        network._connectServerType = c.slot;
        host->region = c.region;
        network.ConnectLoginServer();
        Play();
        EXPECT_TRUE(login.Accept()) << c.region;
        EXPECT_EQ(network._step, eLoginWait);
    }
}

TEST_F(NetworkTest, DeliversOneWholeMessageAFrameEvenAfterAHangUp) {
    EnterGame();
    const CPacket split = Encode(S2C_Notice{"split"});
    // Eleven bytes are the whole header and a single byte of the body.
    game.Write(split.getBuffer().first(11));
    Play(0.3f);
    EXPECT_THAT(notices, IsEmpty());
    game.Write(split.getBuffer().subspan(11));
    // Both messages are now complete, but a single frame is played, so just the first may be
    // delivered.
    game.Write(Encode(S2C_Notice{"second"}));
    Play();
    EXPECT_THAT(notices, ElementsAre("split"));

    CPacket largest = Encode(S2C_Notice{std::string(32761, 'a')});
    // The extra byte brings the message from 65534 to 65535, the largest size there is. The reader
    // ignores it, and the text arrives whole.
    largest.write(true);
    game.Write(largest);
    Play(1.0f);
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[2].size(), 32761u);

    // Three messages are still on their way when the line closes. They must be delivered before
    // the loss counts.
    for (const char* text : {"x", "y", "z"}) {
        game.Write(Encode(S2C_Notice{text}));
    }
    game.HangUp();
    Play(1.0f);
    EXPECT_EQ(notices.back(), "z");
    EXPECT_FALSE(network.IsConnect());
}

TEST_F(NetworkTest, ASizeBelowTheHeaderClosesTheSocketAndHalfAMessageIsForgotten) {
    // The header is ten bytes, so sizes 0 and 9 can never be right and close the line. 200 may
    // still be completed, so that line stays open.
    for (const uint8_t size : {0, 9, 200}) {
        EnterGame();
        game.Write(std::vector<uint8_t>{size, 0, 84, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Play();
        EXPECT_EQ(network.IsConnect(), size == 200);
    }
    // The last round left 12 of 200 bytes behind. If they outlived the new connection, this notice
    // would be taken for their continuation.
    EnterGame();
    game.Write(Encode(S2C_Notice{"fresh"}));
    Play();
    EXPECT_THAT(notices, ElementsAre("fresh"));
}

TEST_F(NetworkTest, AMessageThatStaysIncompleteClosesTheLine) {
    EnterGame();
    // It says 200 bytes and brings 12; the whole message behind it would be taken for the rest.
    game.Write(std::vector<uint8_t>{200, 0, 84, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    game.Write(Encode(S2C_Notice{"swallowed"}));
    // The limit lies between 19.5 and 20.5 seconds. The second message does not complete the
    // first, as both together are far short of 200 bytes.
    Play(19.5f);
    EXPECT_TRUE(network.IsConnect());
    Play(1.0f);
    EXPECT_FALSE(network.IsConnect());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("incomplete")));

    EnterGame();
    game.Write(Encode(S2C_Notice{"fresh"}));
    Play();
    EXPECT_THAT(notices, ElementsAre("fresh"));
}

// As after a hang-up: the next request offers to connect again at once, rather than wait out its time on no line.
TEST_F(NetworkTest, ALineThatTheClientGaveUpIsOfferedAgainByTheNextRequest) {
    struct Cause {
        std::string_view name;
        uint8_t declaredSize;
        float wait;
    };
    for (const Cause& cause :
         {Cause{"a size below the header", 3, 0.1f}, Cause{"a message that stays incomplete", 200, 21.0f}}) {
        SCOPED_TRACE(cause.name);
        // The host is shared by both rounds, so the dialogs of the first must go.
        host->dialogs.clear();
        EnterGame();
        game.Write(std::vector<uint8_t>{cause.declaredSize, 0, 84, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Play(cause.wait);
        ASSERT_FALSE(network.IsConnect());
        // Both causes may log errors and messages before the request; these are dropped so that
        // what follows stands alone.
        TakeErrors();
        TakeSent();

        SendQueued<C2S_HeroLock>(1);
        EXPECT_THAT(host->dialogs, ElementsAre("ConnectGameServer"));
        EXPECT_FALSE(host->busy) << "the indicator would cover the dialog";
        host->PressOk();
        AcceptGreeting();
        const std::vector<Frame> resent = TakeSent();
        ASSERT_FALSE(resent.empty());
        // The request that found no line was kept, and it goes out behind the new greeting.
        EXPECT_EQ(resent.back().first, 302);
        game.Write(Encode(S2C_HeroLock{}), resent.back().second);
        Play();
        EXPECT_EQ(manager.WaitingCount(), 0u);
    }
}

// A screen that waits under the busy indicator for the answer to a request that went at once: once the line is gone,
// no answer will take the indicator down, and it takes every tap, so only an offer to connect again helps. While a
// queued request waits, its time-out offers to send it again; and with nothing to wait for, the next request offers
// to connect.
TEST_F(NetworkTest, ALineLostUnderTheBusyIndicatorIsOfferedAgainAtOnceWhenNoTimeOutWillCome) {
    struct Case {
        std::string_view name;
        bool isBusy;
        bool isQueued;
        std::vector<std::string> dialogs;
    } cases[] = {
        {"a request at once", true, false, {"ConnectGameServer"}},
        {"nothing", false, false, {}},
        {"a queued request", true, true, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        host->dialogs.clear();
        EnterGame();
        // Set by hand, as a screen would that waits for a request outside the queue.
        host->busy = each.isBusy;
        if (each.isQueued) {
            SendQueued<C2S_HeroLock>(1);
        }
        game.HangUp();
        Play(0.3f);
        EXPECT_FALSE(network.IsConnect());
        EXPECT_EQ(host->dialogs, each.dialogs);
        EXPECT_EQ(host->busy, each.isBusy && each.dialogs.empty()) << "the indicator would cover the dialog";
        // Otherwise the queued request of the last case would go on waiting.
        manager.StopWaitPacket();
    }
}

TEST_F(NetworkTest, PingsEveryThirtySecondsOnceTheScreensAreUp) {
    EnterGame();
    // Forty seconds are longer than one interval, so the silence comes from the missing screens
    // and not from the clock.
    Play(40.0f);
    EXPECT_THAT(sent, IsEmpty());
    network.IsUISceneLoaded = true;
    Play(60.0f);
    // A ping is message 0 and bears sequence number 0, as it does not pass through the queue.
    EXPECT_THAT(TakeSent(), ElementsAre(Frame{0, 0}, Frame{0, 0}));
    network._step = eGameServerConfirmWait;
    Play(60.0f);
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(NetworkTest, FourResendsAreOfferedOnNewConnectionsAndAnyReplyStartsTheCountAgain) {
    EnterGame();
    SendQueued<C2S_HeroLock>(1);
    // The request went out but has no reply, and its time runs out after about twenty seconds.
    Play(20.5f);
    host->PressOk();
    AcceptGreeting();
    EXPECT_THAT(TakeSent(), ElementsAre(Frame{302, 3})) << "the old number, behind the greeting";
    game.Write(Encode(S2C_HeroLock{}), 3);
    Play();
    EXPECT_EQ(manager.WaitingCount(), 0u);

    SendQueued<C2S_HeroLock>(1);
    // One resend was already used above. Four more are offered here, which shows that the reply
    // cleared the count; the next time-out leads to a restart. The peer need not accept, since the
    // system completes connects to a listening port by itself.
    for (int resend = 0; resend < 4; ++resend) {
        Play(20.5f);
        ASSERT_EQ(host->dialogs.back(), "ReTrySendOK");
        host->PressOk();
    }
    Play(20.5f);
    EXPECT_EQ(host->dialogs.back(), "restart");
}

TEST_F(NetworkTest, AfterAFailedSendTheGreetingGoesFirstAndRequestsKeepTheirNumbers) {
    EnterGame();
    game.HangUp();
    Play();
    SendQueued<C2S_HeroLock>(1);
    EXPECT_THAT(host->dialogs, ElementsAre("ConnectGameServer"));
    EXPECT_FALSE(host->busy) << "the indicator would cover the dialog";
    host->PressOk();
    // Queued while the new connection is still being made, so it must wait behind both the
    // greeting and the older request.
    SendQueued<C2S_FriendList>();
    AcceptGreeting();
    game.Write(Encode(S2C_HeroLock{}), 3);
    Play(0.3f);
    // TakeSent inside AcceptGreeting removed the greeting, so what is left shows the old order and
    // the old numbers, 3 and 4.
    EXPECT_THAT(sent, ElementsAre(Frame{302, 3}, Frame{104, 4}));
}

TEST_F(NetworkTest, DuringTheLoginEveryWayBackLeadsToTheLoginServer) {
    login.Listen();
    network.ConnectGameServer();
    EXPECT_EQ(network._step, eLoginServerConnectWait) << "no game server is known yet";
    Play();
    ASSERT_TRUE(login.Accept());
    login.HangUp();
    Play();

    // A game server is known from here on, so the step alone must send the player back to the
    // login server.
    network._gameServerInfo = {{._port = game.port}};
    network._step = eWaitVersionCheck;
    SendQueued<C2S_Connect_LoginServer>();
    Play(20.5f);
    EXPECT_THAT(host->dialogs, ElementsAre("ConnectLoginServer", "ReTrySendOK"));
    host->PressOk();
    EXPECT_EQ(network._step, eLoginServerConnectWait);
}

TEST_F(NetworkTest, AFailedConnectIsTriedThreeTimesAndThenThePlayerIsAsked) {
    network.ConnectLoginServer();
    // The login peer does not listen yet, so each try is refused and logs one error. After three
    // of them the player is still not asked.
    Play(8.5f);
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_TRUE(host->connecting);
    EXPECT_THAT(host->dialogs, IsEmpty());
    Play(30.0f);
    EXPECT_THAT(host->dialogs, ElementsAre("ConnectLoginServer"));
    EXPECT_TRUE(host->stoppedRepeats && !host->connecting);

    host->PressOk();
    Play(1.0f);
    // The peer begins to listen a second after the press, so a repeated try must reach it without
    // another press.
    login.Listen();
    Play(1.5f);
    EXPECT_EQ(network._step, eLoginWait);
    EXPECT_FALSE(host->connecting);
}

TEST_F(NetworkTest, AnUnknownHostIsReportedOnceAndNotTriedAgain) {
    // No name may have an empty label, so the look-up fails without asking a name server.
    network._connectServerIP.fill("no..host");
    network.ConnectLoginServer();
    // Long enough for the repeated tries of a refused connect, none of which may follow here.
    Play(10.0f);
    EXPECT_THAT(host->dialogs, ElementsAre("quit"));
}

TEST_F(NetworkTest, RemembersTheChosenAccount) {
    EXPECT_EQ(network.GetConnectAccountUID(), -1);
    // The number is above 4,294,967,295, so a 32-bit store would lose part of it.
    network.SetConnectAccountUID(5'000'000'000);
    EXPECT_EQ(network.GetConnectAccountUID(), 5'000'000'000);
}

}  // namespace
}  // namespace ff
