// The server over real sockets, with its controls.
#include "server/Server.h"

#include <httplib.h>

#include "engine/base/Files.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Advert.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Chat.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Reward.h"
#include "server/transport/ContentServer.h"
#include "server/transport/Listener.h"
#include "tests/server/RealmTest.h"
#include "tests/support/server/WireClient.h"

namespace ff::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A client that polls the server itself, and checks that each message it takes is whole.
class Wire : public WireClient {
public:
    Wire(Server& server, uint16_t port) : WireClient(server, port, &ExpectWhole) {}
};

class ServerTest : public testing::Test {
protected:
    // The login uses a connection of its own and goes out as number 2, the greeting in Enter as
    // number 3. Tests therefore number their own requests from 4.
    ServerTest() { account = LogIn("guest"); }

    S2C_Connect_LoginServer LogIn(const std::string& loginId) {
        Wire login(server, server.LoginPort());
        login.Send(C2S_Connect_LoginServer{.version = ServerVersion::kNetProtocolVersion, .id = loginId}, 2);
        return Decode<S2C_Connect_LoginServer>(login.last);
    }

    std::unique_ptr<Wire> Enter() { return Enter(account); }

    // The game port and the uid come from the login's reply. Entering again with the same reply is
    // a reconnection, not a new login, which matters for the kept replies.
    std::unique_ptr<Wire> Enter(const S2C_Connect_LoginServer& who) {
        auto game = std::make_unique<Wire>(server, who.serverInfo.at(0)._port);
        const int64_t uid = who.loginAccountInfo.at(0)._uid;
        game->Send(C2S_Connect_GameServer{ServerVersion::kNetProtocolVersion, who.id, uid}, 3);
        return game;
    }

    // The server must be declared before the HTTP client, which asks it for its address while
    // being constructed. The clock function returns a fixed time, so time passes through
    // AdvanceClock.
    Server server{{.content = ContentFolder(), .tables = BuiltTables(), .clock = [] { return 1767614400.0; }}};
    httplib::Client http{server.ContentAddress()};
    S2C_Connect_LoginServer account;
};

TEST_F(ServerTest, ARequestCutOffFromItsReplyIsAppliedOnce) {
    auto game = Enter();
    // The request is carried out, but the line closes before the reply. The player then returns
    // with the old login and sends number 4 again. The kept reply says success, and the count of 1
    // shows that the coupon was not run twice. A fresh login would have lost that reply.
    server.Arrange({Mishap::kDisconnect, C2S_Coupon::kType});
    EXPECT_THAT(game->Send(C2S_Coupon{"FIVEFOLD"}, 4), IsEmpty());
    EXPECT_FALSE(game->isOpen);

    // While the server is out of reach a new connection does not stay open.
    server.SetReachable(false);
    EXPECT_FALSE(Wire(server, server.GamePort()).isOpen);
    server.SetReachable(true);
    game = Enter();
    EXPECT_THAT(game->Send(C2S_Coupon{"FIVEFOLD"}, 4), ElementsAre(125));
    EXPECT_EQ(Decode<S2C_Coupon>(game->last).result, eCouponSuccess);
    EXPECT_EQ(server.HandledCount(C2S_Coupon::kType), 1);
}

TEST_F(ServerTest, ALineCanBeCutBeforeTheNthRequestOrHalfwayThroughItsAnswer) {
    const auto game = Enter();
    // `after` = 1 lets one request through and strikes the second. That one is cut on its way in,
    // so the handler has run once.
    server.Arrange({.kind = Mishap::kCutRequest, .request = C2S_TowerkeyInfo::kType, .after = 1});
    EXPECT_THAT(game->Send(C2S_TowerkeyInfo{}, 4), ElementsAre(176));
    EXPECT_THAT(game->Send(C2S_TowerkeyInfo{}, 5), IsEmpty());
    EXPECT_FALSE(game->isOpen);
    EXPECT_EQ(server.HandledCount(C2S_TowerkeyInfo::kType), 1);

    const auto again = Enter();
    // Here the cut falls in the answer: the client gets no whole message, yet the handler has run,
    // and the count rises to 2.
    server.Arrange({Mishap::kCutReply, C2S_TowerkeyInfo::kType});
    EXPECT_THAT(again->Send(C2S_TowerkeyInfo{}, 5), IsEmpty());
    EXPECT_FALSE(again->isOpen);
    EXPECT_EQ(server.HandledCount(C2S_TowerkeyInfo::kType), 2);
}

TEST_F(ServerTest, ATricklingLineStillCarriesWholeMessages) {
    server.SetTrickling(true);
    Wire game(server, account.serverInfo.at(0)._port);
    const int64_t uid = account.loginAccountInfo.at(0)._uid;
    std::vector<int> arrived = game.Send(C2S_Connect_GameServer{ServerVersion::kNetProtocolVersion, "guest", uid}, 3);
    EXPECT_THAT(arrived, IsEmpty());
    // The reply comes in small pieces, so the first read finds no whole message. The loop polls
    // until one is complete, and its bound keeps a lost reply from hanging the test.
    for (int round = 0; round < 100 && arrived.empty(); ++round) {
        arrived = game.Receive();
    }
    EXPECT_THAT(arrived, ElementsAre(5));
}

TEST_F(ServerTest, ARefusalIsTheWholeReplyWithZerosButForTheResult) {
    const auto game = Enter();
    struct {
        CPacket request;
        PacketType reply;
        int16_t result;
    } refusals[] = {
        {Encode(C2S_BattleStart{eBattle_Mission, 3}), S2C_BattleStart::kType, kBattleStart_NotEnoughPP},
        {Encode(C2S_GetPresent{77}), S2C_GetPresent::kType, 2},
        {Encode(C2S_HalloweenBoxOpen{}), S2C_HalloweenBoxOpen::kType, kHalloweenBoxOpenResult_NotEnoughBox},
    };
    int32_t sequenceNumber = 4;
    for (auto& [request, reply, result] : refusals) {
        server.Arrange({.kind = Mishap::kRefuse, .request = request.getType(), .result = result});
        request.SetSequenceNumber(++sequenceNumber);
        EXPECT_THAT(game->SendBytes(request.getBuffer()), ElementsAre(static_cast<int>(reply)));
        EXPECT_EQ(game->last.GetSequenceNumber(), sequenceNumber);
        // The result is the first field of each of these replies, right after the header. It is
        // copied out because the bytes need not be aligned for an int16_t. All that follows must
        // be zero.
        const std::span<const uint8_t> body = game->last.getBuffer().subspan(CPacket::_headerSize);
        int16_t firstField = 0;
        std::memcpy(&firstField, body.data(), sizeof firstField);
        EXPECT_EQ(firstField, result);
        EXPECT_TRUE(std::ranges::all_of(body.subspan(sizeof firstField), [](uint8_t byte) { return byte == 0; }));
    }
}

TEST_F(ServerTest, MishapsStrikeInTurnAndDelaysFollowTheClock) {
    const auto game = Enter();
    // Mishaps for the same request wait in a queue: the drop takes the first two coupons, the
    // refusal the third and the delay the fourth. None of the first three reaches the handler, so
    // number 4 can be sent three times without a kept reply getting in the way.
    server.Arrange({Mishap::kDropRequest, C2S_Coupon::kType, 2});
    server.Arrange({.kind = Mishap::kRefuse, .request = C2S_Coupon::kType, .result = 5});
    server.Arrange({.kind = Mishap::kDelay, .request = C2S_Coupon::kType, .seconds = 3.0});
    EXPECT_THAT(game->Send(C2S_Coupon{}, 4), IsEmpty());
    EXPECT_THAT(game->Send(C2S_Coupon{}, 4), IsEmpty());
    EXPECT_THAT(game->Send(C2S_Coupon{}, 4), ElementsAre(125));
    EXPECT_EQ(Decode<S2C_Coupon>(game->last).result, 5);
    EXPECT_EQ(game->last.GetSequenceNumber(), 4);
    EXPECT_EQ(server.HandledCount(C2S_Coupon::kType), 0);

    EXPECT_THAT(game->Send(C2S_Coupon{}, 5), IsEmpty());
    // A delayed answer does not make the server busy until its time has come. Waiting for the
    // server to fall idle therefore does not wait for the delay.
    EXPECT_FALSE(server.IsBusy());
    server.AdvanceClock(3.0);
    EXPECT_TRUE(server.IsBusy());
    EXPECT_THAT(game->Receive(), ElementsAre(125));
}

TEST_F(ServerTest, PushesRechargedStaminaAndAdvertRewards) {
    const auto game = Enter();
    game->Send(C2S_UserInfo{});
    server.EditAccount([](Request& request) { request.account.energy.pp.count = 0; });
    // Takes the message that the edit itself causes, so that the next one can only come from the
    // recharge.
    game->Receive();
    // 300 seconds bring exactly one point of stamina, which the server sends without being asked.
    server.AdvanceClock(300.0);
    EXPECT_THAT(game->Receive(), ElementsAre(31));
    EXPECT_EQ(Decode<S2C_UserInfo>(game->last).userInfo._pp, 1);

    EXPECT_THAT(game->Send(C2S_ShowVideoAd{}, 4), ElementsAre(31, 347)) << "a video pays as it starts";
    EXPECT_EQ(game->last.GetSequenceNumber(), 4);
    EXPECT_EQ(http.Get("/advert/reward?user=1")->status, 404) << "the content host is a plain file server";
}

TEST_F(ServerTest, ClosesAReplacedOrGarbledConnection) {
    const auto first = Enter();
    // The same account enters a second time. The older line is told so with message 8 and then
    // closed, and the newer one stays.
    const auto second = Enter();
    EXPECT_THAT(first->Receive(), ElementsAre(8));
    EXPECT_FALSE(first->isOpen);
    // Ten zero bytes do not make a valid packet, and the server closes the line rather than look
    // for the next one.
    second->SendBytes(std::vector<uint8_t>(10, 0));
    EXPECT_FALSE(second->isOpen);
}

TEST_F(ServerTest, AClientWithMuchToAskTakesItsTurnWithTheOthers) {
    const auto busy = Enter();
    const auto other = Enter(LogIn("other"));
    constexpr int kRequests = 400;
    std::vector<uint8_t> requests;
    // Each request has its own number. With repeated numbers some would be answered from the kept
    // replies and the handled count would not reach 400.
    for (int number = 4; number < 4 + kRequests; ++number) {
        CPacket packet = Encode(C2S_TowerkeyInfo{});
        packet.SetSequenceNumber(number);
        packet.setSize();
        requests.insert(requests.end(), packet.getBuffer().begin(), packet.getBuffer().end());
    }
    // All requests go out in one piece, so the server has the whole pile before the other client
    // asks.
    busy->SendBytes(requests);
    const int handledBefore = server.HandledCount(C2S_TowerkeyInfo::kType);
    EXPECT_THAT(other->Send(C2S_Coupon{}, 4), ElementsAre(125));
    EXPECT_LT(server.HandledCount(C2S_TowerkeyInfo::kType), kRequests) << "the other was answered first";
    EXPECT_GT(server.HandledCount(C2S_TowerkeyInfo::kType), handledBefore) << "and the busy one was not forgotten";
    // The rest is worked off by polling, and none of the 400 may be lost for having had to wait.
    while (server.IsBusy()) {
        server.Poll();
    }
    EXPECT_EQ(server.HandledCount(C2S_TowerkeyInfo::kType), kRequests);
}

TEST_F(ServerTest, AClientThatStopsReadingIsCutOff) {
    // A listener apart from the server's own gives the test both ends of a line. Port 0 lets the
    // system choose a free one.
    Listener listener(0);
    Wire peer(server, listener.Port());
    std::unique_ptr<Connection> connection;
    while (!connection) {
        connection = listener.Accept();
    }
    const CPacket large = Encode(S2C_Notice{std::string(32000, 'a')});
    // The peer never reads, so the system's buffers fill up first and then the connection's own. A
    // thousand messages of 32,000 characters are about 32 MB, far beyond the 4 MiB that may stay
    // unsent, so the connection must close before the loop runs out.
    for (int sent = 0; sent < 1000 && connection->IsOpen(); ++sent) {
        connection->Send({large});
        connection->Flush();
    }
    EXPECT_FALSE(connection->IsOpen());
    EXPECT_LE(connection->UnsentBytes(), 4u << 20);
}

TEST_F(ServerTest, SlowContentClientsAreCutOffAndKeepNobodyWaiting) {
    std::vector<std::unique_ptr<Wire>> slow;
    for (int count = 0; count < 4; ++count) {
        slow.push_back(std::make_unique<Wire>(server, server.ContentPort()));
        // The header lacks its closing empty line, so the server is left waiting for the rest.
        // Four such clients must not keep the proper download below from its answer within a
        // second.
        slow.back()->SendRaw(std::string_view("GET /bundles/1.0.0/AndroidBundleTable.zip HTTP/1.1\r\n"));
    }
    http.set_read_timeout(1);
    const httplib::Result answer = http.Get("/bundles/1.0.0/AndroidBundleTable.zip");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);

    Wire poster(server, server.ContentPort());
    // Only the header is sent. The announced length of 200,000,000 bytes is enough for the 413,
    // before any of the body arrives.
    poster.SendRaw("POST /bundles/1.0.0/AndroidBundleTable.zip HTTP/1.1\r\nContent-Length: 200000000\r\n\r\n");
    EXPECT_THAT(poster.ReadUntilHangUp(std::chrono::seconds(4)).value_or(""), testing::StartsWith("HTTP/1.1 413"));
    EXPECT_TRUE(slow.front()->ReadUntilHangUp(std::chrono::seconds(4))) << "it was waited for long enough";
}

TEST_F(ServerTest, ServesOnlyTheContentAndPointsTheConfigurationAtItself) {
    const std::string path = "/CDN/Real/AndroidConfig.json";
    server.SetConfigValue("serveruse", "0");
    // The failure strikes one download whose path contains the word. The next request for the same
    // file succeeds.
    server.FailDownloads("Config");
    EXPECT_EQ(http.Get(path)->status, 503);
    const std::string config = http.Get(path)->body;
    EXPECT_THAT(config, HasSubstr(server.ContentAddress() + "/bundles/"));
    EXPECT_THAT(config, HasSubstr(R"("serveruse":"0")"));

    EXPECT_EQ(http.Get("/bundles/1.0.0/AndroidBundleTable.zip")->status, 200);
    // A path that climbs out of the content folder is answered as not found.
    EXPECT_EQ(http.Get("/../tables/English/HeroTable.xml")->status, 404);
    // Without permission to move on, a second server fails on a content port that is in use.
    EXPECT_THROW(Server({.tables = BuiltTables(), .contentPort = server.ContentPort()}), std::runtime_error);
}

TEST(ContentServer, PointsEveryAddressOfTheConfigurationAtItselfWhateverTheFileSays) {
    const TemporaryFolder folder;
    ReplaceFile(folder.Path() / "CDN/Real/AndroidConfig.json", R"({"notice": [{
        "bundleAosUrl": "https://cdn.example.com:8443/bundles/",
        "pngUrl": "http://192.168.1.9",
        "marketUrl": "http://127.0.0.1:8780/store.html",
        "noticeEng": "See http://example.com for news",
        "port": 8781}]})");
    const ContentServer content(folder.Path(), 0);
    httplib::Client http(content.Address());
    const auto notice = nlohmann::json::parse(http.Get("/CDN/Real/AndroidConfig.json")->body).at("notice").at(0);
    // Scheme, host and port are replaced while the path stays, with or without a closing slash. A
    // text that merely contains an address and a plain number are left alone.
    EXPECT_EQ(notice["bundleAosUrl"], content.Address() + "/bundles/");
    EXPECT_EQ(notice["pngUrl"], content.Address());
    EXPECT_EQ(notice["marketUrl"], content.Address() + "/store.html");
    EXPECT_EQ(notice["noticeEng"], "See http://example.com for news") << "only whole addresses move";
    EXPECT_EQ(notice["port"], 8781);
}

TEST(ServerPorts, WhereOneIsTakenAllThreeMoveOnTogether) {
    // Other programs may take the ports after the held one meanwhile: then try from another.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Listener holder(0);
        const uint16_t taken = holder.Port();
        const ServerOptions options{.tables = BuiltTables(),
                                    .contentPort = taken,
                                    .loginPort = static_cast<uint16_t>(taken + 1),
                                    .gamePort = static_cast<uint16_t>(taken + 2)};
        // Without moves the held content port stops the whole start.
        EXPECT_THROW(Server{options}, PortTaken);

        ServerOptions movable = options;
        // One move shifts all three ports by three, although just the first was held: with 50000
        // taken they become 50003, 50004 and 50005.
        movable.portMoves = 1;
        std::optional<Server> server;
        try {
            server.emplace(movable);
        } catch (const PortTaken&) {
            // The next three were not free either. Another held port is tried, up to twenty times.
            continue;
        }
        EXPECT_EQ(server->ContentPort(), taken + 3);
        EXPECT_EQ(server->LoginPort(), taken + 4);
        EXPECT_EQ(server->GamePort(), taken + 5);
        return;
    }
    FAIL() << "no three free ports followed a held one";
}

TEST(ServerDatabase, ASecondServerStaysOffADatabaseInUse) {
    const TemporaryFolder folder;
    const ServerOptions options{.tables = BuiltTables(), .database = folder.Path() / "accounts.sqlite"};
    {
        // The first server lives to the end of this block and holds the database until then. The
        // last line starts another on the same file to show that the hold ends with it.
        const Server first(options);
        EXPECT_THAT([&] { Server{options}; },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("another fivefold-server uses")));
    }
    EXPECT_NO_THROW(Server{options});
}

TEST_F(ServerTest, ALineReachesTheOthersInItsChannelAndNobodyElse) {
    const auto speaker = Enter();
    // Each client needs a login of its own, because a second entry with the same account would
    // close the first.
    const auto listener = Enter(LogIn("listener"));
    const auto elsewhere = Enter(LogIn("elsewhere"));
    EXPECT_THAT(elsewhere->Send(C2S_JoinChattingChannel{6}, 0), testing::Contains(10));

    // The speaker gets the line back as well, as the same message 12 that the others in the
    // channel receive. The client that moved to channel 6 gets nothing.
    EXPECT_THAT(speaker->Send(C2S_Chat{"hello all"}, 0), ElementsAre(12));
    EXPECT_THAT(listener->Receive(), ElementsAre(12));
    EXPECT_EQ(Decode<S2C_Chat>(listener->last).charString, "hello all");
    EXPECT_THAT(elsewhere->Receive(), IsEmpty());
}

}  // namespace
}  // namespace ff::server
