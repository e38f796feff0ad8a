// The heads-up screen of a battle.
#pragma once

#include <cstdint>

#include "engine/scene/Screen.h"

namespace ff {

class BattleUI final : public Screen<BattleUI> {
public:
    // Prepares the screen for the kind of battle that is starting.
    void Show();

    void MoveEndStep();
    void SetArenaEnemyNickname(int level, std::string_view enemyNickname);
    void UpdateArenaTime(int arenaTime);
    void UpdateArenaMyTeamHP(float hp, float maxHp);
    void UpdateArenaEnemyTeamHP(float hp, float maxHp);
    void SetBossDamageLabel(int64_t damage);
    void SetBossGetGoldLabel(int64_t gold);
    void ShowBossPowerUp();
    // Tells the server that the battle is still going on.
    void SetBattleStep2();
};

}  // namespace ff
