// Friends: the list, presents, removal, requests and their answers, and the search. Simulated players take a request
// at once, since nobody would ever answer for them.
#include <algorithm>

#include "net/protocol/messages/Friend.h"
#include "server/game/Friends.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// Friendships and waiting requests are relations in the shared store, filed under one player's uid
// with the other's as id. A request lies under the player who was asked, so AskFriend writes it
// there and Answer looks it up under its own uid. Befriend turns either path into a friendship.
// Presents go another way: the waiting time is kept in the sender's relation, while the present
// itself is written into the friend's stored account.
constexpr size_t kRecommendations = 6;

// The clamp keeps the result within what the message's 32-bit field holds. A login stamped 5
// seconds ahead of now gives 0, not -5.
int32_t SecondsAway(const Profile& profile, int64_t now) {
    return static_cast<int32_t>(std::clamp<int64_t>(now - profile.lastLoginAt, 0, INT32_MAX));
}

// The search and the request list use different message types with the same field names, so one
// template fills both. Designated initializers need those fields declared in this order in each
// type.
template <class Info>
Info StrangerInfo(const Profile& profile, int64_t now) {
    return {.friendUID = profile.uid,
            .heroTableID = profile.profileHeroTID,
            .friendNickName = profile.nickname,
            .friendLevel = profile.level,
            .lastLoginSeconds = SecondsAway(profile, now)};
}

// A uid with no stored account counts as not withdrawn, which lets simulated players through, as
// they have a profile but no account.
bool IsWithdrawn(Request& request, int64_t uid) {
    const Account* account = request.store.Find(uid);
    return account && account->membership.withdrawn;
}

// The first check that fails decides the answer, and nothing is written until all have passed.
RequestFriendResult AskFriend(Request& request, int64_t other) {
    const int64_t uid = request.account.uid;
    if (other == uid) {
        return RequestFriendResult_Self;
    }
    const std::optional<Profile> profile = request.shared.FindProfile(other);
    if (!profile) {
        return RequestFriendResult_NotFoundFriend;
    }
    if (IsWithdrawn(request, other)) {
        return RequestFriendResult_WithdrawFriend;
    }
    if (AreFriends(request.shared, uid, other)) {
        return RequestFriendResult_AlredyFriend;
    }
    if (request.shared.Find(kFriendRequests, other, uid)) {
        return RequestFriendResult_AlredyRequest;
    }
    // A friendship takes a place on both lists, so both need room. A player who already has
    // exactly kMostFriends is refused.
    if (FriendCount(request.shared, uid) >= kMostFriends) {
        return RequestFriendResult_Max;
    }
    if (FriendCount(request.shared, other) >= kMostFriends) {
        return RequestFriendResult_TargetFriendFull;
    }
    if (profile->simulated) {
        Befriend(request.shared, uid, other, request.now);
    } else {
        // The asked player's uid comes first and the asker's second. Answer and
        // C2S_AnswerWaitFriendList rely on this order.
        request.shared.Put(kFriendRequests, other, uid, Relation{.since = request.now});
    }
    return RequestFriendResult_Success;
}

RequestFriendAnswerResult Answer(Request& request, int64_t inviter, bool accepts) {
    const int64_t uid = request.account.uid;
    // An answer counts only if the inviter's request is really waiting; a missing request shares
    // its result code with answering oneself.
    if (inviter == uid || !request.shared.Find(kFriendRequests, uid, inviter)) {
        return RequestFriendAnswerResult_Self;
    }
    if (AreFriends(request.shared, uid, inviter)) {
        // The two became friends some other way, so the request has nothing left to decide and is
        // cleared out of the waiting list.
        request.shared.Remove(kFriendRequests, uid, inviter);
        return RequestFriendAnswerResult_AlreadyFriend;
    }
    if (!accepts) {
        request.shared.Remove(kFriendRequests, uid, inviter);
        return RequestFriendAnswerResult_SuccessRefuse;
    }
    // When either list is full the request stays, so the player can accept it later once there is
    // room.
    if (FriendCount(request.shared, uid) >= kMostFriends) {
        return RequestFriendAnswerResult_Max;
    }
    if (FriendCount(request.shared, inviter) >= kMostFriends) {
        return RequestFriendAnswerResult_TargetFriendFull;
    }
    Befriend(request.shared, uid, inviter, request.now);
    return RequestFriendAnswerResult_Success;
}

// A real friend finds the present in the mailbox; a simulated one has none.
void MailPresent(Request& request, int64_t friendUid) {
    const Account* found = request.store.Find(friendUid);
    const Reward topaz = RewardOf(request.tables, PresentItemType::ePresent_Topaz, kFriendPresentTopaz);
    if (!found || topaz.presentItemID < 0) {
        return;
    }
    // The change is made on a copy, which Save then writes back as a whole. The mail's uid comes
    // from the friend's own counter: after 41 the mail gets 42, and the raised counter is saved
    // with it.
    Account other = *found;
    other.mail.push_back({.uid = ++other.lastIssuedUid,
                          .sender = ePresent_Friend,
                          .presentItemID = topaz.presentItemID,
                          .count = topaz.count,
                          .expiresAt = request.now + kMailLifeSeconds});
    request.store.Save(other);
}

}  // namespace

HANDLER(C2S_FriendList) {
    S2C_FriendList reply;
    for (const Entry<Relation>& relation : request.shared.List(kFriends, request.account.uid)) {
        const std::optional<Profile> profile = request.shared.FindProfile(relation.id);
        // A friend whose profile cannot be found is left out of the list, and the rest are still
        // sent.
        if (!profile) {
            continue;
        }
        reply.friendList.push_back({.friendUID = profile->uid,
                                    .heroTableID = profile->profileHeroTID,
                                    .level = profile->level,
                                    .friendNickName = profile->nickname,
                                    .nextSendTime = request.SecondsUntil(relation.value.nextPresentAt),
                                    .lastLoginSeconds = SecondsAway(*profile, request.now)});
    }
    request.Reply(reply);
}

HANDLER(C2S_FriendSendPresent) {
    const int64_t uid = request.account.uid;
    // This is the sender's side of the friendship. Its waiting time is separate from the friend's,
    // so a present can be returned without waiting for this one.
    std::optional<Relation> relation = request.shared.Find(kFriends, uid, message.friendUID);
    if (!relation) {
        request.Reply(S2C_FriendSendPresent{FriendSendPresentResult_NotFriend, message.friendUID, 0});
        return;
    }
    // A present may go out at the very second the wait ends, since only a later time is refused.
    if (relation->nextPresentAt > request.now) {
        const auto wait = static_cast<int32_t>(request.SecondsUntil(relation->nextPresentAt));
        request.Reply(S2C_FriendSendPresent{FriendSendPresentResult_WaitSendTime, message.friendUID, wait});
        return;
    }
    relation->nextPresentAt = request.now + kFriendPresentInterval;
    // Find gave a copy, so the new time counts only once it is put back. Without this the player
    // could send presents without waiting.
    request.shared.Put(kFriends, uid, message.friendUID, *relation);
    MailPresent(request, message.friendUID);
    request.Reply(S2C_FriendSendPresent{FriendSendPresentResult_Success, message.friendUID,
                                        static_cast<int32_t>(kFriendPresentInterval)});
}

HANDLER(C2S_DeleteFriend) {
    const int64_t uid = request.account.uid;
    if (!AreFriends(request.shared, uid, message.friendUID)) {
        request.Reply(S2C_DeleteFriend{DeleteFriendResult_NotFriend, message.friendUID});
        return;
    }
    Unfriend(request.shared, uid, message.friendUID);
    request.Reply(S2C_DeleteFriend{DeleteFriendResult_Success, message.friendUID});
}

HANDLER(C2S_AnswerWaitFriendList) {
    S2C_AnswerWaitFriendList reply;
    for (const Entry<Relation>& asked : request.shared.List(kFriendRequests, request.account.uid)) {
        if (const std::optional<Profile> profile = request.shared.FindProfile(asked.id)) {
            reply.friendList.push_back(StrangerInfo<RequestFriendInfo>(*profile, request.now));
        }
    }
    request.Reply(reply);
}

HANDLER(C2S_SearchFriend) {
    const int64_t uid = request.account.uid;
    S2C_SearchFriend reply{SearchFriendResult_Success, {}};
    // An empty nickname asks for recommendations. They leave out friends and anyone with a request
    // waiting in either direction, and stop growing at kRecommendations; having none to show is
    // still a success.
    if (message.nickname.empty()) {
        for (const Profile& profile : request.shared.SimulatedProfiles()) {
            const bool known = AreFriends(request.shared, uid, profile.uid) ||
                               request.shared.Find(kFriendRequests, profile.uid, uid) ||
                               request.shared.Find(kFriendRequests, uid, profile.uid);
            if (!known && reply.friendList.size() < kRecommendations) {
                reply.friendList.push_back(StrangerInfo<SearchFriendInfo>(profile, request.now));
            }
        }
    } else if (const std::optional<Profile> found = request.shared.FindProfileByNickname(message.nickname)) {
        // A search by name is not filtered like the recommendations, so it can also find someone
        // who is already a friend.
        reply.friendList.push_back(StrangerInfo<SearchFriendInfo>(*found, request.now));
    } else {
        reply.result = SearchFriendResult_NotFoundNickname;
    }
    request.Reply(reply);
}

HANDLER(C2S_RequestFriend) {
    request.Reply(S2C_RequestFriend{AskFriend(request, message.friendUID), message.friendUID});
}

HANDLER(C2S_RequestFriendAnswer) {
    request.Reply(
        S2C_RequestFriendAnswer{Answer(request, message.inviterUID, message.confirmOK != 0), message.inviterUID});
}

}  // namespace ff::server
