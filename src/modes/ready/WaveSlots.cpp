/*
 * Pairs cells with the wave's positions by index and hands each occupied cell a new CardInfo in
 * which only the id and the level are set.
 */
#include "modes/ready/WaveSlots.h"

namespace ff {
namespace {

constexpr int32_t kNoEnemy = -1;

}  // namespace

void ShowWave(std::span<const Handle<HeroTeamSlotUI>> cells, const SingleWaveProperty& row) {
    // Stops at the shorter of the two lists, so cells beyond the wave's last position keep the
    // state they had.
    for (size_t i = 0; i < cells.size() && i < row.MonsterID.size(); ++i) {
        HeroTeamSlotUI& cell = *cells[i];
        const int32_t enemy = row.MonsterID[i];
        cell.Owner().SetActive(enemy != kNoEnemy);
        if (enemy != kNoEnemy) {
            const auto level = static_cast<uint8_t>(row.MonsterLevel[i]);
            cell.SetHeroInfo(std::make_shared<CardInfo>(CardInfo{._baseUID = enemy, ._level = level}));
        }
    }
}

}  // namespace ff
