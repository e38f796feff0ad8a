/*
 * Checks friendships, requests, presents and the search, among real accounts and simulated
 * players. The fixture enters the default account, named guest, and a test enters another name to
 * act as a second player, then comes back to guest to see the other side. Requests and account
 * checks apply to whoever entered last, so the order of the Enter calls decides whose list or
 * mailbox is being read. Both players share one store and one clock.
 */
#include <gmock/gmock.h>

#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Reward.h"
#include "server/game/Friends.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int64_t kMarrowby = kFirstSimulatedUid;
constexpr int64_t kQuillon = kFirstSimulatedUid + 2;
constexpr int64_t kYsolde = kFirstSimulatedUid + 3;
constexpr int64_t kHobbin = kFirstSimulatedUid + 7;
constexpr int64_t kTansy = kFirstSimulatedUid + 1;

class FriendTest : public RealmTest {
protected:
    FriendTest() { Enter(); }

    std::vector<FriendInfo> Friends() { return Ask<S2C_FriendList>(C2S_FriendList{}).friendList; }
    std::vector<RequestFriendInfo> Requests() {
        return Ask<S2C_AnswerWaitFriendList>(C2S_AnswerWaitFriendList{}).friendList;
    }
    S2C_FriendSendPresent Present(int64_t uid) { return Ask<S2C_FriendSendPresent>(C2S_FriendSendPresent{uid}); }
    RequestFriendResult AskFriend(int64_t uid) { return Ask<S2C_RequestFriend>(C2S_RequestFriend{uid}).result; }
    RequestFriendAnswerResult AnswerRequest(int64_t uid, bool accept) {
        return Ask<S2C_RequestFriendAnswer>(C2S_RequestFriendAnswer{uid, accept}).result;
    }
    bool WaitFlag() { return Ask<S2C_GetFeverTimeInfo>(C2S_GetFeverTimeInfo{})._answerWaitFriend; }
};

// These build matchers that look at the uid alone, so a list can be checked without spelling out
// the other fields.
const auto FriendUid = [](int64_t uid) { return Field(&FriendInfo::friendUID, uid); };
const auto AskerUid = [](int64_t uid) { return Field(&RequestFriendInfo::friendUID, uid); };

TEST_F(FriendTest, ANewPlayerHasSimulatedFriendsAndRequestsWaiting) {
    const std::vector<FriendInfo> friends = Friends();
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_EQ(friends[0].friendNickName, "Marrowby");
    EXPECT_EQ(friends[0].level, 34);
    EXPECT_EQ(friends[0].nextSendTime, 0);
    EXPECT_EQ(friends[0].lastLoginSeconds, 5 * 60);
    EXPECT_EQ(friends[2].friendNickName, "Wrenna");
    // With one present a day, 21 hours of waiting mean that the last one went out three hours ago.
    EXPECT_EQ(friends[2].nextSendTime, 21 * 3600);
    EXPECT_THAT(Requests(), ElementsAre(AskerUid(kYsolde), AskerUid(kHobbin)));
    EXPECT_TRUE(WaitFlag());
}

TEST_F(FriendTest, APresentGoesOnceADayAndReachesARealFriendsMailbox) {
    const int64_t giver = Current().uid;
    Enter(StartingAccount::kNewPlayer, "friend");
    const int64_t taker = Current().uid;
    const size_t mailBefore = Current().mail.size();
    // The friendship is written into the shared store directly, which spares the request and its
    // answer. The uids were saved earlier because Current follows the account that is entered.
    Edit([&](Request& request) { Befriend(request.shared, taker, giver, request.now); });
    Enter(StartingAccount::kNewPlayer, "guest");

    const S2C_FriendSendPresent sent = Present(taker);
    EXPECT_EQ(sent.result, FriendSendPresentResult_Success);
    EXPECT_EQ(sent.nextSendTime, 86'400);
    // One second short of a day is refused with 1 second to wait; the next second is enough. Two
    // presents are accepted in all, so two mails arrive and the refused one leaves no trace.
    now += 86'399;
    const S2C_FriendSendPresent early = Present(taker);
    EXPECT_EQ(early.result, FriendSendPresentResult_WaitSendTime);
    EXPECT_EQ(early.nextSendTime, 1);
    now += 1;
    EXPECT_EQ(Present(taker).result, FriendSendPresentResult_Success);
    EXPECT_EQ(Present(kTansy).result, FriendSendPresentResult_NotFriend);

    Enter(StartingAccount::kNewPlayer, "friend");
    const std::vector<Mail> mail = Current().mail;
    ASSERT_EQ(mail.size(), mailBefore + 2);
    EXPECT_EQ(mail.back().sender, ePresent_Friend);
    EXPECT_EQ(mail.back().count, 5);
}

TEST_F(FriendTest, ARequestBetweenRealPlayersWaitsForItsAnswer) {
    const int64_t asker = Current().uid;
    Enter(StartingAccount::kNewPlayer, "other");
    const int64_t asked = Current().uid;
    Enter(StartingAccount::kNewPlayer, "guest");

    // Each refusal has its own cause: a request still open, the player's own uid, a uid nobody
    // has, and an existing friend.
    EXPECT_EQ(AskFriend(asked), RequestFriendResult_Success);
    EXPECT_EQ(AskFriend(asked), RequestFriendResult_AlredyRequest);
    EXPECT_EQ(AskFriend(asker), RequestFriendResult_Self);
    EXPECT_EQ(AskFriend(kFirstSimulatedUid + 500), RequestFriendResult_NotFoundFriend);
    EXPECT_EQ(AskFriend(kMarrowby), RequestFriendResult_AlredyFriend);

    Enter(StartingAccount::kNewPlayer, "other");
    EXPECT_THAT(Requests(), ElementsAre(AskerUid(asker), AskerUid(kYsolde), AskerUid(kHobbin)));
    EXPECT_EQ(AnswerRequest(asker, true), RequestFriendAnswerResult_Success);
    // An answered request is removed, so a second answer finds nothing and gets this code,
    // whatever its name suggests.
    EXPECT_EQ(AnswerRequest(asker, true), RequestFriendAnswerResult_Self) << "the request is gone";
    EXPECT_EQ(AnswerRequest(kYsolde, false), RequestFriendAnswerResult_SuccessRefuse);
    EXPECT_EQ(AnswerRequest(kHobbin, true), RequestFriendAnswerResult_Success);
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_FALSE(WaitFlag());
    // Three friends from the start, plus the asker and Hobbin; Ysolde was refused and does not
    // count.
    EXPECT_EQ(Friends().size(), 5u);

    Enter(StartingAccount::kNewPlayer, "guest");
    EXPECT_THAT(Friends(), testing::Contains(FriendUid(asked)));
}

// A simulated player has nobody to answer for it, so the request turns into a friendship at once.
// Deleting must also clear the entry on the other side, which the last check reads from the store.
TEST_F(FriendTest, ASimulatedPlayerTakesARequestAtOnceAndDeletingEndsBothSides) {
    EXPECT_EQ(AskFriend(kTansy), RequestFriendResult_Success);
    EXPECT_THAT(Friends(), testing::Contains(FriendUid(kTansy)));

    EXPECT_EQ(Ask<S2C_DeleteFriend>(C2S_DeleteFriend{kQuillon}).result, DeleteFriendResult_Success);
    EXPECT_EQ(Ask<S2C_DeleteFriend>(C2S_DeleteFriend{kQuillon}).result, DeleteFriendResult_NotFriend);
    EXPECT_THAT(Friends(), testing::Not(testing::Contains(FriendUid(kQuillon))));
    Edit([](Request& request) { EXPECT_FALSE(AreFriends(request.shared, kQuillon, request.account.uid)); });
}

TEST_F(FriendTest, TheSearchRecommendsStrangersOrFindsOneName) {
    // An empty name asks for recommendations, which leave out friends and those whose request is
    // waiting.
    const S2C_SearchFriend recommended = Ask<S2C_SearchFriend>(C2S_SearchFriend{""});
    EXPECT_EQ(recommended.result, SearchFriendResult_Success);
    ASSERT_EQ(recommended.friendList.size(), 6u);
    for (const SearchFriendInfo& stranger : recommended.friendList) {
        EXPECT_NE(stranger.friendUID, kMarrowby) << "a friend";
        EXPECT_NE(stranger.friendUID, kYsolde) << "one who asked";
    }
    EXPECT_EQ(recommended.friendList[0].friendNickName, "Tansy");

    // The lower-case spelling still finds the player, so the search ignores case.
    const S2C_SearchFriend found = Ask<S2C_SearchFriend>(C2S_SearchFriend{"vantry"});
    ASSERT_EQ(found.friendList.size(), 1u);
    EXPECT_EQ(found.friendList[0].friendLevel, 45);
    EXPECT_EQ(Ask<S2C_SearchFriend>(C2S_SearchFriend{"Nobody"}).result, SearchFriendResult_NotFoundNickname);
}

}  // namespace
}  // namespace ff::server
