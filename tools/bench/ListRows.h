// What the stand-in server is made to hold for each long list that the benchmark scrolls, with few rows or many.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/bench/Arranging.h"

namespace ff::server {
struct Request;
}

namespace ff::bench {

// A grade 2 sword, which can be enchanted from +0 and combined at +5.
inline constexpr int32_t kBenchSword = 102;
// The veteran's heroes that the growth pages are opened for: a six-star, a five-star that can be combined, and a
// five-star attacker whose evolution takes the attackers' cube of grade 5.
inline constexpr int32_t kSixStar = 1006;
inline constexpr int32_t kCombinable = 1005;
inline constexpr int32_t kAttackerCube = 2015;
// The six-star whose first copy by level the veteran has transcended 45 times, past the tiers of one material.
inline constexpr int32_t kTranscendedCinder = 1026;
// A hero of grade 1 that a new account has in no deck, and so can sell.
inline constexpr int32_t kNovice = 1081;
// The bench player whose lobby is visited for its heroes, apart from the friends and members.
inline constexpr size_t kVisitedPlayer = 999;
// The guild whose page lists its members, above every other guild of the ranking.
inline constexpr int64_t kVisitedGuildUid = kBenchGuildUid + 100;
// The guilds that the search finds, and whose bosses are felled, by a name that only they share.
inline constexpr int64_t kFirstFoundGuildUid = kBenchGuildUid + 200;
inline constexpr size_t kFoundGuilds = 50;

void ArrangeHeroes(server::Request& request, size_t rows);
// Every hero can be enhanced, so that any may be the one whose materials are listed.
void ArrangeMaterials(server::Request& request, size_t rows);
// Items that no hero wears come and go; those worn stay.
void ArrangeItems(server::Request& request, size_t rows);
void ArrangeEnchantMaterials(server::Request& request, size_t rows);
void ArrangeSynthesisMaterials(server::Request& request, size_t rows);
void ArrangeSixStars(server::Request& request, size_t rows);
// Plain Cinders beside the transcended one, which stays.
void ArrangeCinders(server::Request& request, size_t rows);
void ArrangeCombinable(server::Request& request, size_t rows);
void ArrangeNovices(server::Request& request, size_t rows);
void ArrangeCubes(server::Request& request, size_t rows);
// A player of so many heroes, whose lobby lists them all.
void ArrangeVisitedHeroes(server::Request& request, size_t rows);
void ArrangeFriends(server::Request& request, size_t rows);
// The player leads a guild of its own, with so many members beside.
void ArrangeMembers(server::Request& request, size_t rows);
// The ranking lists the guilds that the stand-in seeds and so many more, up to the fifty that it shows.
void ArrangeGuilds(server::Request& request, size_t rows);
// The arena's board holds the simulated players, who fill the view by themselves, and bench players above them up to
// so many, each with a team of five.
void ArrangeArena(server::Request& request, size_t rows);
// A guild of so many members, the master among them, that leads the ranking.
void ArrangeVisitedGuild(server::Request& request, size_t rows);
void ArrangeSearch(server::Request& request, size_t rows);
// The player leads its own guild, for the boss page.
void ArrangeBossRanking(server::Request& request, size_t rows);
// The player leads its own guild, which so many players ask to join.
void ArrangeApplicants(server::Request& request, size_t rows);
// Every chain's first link reached and not yet claimed. Every link of a chain counts the same deeds, so the later ones
// stand as far on. Unless all are shown, the list holds the first two links of each chain.
void ArrangeMissions(server::Request& request, size_t rows);

}  // namespace ff::bench
