// Client and server share the catalogue, so these compare with literal bytes rather than with a round trip.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "net/protocol/PacketHelper.h"

namespace ff {
namespace {

using testing::ElementsAre;

// Leaves out the ten header bytes unless told otherwise, so the expected strings show the body
// alone.
std::string Hex(const CPacket& packet, size_t from = CPacket::_headerSize) {
    return fmt::format("{:02X}", fmt::join(packet.getBuffer().subspan(from), " "));
}

// A received message with this body. "00*12" repeats a byte.
CPacket Body(const std::string& hex) {
    // The header stays zero, and the text fills in what follows it.
    std::vector<uint8_t> bytes(CPacket::_headerSize);
    std::istringstream words(hex);
    for (std::string word; words >> word;) {
        // In "00*12" the count begins at index 3, after the two digits and the star.
        const size_t count = word.size() > 2 ? std::stoul(word.substr(3)) : 1;
        bytes.insert(bytes.end(), count, static_cast<uint8_t>(std::stoi(word.substr(0, 2), nullptr, 16)));
    }
    CPacket packet;
    packet.SetBuffer(bytes, 0, bytes.size());
    return packet;
}

TEST(Codec, WritesTheHeader) {
    // An empty message is its header alone, so the size, which counts the header, is 0A.
    EXPECT_EQ(Hex(Encode(C2S_Ping{}), 0), "0A 00 00 00 00 00 00 00 00 00");

    CPacket lock;
    PacketHelper::C2S_HeroLock_Send(lock, 7);
    lock.SetSequenceNumber(5);
    lock.setSize();
    // Low bytes come first: size 12 is 0C 00, and message number 302 is 2E 01. Sequence number 5
    // follows, and the slot 7 is the two-byte body.
    EXPECT_EQ(Hex(lock, 0), "0C 00 2E 01 05 00 00 00 00 00 07 00");
    EXPECT_EQ(lock.getType(), PacketType::protocol_C2S_HeroLock_Recv);
}

TEST(Codec, WritesEachKindOfField) {
    // Texts are UTF-16 behind a length in bytes, so one Hangul syllable and one emoji make 2 + 4 =
    // 6. Lists carry a count and a record size, and an empty list still states its size: 00 00 02
    // 00. A single record has only its size in front, 0E for 14 bytes. A fixed text of ten units
    // keeps its last one for the closing zero, so after nine letters the two-unit emoji is dropped
    // whole.
    const std::pair<CPacket, const char*> cases[] = {
        {Encode(C2S_Connect_GameServer{.version = 26475, .id = "G1", .uid = 5}),
         "6B 67 00 00 04 00 47 00 31 00 05 00 00 00 00 00 00 00 00 00"},
        {Encode(C2S_Chat{"가😀"}), "06 00 00 AC 3D D8 00 DE"},
        {Encode(C2S_SellCard{{3, 9}}), "02 00 02 00 03 00 09 00"},
        {Encode(C2S_StepClear{.battleType = 3, .key = 0x0102, .missionUID = -1}),
         "03 02 01 00 00 00 00 00 00 FF FF 00 00 02 00"},
        {Encode(C2S_GuildCreate{.guildMark = 200, .guildName = "a", .joinCheck = true}), "C8 02 00 61 00 00 00 01"},
        {Encode(C2S_ItemSynthesize{.destSlot = 1, .srcSlot = 2}), "01 00 02 00"},
        {Encode(S2C_GuildBossInfo{.info = {.rank = -1, .hp = 2, .waitTime = 3, .state = kGuildBossState_Dead}}),
         "00 00 0E 00 FF FF FF FF 02 00 00 00 03 00 00 00 02 00"},
        // The tenth unit would be half of the emoji.
        {Encode(S2C_DMListInfo{{{.dmIndex = 1, .name = "aaaaaaaaa😀"}}}),
         "01 00 18 00 01 00 00 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 00 00"},
    };
    for (const auto& [packet, bytes] : cases) {
        EXPECT_EQ(Hex(packet), bytes) << PacketName(packet.getType());
    }
}

TEST(Codec, TheHelpersPassListsAsBuffers) {
    PacketBuffer slots;
    slots.SetDataSize(2);
    // With records of two bytes, the third byte is no whole record. The count goes out as 1 and EE
    // is left behind.
    slots.AddBuffer(std::vector<uint8_t>{3, 0, 0xEE});
    CPacket request;
    PacketHelper::C2S_HeroAwake_Send(request, 1, slots);
    EXPECT_EQ(Hex(request), "01 00 01 00 02 00 03 00");

    CPacket reply = Body("02 00 04 00 E9 03 00 00 F3 03 00 00");
    PacketBuffer heroes;
    PacketHelper::S2C_GetCards_Recv(reply, heroes);
    int32_t second = 0;
    heroes.GetDataStruct(1, second);
    // Record 1 starts four bytes into the data: F3 03 is 0x03F3, or 1011.
    EXPECT_EQ(second, 1011);
    EXPECT_THROW(heroes.GetDataStruct(-1, second), PacketError);
}

TEST(Codec, ReadsAHeroFromItsOffsets) {
    // The record size 39 is 57 bytes, which the fields fill without padding: 12 up to the enchant,
    // five item numbers of 8, then 1 + 2 + 1 + 1. The lock byte is 2 to show that any value but
    // zero reads as true.
    const auto box = Decode<S2C_CardInvenInfo>(Body(
        "14 00 01 00 39 00  07 00 E9 03 00 00 1E 10 27 00 00 05 09 00*7 FF*8 FE FF*7 0A 00*7 0B 00*7 64 FF FF 03 02"));
    EXPECT_EQ(box.invenMaxSize, 20);
    EXPECT_THAT(box.cardInfo, ElementsAre(CardInfo{._slot = 7,
                                                   ._baseUID = 1001,
                                                   ._level = 30,
                                                   ._exp = 10000,
                                                   ._enchant = 5,
                                                   ._weaponItemUID = 9,
                                                   ._armorItemUID = -1,
                                                   ._accessoryUID = -2,
                                                   ._weapon2ItemUID = 10,
                                                   ._armor2ItemUID = 11,
                                                   ._enchantPoint = 100,
                                                   ._dmIndex = -1,
                                                   ._beyond = 3,
                                                   ._isLock = true}));
}

// The text field holds sixteen units. Filled to the end it needs no closing zero, and what follows
// a zero is ignored. Half of a surrogate pair reads as U+FFFD, and the next letter survives.
TEST(Codec, FixedTextsEndAtAZeroOrAtTheirLength) {
    const std::pair<const char*, const char*> cases[] = {
        {"41*32", "䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁"},
        {"00 00 41*30", ""},
        {"61 00 00 00 41*28", "a"},
        {"3D D8 61 00 00*28", "\uFFFDa"},
    };
    for (const auto& [field, text] : cases) {
        // The size 89 is 137 = 32 + 2 + 103. The deck number right behind the text shows that the
        // reader moves on by the full 32 bytes, however short the text is.
        const ServerUserInfo user = Decode<S2C_UserInfo>(Body(fmt::format("89 00 {} 02 00 00*103", field))).userInfo;
        EXPECT_EQ(user._nickName, text);
        EXPECT_EQ(user._selectDeck, 2);
    }
}

TEST(Codec, RecordsAreFoundByTheSendersSizeAndReadByOurs) {
    const auto counts = [](const char* hex) { return Decode<S2C_ShopItemBuyCount>(Body(hex)).buyCountList; };
    // Nine bytes a record against our eight: the reader steps by nine and skips each EE.
    EXPECT_THAT(counts("02 00 09 00  01 00*3 02 00*3 EE  03 00*3 04 00*3 EE"),
                ElementsAre(ShopBuyCountInfo{1, 2}, ShopBuyCountInfo{3, 4}));
    // Four bytes a record against our eight: the first record also reads the 3 that begins the
    // second. The second would run past the list's 2 * 4 bytes, so its count is 0 and not made of
    // the EE bytes.
    EXPECT_THAT(counts("02 00 04 00  01 00*3  03 00*3  EE*4"),
                ElementsAre(ShopBuyCountInfo{1, 3}, ShopBuyCountInfo{3, 0}));

    // D7 is 215 bytes, 05 and 211 zeros and three unknown ones. The flags must be read after all
    // 215.
    const auto longer = Decode<S2C_GuildInfo>(Body("02 00 D7 00 05 00*211 EE*3 01 00"));
    EXPECT_EQ(longer.guildInfo.uid, 5);
    EXPECT_TRUE(longer.attendance && !longer.getReward);

    // Here the record is one byte long, so its other fields are zero and the flags follow at once.
    const auto shorter = Decode<S2C_GuildInfo>(Body("02 00 01 00 05 01 01"));
    EXPECT_EQ(shorter.guildInfo, GuildInfo{.uid = 5});
    EXPECT_TRUE(shorter.attendance && shorter.getReward);
}

TEST(Codec, AServersPortIsUnsigned) {
    // 40 9C is 0x9C40, which a signed 16-bit number would turn negative.
    EXPECT_EQ(Decode<S2C_Connect_LoginServer>(Body("00*6 01 00 40 00 00*62 40 9C")).serverInfo.at(0)._port, 40000);
}

TEST(Codec, MissingFieldsReadAsZeros) {
    const auto login = Decode<S2C_Connect_LoginServer>(Body("07"));
    EXPECT_EQ(login.result, 7);
    EXPECT_TRUE(login.id.empty() && login.serverInfo.empty() && login.loginAccountInfo.empty());

    // A length of 3 holds one whole unit, and the odd byte EE is skipped with it. The last letter
    // lacks its high byte, which reads as zero.
    const auto chat = Decode<S2C_Chat>(Body("03 00 61 00 EE 02 00 62"));
    EXPECT_EQ(chat.nickName, "a");
    EXPECT_EQ(chat.charString, "b");
}

TEST(Codec, NothingPassesTheLargestMessage) {
    // 10 header bytes, 2 for the length and 2 * 32761 for the text make 65534, so one byte is
    // left. Even an empty text needs two for its length. The refused writes must leave the packet
    // unchanged, or the last byte would not fit.
    CPacket packet = Encode(C2S_Chat{std::string(32761, 'a')});
    EXPECT_THROW(packet.write(int16_t{1}), PacketError);
    EXPECT_THROW(packet.write(""), PacketError);
    packet.write(true);
    EXPECT_EQ(packet.getSize(), 65535);

    // F3 FF announces 65523 bytes, and 10 + 2 + 65523 is exactly 65535. One more is refused,
    // although neither body holds the text.
    EXPECT_NO_THROW(Decode<S2C_Notice>(Body("F3 FF")));
    EXPECT_THROW(Decode<S2C_Notice>(Body("F4 FF")), PacketError);
    EXPECT_THROW(Decode<S2C_UserInfo>(Body("FF FF")), PacketError);
    EXPECT_THROW(Decode<S2C_GetCards>(Body("00 01 00 01")), PacketError) << "count times size wraps to 0 in 16 bits";
    EXPECT_THROW(Decode<S2C_FriendList>(Body("F0 FF 01 00")), PacketError) << "the last record's layout overhangs";
}

TEST(Catalogue, NamesEveryNumberButTheReservedOnes) {
    std::vector<int> unnamed;
    // The range runs through 376, which has no name itself, so a message added there would change
    // the list below.
    for (int number = 0; number <= 376; ++number) {
        if (PacketName(static_cast<PacketType>(number)).empty()) {
            unnamed.push_back(number);
        }
    }
    EXPECT_THAT(unnamed, ElementsAre(49, 52, 70, 71, 156, 324, 325, 376));
    EXPECT_EQ(FindPacketType("L2G_Notice"), PacketType{292});
    // Numbers without a name yield an empty string, but looking up the empty string must not find
    // one of them.
    EXPECT_EQ(FindPacketType(""), std::nullopt);
}

}  // namespace
}  // namespace ff
