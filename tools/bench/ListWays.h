// The way from the main lobby to each long list that the benchmark scrolls. Each is called once the server holds the
// rows, with as many rows as the list is to show, and ends with the list on the screen.
#pragma once

#include <cstddef>

namespace ff::drive {
class Player;
}

namespace ff::bench {

// As the mission tables have them. The short side is the same continuing list with the links that wait on others left
// out: twelve rows, which cover the view through a whole stroke, as the short sides of the other lists do. The six
// daily rows left part of the view bare, the more so as they overscrolled, and were rows of another kind.
inline constexpr size_t kAllMissions = 24;
inline constexpr size_t kMissionChains = 6;
inline constexpr size_t kShownMissions = 2 * kMissionChains;

void OpenHeroes(drive::Player& player, size_t rows);
void OpenItems(drive::Player& player, size_t rows);
void OpenMaterials(drive::Player& player, size_t rows);
void OpenHeroSale(drive::Player& player, size_t rows);
void OpenCombination(drive::Player& player, size_t rows);
void OpenBeyond(drive::Player& player, size_t rows);
void OpenBeyond2(drive::Player& player, size_t rows);
void OpenEvolution(drive::Player& player, size_t rows);
void OpenSlotOpening(drive::Player& player, size_t rows);
void OpenAwakening(drive::Player& player, size_t rows);
void OpenVisitedHeroes(drive::Player& player, size_t rows);
void OpenSell(drive::Player& player, size_t rows);
void OpenEnchant(drive::Player& player, size_t rows);
void OpenSynthesis(drive::Player& player, size_t rows);
void OpenMail(drive::Player& player, size_t rows);
// Shows all the missions, or only the links that wait on none, as the rows ask.
void OpenMissions(drive::Player& player, size_t rows);
void OpenFriends(drive::Player& player, size_t rows);
void OpenMembers(drive::Player& player, size_t rows);
void OpenRanking(drive::Player& player, size_t rows);
void OpenArena(drive::Player& player, size_t rows);
void OpenWorldBoss(drive::Player& player, size_t rows);
void OpenOtherGuild(drive::Player& player, size_t rows);
void OpenSearch(drive::Player& player, size_t rows);
void OpenBossRanking(drive::Player& player, size_t rows);
void OpenApplicants(drive::Player& player, size_t rows);
// The chat is given its lines by the client itself, in place of those it had.
void OpenChat(drive::Player& player, size_t rows);
// The encyclopedia is given its entries by the client itself, for as long as it runs.
void OpenCodex(drive::Player& player, size_t rows);

}  // namespace ff::bench
