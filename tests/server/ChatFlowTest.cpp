/*
 * Checks who gets to see a chat line and when the simulated players speak. A line takes three
 * paths: back to its speaker in the answer, into the shared store of its channel, and out as a
 * broadcast that names its audience. Simulated talk comes from calling Chatter with a time, so the
 * tests choose the moments themselves and never wait. Taking the broadcasts empties the list, so
 * each test takes them once and keeps the result.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "net/protocol/messages/Chat.h"
#include "server/game/Chatter.h"
#include "server/shared/SimulatedPlayers.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatFlowTest : public RealmTest {
protected:
    ChatFlowTest() { Enter(); }

    // As the client sends them: at once, with no number.
    Packets Say(CPacket packet) { return answer = realm->Handle(session, packet, now); }

    // Returns the stored lines oldest first: the store lists the newest first, and inserting at
    // the front turns that round, so back() is the latest line. Edit can fill the answer as well,
    // as the last test here shows, so a reply is read before this is called.
    std::vector<std::string> Lines(int64_t channelScope) {
        std::vector<std::string> lines;
        Edit([&](Request& request) {
            for (const Entry<ChatLine>& line : request.shared.List(kChat, channelScope)) {
                lines.insert(lines.begin(), line.value.text);
            }
        });
        return lines;
    }
};

TEST_F(ChatFlowTest, ALineReturnsToItsSpeakerAndGoesToTheOthersOfItsChannel) {
    Say(Encode(C2S_Chat{"hello, 세상"}));
    EXPECT_THAT(AnswerTypes(), ElementsAre(12));
    EXPECT_EQ(Received<S2C_Chat>().charString, "hello, 세상");
    EXPECT_EQ(Lines(kSeededChatChannel).back(), "hello, 세상");

    const std::vector<Broadcast> broadcasts = realm->TakeBroadcasts();
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0].audience.kind, Audience::kChannel);
    // The audience uses the bare channel number, 0 for the first channel. The store counts one
    // higher: lines of channel 4 are found under scope 5.
    EXPECT_EQ(broadcasts[0].audience.scope, 0);
    EXPECT_TRUE(realm->Hears(Current().uid, broadcasts[0].audience));
    EXPECT_THAT(realm->TakeBroadcasts(), IsEmpty());
}

TEST_F(ChatFlowTest, JoiningAChannelShowsItsNewestLinesAndEveryLoginStartsInTheFirst) {
    Say(Encode(C2S_JoinChattingChannel{1000}));
    EXPECT_EQ(Received<S2C_JoinChattingChannel>().result, kJoinChattingChannel_OverChannel);
    Say(Encode(C2S_JoinChattingChannel{4}));
    EXPECT_EQ(Received<S2C_JoinChattingChannel>().channelNumber, 4);
    EXPECT_THAT(AnswerTypes(), ElementsAre(10)) << "nobody has spoken there yet";
    Say(Encode(C2S_Chat{"anyone?"}));
    EXPECT_THAT(Lines(5), ElementsAre("anyone?"));

    Say(Encode(C2S_JoinChattingChannel{0}));
    EXPECT_THAT(AnswerTypes(), ElementsAre(10, 12, 12, 12, 12));
    EXPECT_EQ(Received<S2C_Chat>().nickName, "Tansy") << "the oldest of the seeded lines first";

    Say(Encode(C2S_JoinChattingChannel{9}));
    Enter();
    EXPECT_EQ(Current().membership.chatChannel, 0);
}

TEST_F(ChatFlowTest, GuildLinesNeedAGuildAndReachItsMembers) {
    Say(Encode(C2S_GuildChatting{"hi guild"}));
    EXPECT_THAT(answer, IsEmpty()) << "turned down";
    Edit([](Request& request) {
        // Membership is written straight into guild 1, which skips the joining rules.
        request.shared.Put(kGuildMembers, 1, request.account.uid, GuildMember{.type = kGuildNormalMember});
    });
    Say(Encode(C2S_GuildChatting{"hi guild"}));
    EXPECT_EQ(Received<S2C_GuildChatting>().charString, "hi guild");
    const std::vector<Broadcast> broadcasts = realm->TakeBroadcasts();
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0].audience.kind, Audience::kGuild);
    EXPECT_FALSE(realm->Hears(kFirstSimulatedUid + 11, {Audience::kGuild, 1})) << "Dunmere is in the other guild";
}

TEST_F(ChatFlowTest, SimulatedPlayersTalkNowAndThen) {
    const int64_t uid = Current().uid;
    EXPECT_THAT(realm->Chatter(uid, now), IsEmpty());
    EXPECT_THAT(realm->Chatter(uid, now + kFirstChatterSeconds - 1), IsEmpty());
    answer = realm->Chatter(uid, now + kFirstChatterSeconds);
    const S2C_Chat said = Received<S2C_Chat>();
    EXPECT_FALSE(said.nickName.empty());
    EXPECT_THAT(realm->Chatter(uid, now + kFirstChatterSeconds + 1), IsEmpty());
    EXPECT_EQ(Lines(kSeededChatChannel).back(), said.charString);

    // The leap skips many turns at once. The first call after it brings nothing, and talk resumes
    // one regular interval later.
    const int64_t night = now + kFirstChatterSeconds + 10 * kChatterSeconds;
    EXPECT_THAT(realm->Chatter(uid, night), IsEmpty()) << "no burst after the clock leaps";
    EXPECT_THAT(realm->Chatter(uid, night + kChatterSeconds), testing::Not(IsEmpty()));

    Say(Encode(C2S_JoinChattingChannel{3}));
    answer = realm->Chatter(uid, night + 2 * kChatterSeconds);
    EXPECT_THAT(AnswerTypes(), testing::Not(testing::Contains(12))) << "they talk only in the first three channels";
}

namespace {

// Hangul syllables take three bytes in UTF-8 that begin with 0xEA to 0xED; English and Indonesian are plain ASCII.
bool HasHangul(std::string_view line) {
    return std::ranges::any_of(line, [](char c) {
        // Where char is signed, 0xEC would read as -20 and never reach 0xEA, hence the cast. The
        // first byte of 세 is 0xEC; the bytes that follow a lead byte lie between 0x80 and 0xBF and
        // cannot match.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xEA && byte <= 0xED;
    });
}

}  // namespace

TEST_F(ChatFlowTest, EachOfTheFirstThreeChannelsTalksOneLanguage) {
    const int64_t uid = Current().uid;
    realm->Chatter(uid, now);
    struct Case {
        int16_t channel;
        bool hangul;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, false}};
    std::vector<std::set<std::string>> heard(std::size(cases));
    // This time runs on across all three channels. Starting it afresh for each would send the
    // clock backwards.
    int64_t at = now + kFirstChatterSeconds;
    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& c = cases[index];
        Say(Encode(C2S_JoinChattingChannel{c.channel}));
        for (int turn = 0; turn < 12; ++turn, at += kChatterSeconds) {
            answer = realm->Chatter(uid, at);
            // Some turns bring a notice or a piece of luck instead of chat, and those have no line
            // to check.
            if (std::ranges::count(AnswerTypes(), 12) == 0) {
                continue;
            }
            const std::string line = Received<S2C_Chat>().charString;
            EXPECT_EQ(HasHangul(line), c.hangul) << "channel " << c.channel << ": " << line;
            EXPECT_EQ(Lines(ChatScope(c.channel)).back(), line) << "kept in the channel it was said in";
            heard[index].insert(line);
        }
        EXPECT_GE(heard[index].size(), 3u) << "channel " << c.channel;
    }
    std::vector<std::string> shared;
    // Neither of these channels uses Hangul, so the check above cannot tell them apart. The
    // intersection needs sorted input, which std::set provides.
    std::ranges::set_intersection(heard[0], heard[2], std::back_inserter(shared));
    EXPECT_THAT(shared, IsEmpty()) << "the English and the Indonesian channels say different things";
}

TEST_F(ChatFlowTest, OverTimeTheServerTellsOfNoticesAndOfEveryKindOfLuck) {
    const int64_t uid = Current().uid;
    std::set<int> kinds;
    realm->Chatter(uid, now);
    for (int64_t turn = 0; turn < 40; ++turn) {
        answer = realm->Chatter(uid, now + kFirstChatterSeconds + turn * kChatterSeconds);
        std::ranges::copy(AnswerTypes(), std::inserter(kinds, kinds.end()));
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({12, 83, 84, 86, 87}));
}

TEST_F(ChatFlowTest, ARareGainIsToldToTheGainerAndToEveryoneElse) {
    Edit([](Request& request) { Announce(request, S2C_ItemEnchantBroadCast{"Robin", 106, 6}); });
    EXPECT_EQ(Received<S2C_ItemEnchantBroadCast>().enchant, 6);
    const std::vector<Broadcast> broadcasts = realm->TakeBroadcasts();
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0].audience.kind, Audience::kEveryone);
}

}  // namespace
}  // namespace ff::server
