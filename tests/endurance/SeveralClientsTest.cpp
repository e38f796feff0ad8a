// Three players, each with an account of their own, on one stand-in server, speaking the wire protocol themselves: they
// found and join a guild, make friends and send a present, and talk in the world and guild chats. Each sees the
// others where the game shares them, and nowhere is a player shown another's account or allowed to touch it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Chat.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Guild.h"
#include "net/protocol/messages/Hero.h"
#include "server/shared/SharedRecords.h"
#include "tests/support/server/WireClient.h"

namespace ff::server {
namespace {

using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAre;

// One player's connection to the game server, with all that has come over it.
class Seat {
public:
    // A veteran comes with a name of its own.
    Seat(Server& server, std::string loginId, std::string nickname, StartingAccount kind)
        : loginId(std::move(loginId)), nickname(std::move(nickname)) {
        server.SetStartingAccounts({kind});
        WireClient login(server, server.LoginPort());
        login.Send(C2S_Connect_LoginServer{.version = ServerVersion::kNetProtocolVersion, .id = this->loginId}, 2);
        const auto account = Decode<S2C_Connect_LoginServer>(login.last);
        uid = account.loginAccountInfo.at(0)._uid;
        wire = std::make_unique<WireClient>(server, account.serverInfo.at(0)._port);
        const auto greeting =
            Ask<S2C_Connect_GameServer>(C2S_Connect_GameServer{ServerVersion::kNetProtocolVersion, this->loginId, uid});
        if (greeting.nickname.empty()) {
            EXPECT_EQ(Ask<S2C_MakeNickName>(C2S_MakeNickName{this->nickname}).result, eMakeNickNameSuccess);
        } else {
            this->nickname = greeting.nickname;
        }
        Ask<S2C_UserInfo>(C2S_UserInfo{});
        Ask<S2C_CardInvenInfo>(C2S_CardInvenInfo{});
    }

    // Sends a numbered request and returns its reply.
    template <Message Reply, Message Request>
    Reply Ask(const Request& request) {
        const size_t before = wire->received.size();
        wire->Send(request, ++_sequenceNumber);
        for (size_t index = before; index < wire->received.size(); ++index) {
            const CPacket& packet = wire->received[index];
            if (packet.GetSequenceNumber() == _sequenceNumber) {
                EXPECT_EQ(packet.getType(), Reply::kType) << "the reply to " << PacketName(Request::kType);
                return Decode<Reply>(packet);
            }
        }
        ADD_FAILURE() << PacketName(Request::kType) << " got no reply";
        return {};
    }

    // What has come unasked, or as a reply, since the last look.
    template <Message M>
    std::vector<M> Take() {
        wire->Receive();
        std::vector<M> found;
        for (; _looked < wire->received.size(); ++_looked) {
            if (wire->received[_looked].getType() == M::kType) {
                found.push_back(Decode<M>(wire->received[_looked]));
            }
        }
        return found;
    }

    // Everything of type M that has come over this connection.
    template <Message M>
    std::vector<M> AllOf() const {
        std::vector<M> found;
        for (const CPacket& packet : wire->received) {
            if (packet.getType() == M::kType) {
                found.push_back(Decode<M>(packet));
            }
        }
        return found;
    }

    std::string loginId;
    std::string nickname;
    int64_t uid = 0;
    std::unique_ptr<WireClient> wire;

private:
    int32_t _sequenceNumber = 2;
    size_t _looked = 0;
};

std::vector<std::string> LinesOf(const std::vector<S2C_Chat>& lines) {
    std::vector<std::string> said;
    for (const S2C_Chat& line : lines) {
        said.push_back(fmt::format("{}: {}", line.nickName, line.charString));
    }
    return said;
}

std::vector<std::string> LinesOf(const std::vector<S2C_GuildChatting>& lines) {
    std::vector<std::string> said;
    for (const S2C_GuildChatting& line : lines) {
        said.push_back(fmt::format("{}: {}", line.nickName, line.charString));
    }
    return said;
}

class SeveralClients : public testing::Test {
protected:
    Server server{{.content = ContentFolder(), .clock = [] { return 1767614400.0; }}};
    // A veteran can found a guild; the two newcomers have the same small team.
    Seat robin{server, "robin-device", "", StartingAccount::kVeteran};
    Seat wren{server, "wren-device", "Wren", StartingAccount::kNewPlayer};
    Seat finch{server, "finch-device", "Finch", StartingAccount::kNewPlayer};
};

TEST_F(SeveralClients, ShareAGuildThatAMasterRuns) {
    ASSERT_EQ(robin
                  .Ask<S2C_GuildCreate>(
                      C2S_GuildCreate{.guildName = "Lanterns", .guildProfile = "All welcome", .joinCheck = true})
                  .result,
              kGuildCreate_Success);
    const int64_t guild = robin.Ask<S2C_GuildInfo>(C2S_GuildInfo{}).guildInfo.uid;
    for (Seat* asker : {&wren, &finch}) {
        EXPECT_EQ(asker->Ask<S2C_GuildJoin>(C2S_GuildJoin{guild}).result, kGuildJoin_Wait);
    }
    // Only the master lets them in; one who waits cannot let in itself or another.
    EXPECT_NE(finch.Ask<S2C_GuildJoinAccept>(C2S_GuildJoinAccept{finch.uid}).result, kGuildJoinAccept_Success);
    EXPECT_NE(finch.Ask<S2C_GuildJoinAccept>(C2S_GuildJoinAccept{wren.uid}).result, kGuildJoinAccept_Success);
    for (const Seat* asker : {&wren, &finch}) {
        EXPECT_EQ(robin.Ask<S2C_GuildJoinAccept>(C2S_GuildJoinAccept{asker->uid}).result, kGuildJoinAccept_Success);
    }

    for (Seat* member : {&robin, &wren, &finch}) {
        std::vector<int64_t> members;
        for (const GuildMemberInfo& info : member->Ask<S2C_GuildMemberList>(C2S_GuildMemberList{}).guildMemberList) {
            members.push_back(info.userUID);
        }
        EXPECT_THAT(members, UnorderedElementsAre(robin.uid, wren.uid, finch.uid)) << member->nickname;
    }

    // A member may not expel, promote or hand the guild over; the master may not expel one of another guild.
    EXPECT_EQ(finch.Ask<S2C_GuildMemberBan>(C2S_GuildMemberBan{wren.uid}).result, kGuildMemberBanResult_NotGuildMaster);
    EXPECT_EQ(finch.Ask<S2C_ChangeGuildMaster>(C2S_ChangeGuildMaster{finch.uid}).result,
              kChangeGuildMasterResult_NotMaster);
    EXPECT_NE(finch.Ask<S2C_ChangeGuildMemberType>(C2S_ChangeGuildMemberType{finch.uid, kGuildSubMaster}).result,
              kChangeGuildMemberTypeResult_SubMaster);
    EXPECT_EQ(robin.Ask<S2C_GuildMemberBan>(C2S_GuildMemberBan{kFirstSimulatedUid}).result,
              kGuildMemberBanResult_NotGuildMember);
    EXPECT_EQ(robin.Ask<S2C_GuildMemberList>(C2S_GuildMemberList{}).guildMemberList.size(), 3u);

    // A line in the guild reaches the other members, and the speaker as its reply.
    robin.Take<S2C_GuildChatting>();
    finch.Take<S2C_GuildChatting>();
    wren.Ask<S2C_GuildChatting>(C2S_GuildChatting{"Shall we fight the boss?"});
    for (Seat* member : {&robin, &finch}) {
        EXPECT_THAT(LinesOf(member->Take<S2C_GuildChatting>()), Contains("Wren: Shall we fight the boss?"))
            << member->nickname;
    }
}

TEST_F(SeveralClients, HearEachOtherInTheChannelTheyShare) {
    for (Seat* seat : {&robin, &wren, &finch}) {
        seat->Take<S2C_Chat>();
    }
    const std::string morning = fmt::format("{}: Good morning", robin.nickname);
    EXPECT_THAT(LinesOf({robin.Ask<S2C_Chat>(C2S_Chat{"Good morning"})}), Contains(morning));
    EXPECT_THAT(LinesOf(wren.Take<S2C_Chat>()), Contains(morning));
    EXPECT_THAT(LinesOf(finch.Take<S2C_Chat>()), Contains(morning));

    EXPECT_EQ(finch.Ask<S2C_JoinChattingChannel>(C2S_JoinChattingChannel{2}).result, kJoinChattingChannel_Success);
    finch.Take<S2C_Chat>();
    wren.Ask<S2C_Chat>(C2S_Chat{"Finch has gone"});
    EXPECT_THAT(LinesOf(robin.Take<S2C_Chat>()), Contains("Wren: Finch has gone"));
    EXPECT_THAT(LinesOf(finch.Take<S2C_Chat>()), Not(Contains("Wren: Finch has gone")));
    finch.Ask<S2C_Chat>(C2S_Chat{"Anyone here?"});
    EXPECT_THAT(LinesOf(robin.Take<S2C_Chat>()), Not(Contains("Finch: Anyone here?")));
    EXPECT_THAT(LinesOf(wren.Take<S2C_Chat>()), Not(Contains("Finch: Anyone here?")));
}

TEST_F(SeveralClients, BecomeFriendsOnlyByAskingAndAnsweringAndSendPresentsOnlyToFriends) {
    EXPECT_EQ(robin.Ask<S2C_RequestFriend>(C2S_RequestFriend{wren.uid}).result, RequestFriendResult_Success);
    std::vector<int64_t> waiting;
    for (const RequestFriendInfo& asker : wren.Ask<S2C_AnswerWaitFriendList>(C2S_AnswerWaitFriendList{}).friendList) {
        waiting.push_back(asker.friendUID);
    }
    EXPECT_THAT(waiting, Contains(robin.uid));
    // Nobody answers a request that was made to another.
    EXPECT_NE(finch.Ask<S2C_RequestFriendAnswer>(C2S_RequestFriendAnswer{robin.uid, 1}).result,
              RequestFriendAnswerResult_Success);
    EXPECT_EQ(wren.Ask<S2C_RequestFriendAnswer>(C2S_RequestFriendAnswer{robin.uid, 1}).result,
              RequestFriendAnswerResult_Success);

    const auto friendsOf = [](Seat& seat) {
        std::vector<int64_t> uids;
        for (const FriendInfo& info : seat.Ask<S2C_FriendList>(C2S_FriendList{}).friendList) {
            uids.push_back(info.friendUID);
        }
        return uids;
    };
    EXPECT_THAT(friendsOf(robin), Contains(wren.uid));
    EXPECT_THAT(friendsOf(wren), Contains(robin.uid));
    EXPECT_THAT(friendsOf(finch), Not(Contains(robin.uid)));

    const size_t robinsMail = robin.Ask<S2C_GetPresentList>(C2S_GetPresentList{}).presentList.size();
    const size_t wrensMail = wren.Ask<S2C_GetPresentList>(C2S_GetPresentList{}).presentList.size();
    EXPECT_EQ(robin.Ask<S2C_FriendSendPresent>(C2S_FriendSendPresent{wren.uid}).result,
              FriendSendPresentResult_Success);
    EXPECT_EQ(finch.Ask<S2C_FriendSendPresent>(C2S_FriendSendPresent{robin.uid}).result,
              FriendSendPresentResult_NotFriend);
    EXPECT_EQ(finch.Ask<S2C_DeleteFriend>(C2S_DeleteFriend{robin.uid}).result, DeleteFriendResult_NotFriend);
    EXPECT_EQ(wren.Ask<S2C_GetPresentList>(C2S_GetPresentList{}).presentList.size(), wrensMail + 1);
    EXPECT_EQ(robin.Ask<S2C_GetPresentList>(C2S_GetPresentList{}).presentList.size(), robinsMail);
    EXPECT_THAT(friendsOf(wren), Contains(robin.uid));
}

// After all the others have done, every account message that came to a player was about that player alone.
TEST_F(SeveralClients, SeeNoAccountButTheirOwn) {
    robin.Ask<S2C_GuildCreate>(C2S_GuildCreate{.guildName = "Lanterns", .guildProfile = "All welcome"});
    const int64_t guild = robin.Ask<S2C_GuildInfo>(C2S_GuildInfo{}).guildInfo.uid;
    wren.Ask<S2C_GuildJoin>(C2S_GuildJoin{guild});
    robin.Ask<S2C_RequestFriend>(C2S_RequestFriend{finch.uid});
    finch.Ask<S2C_RequestFriendAnswer>(C2S_RequestFriendAnswer{robin.uid, 1});
    robin.Ask<S2C_FriendSendPresent>(C2S_FriendSendPresent{finch.uid});
    for (Seat* seat : {&robin, &wren, &finch}) {
        seat->Ask<S2C_UserInfo>(C2S_UserInfo{});
        seat->Ask<S2C_CardInvenInfo>(C2S_CardInvenInfo{});
        seat->Take<S2C_Chat>();
    }

    const size_t newcomersHeroes = wren.AllOf<S2C_CardInvenInfo>().front().cardInfo.size();
    ASSERT_GT(robin.AllOf<S2C_CardInvenInfo>().front().cardInfo.size(), newcomersHeroes);
    for (const Seat* seat : {&robin, &wren, &finch}) {
        SCOPED_TRACE(seat->nickname);
        for (const S2C_UserInfo& info : seat->AllOf<S2C_UserInfo>()) {
            EXPECT_EQ(info.userInfo._nickName, seat->nickname);
        }
        const size_t ownHeroes = seat->AllOf<S2C_CardInvenInfo>().front().cardInfo.size();
        for (const S2C_CardInvenInfo& heroes : seat->AllOf<S2C_CardInvenInfo>()) {
            EXPECT_EQ(heroes.cardInfo.size(), ownHeroes);
        }
    }

    // Nor may one greet the game server as another, with a login of its own.
    WireClient impostor(server, server.GamePort());
    impostor.Send(C2S_Connect_GameServer{ServerVersion::kNetProtocolVersion, finch.loginId, robin.uid}, 3);
    EXPECT_EQ(Decode<S2C_Connect_GameServer>(impostor.last).result, IDError);
    impostor.Send(C2S_UserInfo{}, 4);
    EXPECT_TRUE(std::ranges::none_of(impostor.received,
                                     [](const CPacket& packet) { return packet.getType() == S2C_UserInfo::kType; }));
}

}  // namespace
}  // namespace ff::server
