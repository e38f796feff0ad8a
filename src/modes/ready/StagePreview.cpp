/*
 * Turns a stage's table row into a title and a short list of enemy ids. The adventure walks its
 * waves itself, while the tower hands its row to the single-wave reader; both pass each id through
 * AddEnemy, which filters the list.
 */
#include "modes/ready/StagePreview.h"

#include <algorithm>

#include "battle/hud/BattleUI.h"
#include "core/data/Table.h"

namespace ff {
namespace {

constexpr size_t kMaxPreviewedEnemies = 5;
constexpr int kNoEnemy = -1;

void AddEnemy(std::vector<int>& enemyIDs, int id) {
    const bool isKnown = std::ranges::find(enemyIDs, id) != enemyIDs.end();
    // Ids 7, -1, 7, 9 leave 7, 9: the gap and the repeat are dropped, and a full list ignores
    // whatever follows.
    if (id != kNoEnemy && !isKnown && enemyIDs.size() < kMaxPreviewedEnemies) {
        enemyIDs.push_back(id);
    }
}

}  // namespace

StagePreview PreviewAdventure(int stageID) {
    StagePreview preview{AdventureStageName(stageID), {}};
    const auto row = Table<AdventureData>::GetProperty(stageID);
    // The row is tested in the loop condition, so a missing one still returns the title, with no
    // enemies. The minimum keeps `wave` below kMaxAdventureSteps whatever LastStep says.
    for (int wave = 0; row && wave < std::min<int>(row->LastStep, kMaxAdventureSteps); ++wave) {
        for (const AdvEnemyInfo& enemy : row->_advEnemyInfo[wave]) {
            AddEnemy(preview.enemyIDs, enemy.enemyUID);
        }
    }
    return preview;
}

StagePreview PreviewTower(int floor) {
    return PreviewSingleWave(Table<TowerData>::GetProperty(floor).get());
}

StagePreview PreviewSingleWave(const SingleWaveProperty* row) {
    StagePreview preview;
    if (row) {
        preview.title = row->Name;
        for (const int id : row->MonsterID) {
            AddEnemy(preview.enemyIDs, id);
        }
    }
    return preview;
}

}  // namespace ff
