// A fighter's numbers, and how they follow from its hero, level, items, commander and the kind of battle.
#pragma once

#include <optional>
#include <vector>

#include "core/tables/HeroRows.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/BattleType.h"

namespace ff {

struct Stats {
    int _maxHp = 0;
    float _attackPoint = 0.0f;
    int _defencePoint = 0;
    int _attackSpeed = 0;  // Larger is faster.

    // In percent.
    int _criticalRatio = 0;
    int _dodgeRatio = 0;
    int _judgmentRaito = 0;  // The chance of going for the weakest opponent.
    int _ignoreDefence = 0;
    int _hpSteal = 0;
};

struct StatBonus {
    int attack = 0;
    int defence = 0;
    int hp = 0;
};

struct WornItem {
    ItemInfo info;
    RowPtr<ItemData> row;
    int point = 0;  // The main value at the item's enchant level.
};

struct StatSources {
    int level = 1;
    int enchant = 0;
    bool isEnemy = false;
    BattleType battleType = eBattle_None;
    std::optional<ManagerInfo> commander;
    StatBonus perCommanderLevel;
    std::vector<WornItem> items;
    // What a player's hero of this level earns. Monsters go without.
    StatBonus levelBonus;
};

// What level and enchant multiply a hero's table values by: single-precision values, widened.
struct Growth {
    double attack;
    double body;  // Defence and HP.
};

Growth GrowthOf(const Hero& hero, int level, int enchant);
StatBonus CommanderBonus(const ManagerInfo& commander, const StatBonus& perLevel);

// From level and enchant alone: maximum HP, attack and defence.
Stats GrownStats(const Hero& hero, int level, int enchant);

Stats DeriveStats(const Hero& hero, const StatSources& sources);

}  // namespace ff
