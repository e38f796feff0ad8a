// What the measurements make the stand-in server hold beyond a veteran's account: players of the bench's own, the
// mail, the world boss's ranking, and guilds that the player leads, belongs to or is out of.
#pragma once

#include <cstddef>
#include <cstdint>

#include "server/shared/SharedRecords.h"

namespace ff::server {
struct Request;
}

namespace ff::bench {

// Far from the simulated players' own uids, and from the ranking's.
inline constexpr int64_t kFirstBenchUid = server::kFirstSimulatedUid + 20'000;
// The guild that the player leads.
inline constexpr int64_t kBenchGuildUid = 900'000;
// The guild of another's that the player belongs to.
inline constexpr int64_t kHostGuildUid = 899'999;

// A bench player, "Bench" and its index, with a profile so that lists of friends and members can name it.
int64_t BenchPlayer(server::Request& request, size_t index);

// So many gifts of gold in place of the mail that the account had.
void ArrangeMail(server::Request& request, size_t rows);

// As many players as the stand-in lists in the world boss's ranking.
inline constexpr size_t kWorldBossRanked = 50;

// The world boss's board holds the simulated players, who fill the view by themselves, and bench players above them
// up to so many; with 0, the simulated players alone.
void ArrangeWorldBoss(server::Request& request, size_t rows);

// The player in no guild, with no request to join one. Both of the bench's guilds go.
void LeaveGuilds(server::Request& request);
// The player as the master of the bench's guild, which it founds if need be.
void LeadBenchGuild(server::Request& request);
// The player as a plain member of a guild that a bench player leads, with one other member beside.
void JoinHostGuild(server::Request& request);
// The player as the master of the bench's guild, with one bench player as a member, whose row offers the master's
// pop-up.
void LeadGuildOfTwo(server::Request& request);

}  // namespace ff::bench
