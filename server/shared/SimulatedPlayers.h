// The other players of a stand-in server that has only one real one: profiles with teams from the sample heroes, two
// guilds with members, lines in the chat and rows in the rankings, so that a lone player has guilds to join, friends
// to make and someone to talk to. The same tables always give the same players.
#pragma once

#include "core/tables/TableSet.h"
#include "server/shared/SharedStore.h"

namespace ff::server {

inline constexpr int64_t kSeededChatChannel = 1;

// Only a database that has none gets them; times are counted back from `now`. Call it inside a transaction.
void SeedSimulatedPlayers(SharedStore& shared, const TableSet& tables, int64_t now);

}  // namespace ff::server
