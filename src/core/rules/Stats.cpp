/*
 * Derives a fighter's numbers in a fixed order: growth, commander, base percentages, items, level
 * bonus, and last the share for the kind of battle. Because the shares come last, they cut
 * everything added before them. Whole-number stats are truncated along the way while attack stays
 * fractional, so moving a step can change the results.
 */
#include "core/rules/Stats.h"

#include <cmath>

#include "core/rules/Truncate.h"

namespace ff {
namespace {

constexpr float kAttackGrowth = 1.05f;
constexpr float kBodyGrowth = 1.03f;
constexpr float kGrowthPerGrade = 0.01f;
constexpr float kArenaHpShare = 0.5f;
constexpr float kTowerEnemyShare = 0.7f;

// Ties a kind of battle to the awakening percentage that counts in it. In other battles
// AwakeningBonus finds no entry and gives 0.
constexpr std::pair<BattleType, int16_t ItemInfo::*> kAwakenings[] = {
    {eBattle_Boss, &ItemInfo::awake_0},
    {eBattle_Arena, &ItemInfo::awake_1},
    {eBattle_GuildBoss, &ItemInfo::awake_2},
    {eBattle_Mission, &ItemInfo::awake_3},
};

// Attack is missing here because it is the one fractional stat.
constexpr std::pair<ItemSubType, int Stats::*> kSubOptions[] = {
    {ItemSubType::eIST_Vitality, &Stats::_maxHp},          {ItemSubType::eIST_Judgment, &Stats::_judgmentRaito},
    {ItemSubType::eIST_Dodge, &Stats::_dodgeRatio},        {ItemSubType::eIST_Critical, &Stats::_criticalRatio},
    {ItemSubType::eIST_AttackSpeed, &Stats::_attackSpeed}, {ItemSubType::eIST_IgnoreDefence, &Stats::_ignoreDefence},
    {ItemSubType::eIST_HPSteal, &Stats::_hpSteal},         {ItemSubType::eIST_DefencePoint, &Stats::_defencePoint},
};

// Adds in double, which holds every int exactly, so the sum cannot overflow before it is
// truncated.
void Raise(int& stat, int amount) {
    stat = Truncate(static_cast<double>(stat) + amount);
}

void Scale(int& stat, float share) {
    stat = Truncate(static_cast<float>(stat) * share);
}

void AddBonus(Stats& stats, const StatBonus& bonus) {
    stats._attackPoint += static_cast<float>(bonus.attack);
    Raise(stats._defencePoint, bonus.defence);
    Raise(stats._maxHp, bonus.hp);
}

// An awakening of 20 percent on an item with 150 points gives about 30.
float AwakeningBonus(const WornItem& item, BattleType battleType) {
    for (const auto& [type, percent] : kAwakenings) {
        if (type == battleType) {
            return static_cast<float>(item.info.*percent) / 100.0f * static_cast<float>(item.point);
        }
    }
    return 0.0f;
}

void AddItem(Stats& stats, const WornItem& item, BattleType battleType) {
    if (item.row->Type == ItemType::eIT_Weapon) {
        stats._attackPoint += static_cast<float>(item.point);
        stats._attackPoint += AwakeningBonus(item, battleType);
    } else if (item.row->Type == ItemType::eIT_Armor) {
        Raise(stats._defencePoint, item.point);
        // The bonus joins the total before truncation, so its fraction is dropped here, while a
        // weapon's bonus above keeps its own.
        stats._defencePoint = Truncate(static_cast<float>(stats._defencePoint) + AwakeningBonus(item, battleType));
    }

    // The sub-option is looked at apart from the item's type, so armor can raise attack too.
    if (item.row->SubType == ItemSubType::eIST_AttackPoint) {
        stats._attackPoint += item.info.subPoint;
    }
    for (const auto& [subType, stat] : kSubOptions) {
        if (subType == item.row->SubType) {
            Raise(stats.*stat, item.info.subPoint);
        }
    }
}

}  // namespace

Growth GrowthOf(const Hero& hero, int level, int enchant) {
    const auto growth = [&](float base) -> double {
        // Grade 3 at level 10 and enchant 2 has an attack base of 1.05 + 2 * 0.01 = 1.07, raised
        // to 11: about 2.10. At level 1 and enchant 0 the exponent is 0 and the table values stand
        // unchanged.
        const float perLevel = base + static_cast<float>(hero.Grade - 1) * kGrowthPerGrade;
        // Through double, so that the result does not depend on the platform's single-precision power.
        return static_cast<float>(std::pow(static_cast<double>(perLevel), level + enchant - 1));
    };
    return {.attack = growth(kAttackGrowth), .body = growth(kBodyGrowth)};
}

StatBonus CommanderBonus(const ManagerInfo& commander, const StatBonus& perLevel) {
    // Commander levels count from 0, so level 0 already earns one step. At level 4, with 10 attack
    // and 3 per level, the bonus is 10 + 3 * 5 = 25.
    const int levels = commander.level + 1;
    return {.attack = commander.attackPoint + perLevel.attack * levels,
            .defence = commander.defencePoint + perLevel.defence * levels,
            .hp = commander.hp + perLevel.hp * levels};
}

Stats GrownStats(const Hero& hero, int level, int enchant) {
    const Growth growth = GrowthOf(hero, level, enchant);
    return {._maxHp = Truncate(growth.body * hero.MaxHP),
            ._attackPoint = static_cast<float>(growth.attack * hero.AttackPoint),
            ._defencePoint = Truncate(growth.body * hero.DefencePoint)};
}

Stats DeriveStats(const Hero& hero, const StatSources& sources) {
    Stats stats = GrownStats(hero, sources.level, sources.enchant);
    if (sources.commander) {
        AddBonus(stats, CommanderBonus(*sources.commander, sources.perCommanderLevel));
    }

    // An arena enemy is treated like a player's hero: it gets the level bonus and no extra speed.
    const bool isMonster = sources.isEnemy && sources.battleType != eBattle_Arena;
    // Whole-number division: a monster of level 7 gains 3.
    stats._attackSpeed = hero.AttackSpeed + (isMonster ? sources.level / 2 : 0);
    // Set before the items are added, which build on this 1: a critical option of 5 makes 6.
    stats._criticalRatio = 1;
    stats._dodgeRatio = 1;
    stats._judgmentRaito = 1;

    for (const WornItem& item : sources.items) {
        if (item.row) {
            AddItem(stats, item, sources.battleType);
        }
    }
    if (!isMonster) {
        AddBonus(stats, sources.levelBonus);
    }

    // Halves HP for both sides in the arena, 1001 becoming 500, whereas the tower weakens only the
    // enemy.
    if (sources.battleType == eBattle_Arena) {
        Scale(stats._maxHp, kArenaHpShare);
    } else if (sources.battleType == eBattle_Tower && sources.isEnemy) {
        Scale(stats._defencePoint, kTowerEnemyShare);
        Scale(stats._maxHp, kTowerEnemyShare);
    }
    return stats;
}

}  // namespace ff
