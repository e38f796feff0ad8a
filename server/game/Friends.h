// Friendships and friend requests between players, real and simulated, in the shared store. A friendship is kept under
// both players; a request under the one who is asked.
#pragma once

#include "server/game/Request.h"

namespace ff::server {

inline constexpr size_t kMostFriends = 30;
// A player may send each friend one present a day.
inline constexpr int64_t kFriendPresentInterval = kSecondsPerDay;
inline constexpr int32_t kFriendPresentTopaz = 5;

bool AreFriends(SharedStore& shared, int64_t uid, int64_t other);
void Befriend(SharedStore& shared, int64_t uid, int64_t other, int64_t now);
void Unfriend(SharedStore& shared, int64_t uid, int64_t other);
size_t FriendCount(SharedStore& shared, int64_t uid);
bool HasFriendRequests(SharedStore& shared, int64_t uid);

// A new player's first friends and the requests that wait for them, from the simulated players.
void IntroduceSimulatedFriends(Request& request);

}  // namespace ff::server
