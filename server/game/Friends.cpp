/*
 * Keeps a friendship as two mirrored rows and a request as a single one. Befriend and Unfriend
 * write both rows, so AreFriends and FriendCount need to read one side only.
 * IntroduceSimulatedFriends builds a new player's first list on top of Befriend.
 */
#include "server/game/Friends.h"

namespace ff::server {
namespace {

struct Introduction {
    int player;  // Counted from kFirstSimulatedUid.
    int64_t presentWaitSeconds;
};

// Marrowby and Quillon can take a present now; Wrenna got one three hours ago.
constexpr Introduction kFirstFriends[] = {{0, 0}, {2, 0}, {6, kSecondsPerDay - 3 * 3600}};
// Ysolde and Hobbin have asked to be friends.
constexpr int kFirstAskers[] = {3, 7};

}  // namespace

bool AreFriends(SharedStore& shared, int64_t uid, int64_t other) {
    return shared.Find(kFriends, uid, other).has_value();
}

void Befriend(SharedStore& shared, int64_t uid, int64_t other, int64_t now) {
    shared.Put(kFriends, uid, other, Relation{.since = now});
    shared.Put(kFriends, other, uid, Relation{.since = now});
    // Requests in both directions go, since each player may have asked the other.
    shared.Remove(kFriendRequests, uid, other);
    shared.Remove(kFriendRequests, other, uid);
}

void Unfriend(SharedStore& shared, int64_t uid, int64_t other) {
    shared.Remove(kFriends, uid, other);
    shared.Remove(kFriends, other, uid);
}

size_t FriendCount(SharedStore& shared, int64_t uid) {
    return shared.List(kFriends, uid).size();
}

bool HasFriendRequests(SharedStore& shared, int64_t uid) {
    return !shared.List(kFriendRequests, uid, 1).empty();
}

void IntroduceSimulatedFriends(Request& request) {
    const int64_t uid = request.account.uid;
    for (const Introduction& introduction : kFirstFriends) {
        const int64_t other = kFirstSimulatedUid + introduction.player;
        // A simulated player without a profile is skipped, so no friendship points at nobody.
        if (!request.shared.FindProfile(other)) {
            continue;
        }
        Befriend(request.shared, uid, other, request.now);
        // Writes the player's own side again to add the present time: a wait of 0 allows a present
        // at once, while for Wrenna 21 of the 24 hours are left.
        request.shared.Put(
            kFriends, uid, other,
            Relation{.since = request.now, .nextPresentAt = request.now + introduction.presentWaitSeconds});
    }
    for (const int player : kFirstAskers) {
        const int64_t other = kFirstSimulatedUid + player;
        if (request.shared.FindProfile(other)) {
            request.shared.Put(kFriendRequests, uid, other, Relation{.since = request.now});
        }
    }
}

}  // namespace ff::server
