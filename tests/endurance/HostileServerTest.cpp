// A server that sends every message the client knows, unasked, with its fields at random and its bytes mangled: cut
// short, flipped, padded, repeated, under a number that a request may be waiting for, and split in two at any byte;
// and that sends headers which lie about the size of what follows. Whatever arrives, the game must not fault or hang,
// and the player must still get back to the main lobby.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/scene/Services.h"
#include "engine/text/Strings.h"
#include "net/Network.h"
#include "net/protocol/Messages.h"
#include "net/protocol/PacketNumbers.h"
#include "server/Server.h"
#include "server/game/Request.h"
#include "tests/endurance/Endurance.h"
#include "tests/endurance/Ledger.h"
#include "tools/drive/Sight.h"

namespace ff::drive {
namespace {

constexpr std::string_view kTexts[] = {
    "", "Robin", "0", "-1", "원숭이 ★", "[ff0000]{0} %s %n \\", "../../settings", "Lv.{0}\n\n\n",
};

// Field values near the edges, where faults live, and now and then anything at all.
class Scrambler {
public:
    explicit Scrambler(Random& dice) : _dice(dice) {}

    template <class T>
    void operator()(const char*, T& field) {
        Fill(field);
    }

    template <class T>
    void operator()(const char*, T& field, size_t) {
        Fill(field);
    }

private:
    template <class T>
    requires std::is_integral_v<T>
    void Fill(T& value) {
        const int roll = _dice.Range(0, 100);
        if (roll < 30) {
            value = 0;
        } else if (roll < 55) {
            value = static_cast<T>(_dice.Range(1, 6));
        } else if (roll < 65) {
            value = static_cast<T>(-1);
        } else if (roll < 72) {
            value = std::numeric_limits<T>::max();
        } else if (roll < 76) {
            value = std::numeric_limits<T>::min();
        } else if (roll < 88) {
            value = static_cast<T>(_dice.Range(1000, 1100));
        } else {
            value = static_cast<T>(_dice.Next());
        }
    }

    void Fill(bool& value) { value = _dice.Range(0, 2) == 1; }

    template <class T>
    requires std::is_enum_v<T>
    void Fill(T& value) {
        std::underlying_type_t<T> number{};
        Fill(number);
        value = static_cast<T>(number);
    }

    void Fill(std::string& text) { text = kTexts[_dice.Range(0, static_cast<int>(std::size(kTexts)))]; }

    template <class T, size_t kCount>
    void Fill(std::array<T, kCount>& values) {
        for (T& value : values) {
            Fill(value);
        }
    }

    template <Record T>
    void Fill(T& record) {
        T::Fields(record, *this);
    }

    template <class T>
    void Fill(std::vector<T>& list) {
        const int roll = _dice.Range(0, 100);
        const int count = roll < 40 ? 0 : roll < 85 ? _dice.Range(1, 6) : _dice.Range(20, 300);
        list.resize(static_cast<size_t>(count));
        for (T& value : list) {
            Fill(value);
        }
    }

    Random& _dice;
};

template <Message M>
CPacket Scrambled(Random& dice) {
    M message;
    M::Fields(message, Scrambler(dice));
    try {
        return Encode(message);
    } catch (const PacketError&) {
        // Lists too long for one message: the same with none.
        return Encode(M{});
    }
}

struct Kind {
    std::string_view name;
    CPacket (*make)(Random&);
};

// Every message of the catalogue; only those from the server are sent.
constexpr Kind kCatalogue[] = {
#define MESSAGE(number, Name, ...) {#Name, &Scrambled<Name>},
#include "net/protocol/catalogue/All.inc"
};

std::vector<Kind> ServerMessages() {
    std::vector<Kind> kinds;
    std::ranges::copy_if(kCatalogue, std::back_inserter(kinds),
                         [](const Kind& kind) { return kind.name.starts_with("S2C_"); });
    return kinds;
}

TEST(HostileServer, SendsEveryKindOfMessageThatTheCatalogueNumbers) {
    std::vector<std::string_view> missing;
    for (int number = 0; number < kPacketTypeCount; ++number) {
        const std::string_view name = PacketName(static_cast<PacketType>(number));
        if (name.starts_with("S2C_") && std::ranges::count(ServerMessages(), name, &Kind::name) == 0) {
            missing.push_back(name);
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

// One of the ways a message can go wrong, with its fields at random.
CPacket Mangle(CPacket packet, Random& dice) {
    const std::span<const uint8_t> frame = packet.getBuffer();
    std::vector<uint8_t> bytes(frame.begin(), frame.end());
    const size_t body = bytes.size() - CPacket::_headerSize;
    switch (dice.Range(0, 4)) {
        case 0:
            break;
        case 1:
            bytes.resize(CPacket::_headerSize + static_cast<size_t>(dice.Range(0, static_cast<int>(body))));
            break;
        case 2:
            for (int flips = dice.Range(1, 5); flips > 0 && body > 0; --flips) {
                bytes[CPacket::_headerSize + static_cast<size_t>(dice.Range(0, static_cast<int>(body)))] ^=
                    static_cast<uint8_t>(dice.Range(1, 256));
            }
            break;
        case 3:
            for (int extra = dice.Range(1, 40); extra > 0; --extra) {
                bytes.push_back(static_cast<uint8_t>(dice.Range(0, 256)));
            }
            break;
    }
    CPacket mangled;
    mangled.SetBuffer(bytes, 0, bytes.size());
    // A number that the queue may be waiting on, now and then.
    mangled.SetSequenceNumber(dice.Range(0, 5) == 0 ? dice.Range(1, 40) : 0);
    mangled.setSize();
    return mangled;
}

std::string Hex(const CPacket& packet) {
    std::string hex;
    for (const uint8_t byte : packet.getBuffer()) {
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

// Split at any byte.
void PushInTwo(Player& player, const CPacket& packet, Random& dice) {
    const std::span<const uint8_t> bytes = packet.getBuffer();
    player.GetServer().PushBytes(bytes, static_cast<size_t>(dice.Range(1, static_cast<int>(bytes.size()))));
}

struct Place {
    std::string_view name;
    // How to get there, and how to tell that the player is still there.
    std::string_view way;
    std::string_view sign;
};

const Place kPlaces[] = {
    {"Lobby", "home", "Button_Battle"},
    {"Battle", "home\nbattle adventure 3\nuntil shown BattleUI", "BattleUI"},
};

class HostileServer : public testing::TestWithParam<Place> {};

TEST_P(HostileServer, SendsEveryMessageMangledWithoutAFaultOrAHang) {
    const Place& place = GetParam();
    Player player({.seed = Seed()});
    Random dice(Seed());
    Play(player, "server account veteran\nlogin");
    std::string last = "nothing";
    try {
        for (int round = 0; round < Rounds(); ++round) {
            for (const Kind& kind : ServerMessages()) {
                if (!IsShown(place.sign)) {
                    Play(player, place.way);
                }
                const CPacket packet = Mangle(kind.make(dice), dice);
                const int times = dice.Range(0, 4) == 0 ? dice.Range(2, 4) : 1;
                last = fmt::format("{} of {} {}", times, kind.name, Hex(packet));
                for (int time = 0; time < times; ++time) {
                    PushInTwo(player, packet, dice);
                }
                player.Wait(dice.Range(0.05f, 0.5f));
            }
        }
    } catch (const std::exception& error) {
        FAIL() << error.what() << "\nafter " << last;
    }
    Play(player, "home");
    player.Finish();
}

// What the mangled messages once found, played out by hand.
TEST(HostileServer, AnswersThatNobodyAskedForLeaveAWayHome) {
    Player player({.seed = Seed()});
    Play(player, "login veteran");
    server::Server& server = player.GetServer();

    server.Push(Encode(S2C_ArenaBattleInfo{.enemyLevel = 3, .enemyName = "Rival"}));
    Play(player, "wait 3\nexpect not shown BattleUI\nhome");

    S2C_Connect_LoginServer login{.loginAccountInfo = {{"Robin", 1, 1}, {"Wren", 2, 1}}};
    server.Push(Encode(login));
    Play(player, "wait 1\nhome");

    // A boss's outcome that the server turns down, here for want of an open battle, gets nothing but a ping.
    Play(player, "battle worldboss\nuntil shown BattleUI\nwait 3");
    player.GetServer().EditAccount([](server::Request& request) { request.account.battle = {}; });
    Play(player, "back\ntap MessageBoxUI/_okButton\nuntil received S2C_Ping\nback\ntap MessageBoxUI/_okButton\nhome");
    player.Finish();
}

std::vector<uint8_t> BytesOf(const CPacket& packet) {
    const std::span<const uint8_t> bytes = packet.getBuffer();
    return {bytes.begin(), bytes.end()};
}

// Sizes for a header that says something else than the length of what follows it: less than a header, a byte more
// than was sent, far more, and the largest there is.
std::vector<uint16_t> Lies(size_t sent) {
    std::vector<uint16_t> lies(CPacket::_headerSize);
    std::iota(lies.begin(), lies.end(), uint16_t{0});
    for (const size_t size : {sent + 1, sent + 500, kMaxPacketBytes}) {
        lies.push_back(static_cast<uint16_t>(size));
    }
    return lies;
}

// Opens the mailbox, which asks the server for the mail.
constexpr std::string_view kRoundTrip =
    "tap _mailBoxButton\nuntil received S2C_GetPresentList\nuntil reachable Button_ReceiveAll\nhome";

// The line can no longer be trusted: the game gives it up, and the next request goes out on a new one, answered once.
TEST(HostileServer, AHeaderThatLiesAboutItsSizeCostsTheLineAndNothingElse) {
    Player player({.seed = Seed()});
    Play(player, "login veteran\nhome");
    server::Server& server = player.GetServer();
    const Ledger before = ReadLedger(player);
    std::vector<uint8_t> message = BytesOf(Encode(S2C_Chat{.nickName = "Robin", .charString = "Hello"}));
    for (const uint16_t lie : Lies(message.size())) {
        SCOPED_TRACE(fmt::format("a header that says {} bytes of the {} sent", lie, message.size()));
        const int greetings = server.HandledCount(C2S_Connect_GameServer::kType);
        const int asked = server.HandledCount(C2S_GetPresentList::kType);
        wire::ToImage(lie, message.data());
        server.PushBytes(message);
        player.Wait(0.5f);
        PlayThroughOffers(player, kRoundTrip);
        EXPECT_EQ(server.HandledCount(C2S_Connect_GameServer::kType), greetings + 1);
        // The mailbox asks once, and so does the lobby on the way home.
        EXPECT_EQ(server.HandledCount(C2S_GetPresentList::kType), asked + 2);
        EXPECT_EQ(ReadLedger(player), before);
    }
    player.Finish();
}

TEST(HostileServer, AMessageSplitAtAnyByteArrivesWholeAndOnce) {
    Player player({.seed = Seed()});
    Play(player, "login veteran\nhome");
    server::Server& server = player.GetServer();
    std::vector<std::vector<uint8_t>> arrived;
    Connections connections;
    Service<NetworkTraffic>().received.Connect(connections, [&arrived](const CPacket& packet) {
        if (packet.getType() == S2C_Chat::kType) {
            arrived.push_back(BytesOf(packet));
        }
    });
    const std::vector<uint8_t> message = BytesOf(Encode(S2C_Chat{.nickName = "Robin", .charString = "원숭이 ★"}));
    const int greetings = server.HandledCount(C2S_Connect_GameServer::kType);
    for (size_t split = 1; split < message.size(); ++split) {
        SCOPED_TRACE(fmt::format("split after byte {} of {}", split, message.size()));
        arrived.clear();
        server.PushBytes(message, split);
        player.Step();
        EXPECT_THAT(arrived, testing::IsEmpty());
        player.Wait(0.1f);
        EXPECT_THAT(arrived, testing::ElementsAre(message));
    }
    EXPECT_EQ(server.HandledCount(C2S_Connect_GameServer::kType), greetings);
    EXPECT_TRUE(Network::Instance->IsConnect());
    player.Finish();
}

INSTANTIATE_TEST_SUITE_P(InEveryPlace, HostileServer, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<Place>& place) { return std::string(place.param.name); });

}  // namespace
}  // namespace ff::drive
