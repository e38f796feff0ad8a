/*
 * Checks how DeriveStats turns a hero's table row, level, enchant, items, commander and kind of
 * battle into final stats. Each test varies one source, so the expected numbers can be worked out
 * by hand. Attack stays a fraction, while defence and health are cut to whole numbers along the
 * way, which makes the order of the steps visible in the results.
 */
#include "core/rules/Stats.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

Hero HeroOfGrade(int grade) {
    Hero hero;
    hero.Grade = static_cast<uint8_t>(grade);
    // The odd 1001 and 101 leave fractions after most multiplications, so a missing or extra
    // truncation changes the result.
    hero.MaxHP = 1001;
    hero.AttackPoint = 200;
    hero.DefencePoint = 101;
    hero.AttackSpeed = 30;
    return hero;
}

WornItem Item(ItemType type, int point, ItemSubType subType = ItemSubType::eIST_None, int16_t subPoint = 0) {
    auto row = std::make_shared<ItemData>();
    row->Type = type;
    row->SubType = subType;
    // The four awake values are percentages, all different, so a result tells which of them was
    // applied.
    return {{.subPoint = subPoint, .awake_0 = 10, .awake_1 = 20, .awake_2 = 30, .awake_3 = 50}, row, point};
}

// The exponent is the level less one plus the enchant: level 10 with enchant 1 gives 1.10^10, so
// 200 becomes 518.748. The last case grows far beyond an int, and defence and health must stop at
// INT32_MAX instead of wrapping round.
TEST(Stats, GrowWithLevelEnchantAndGrade) {
    const struct {
        int grade, level, enchant;
        float attack;
        int defence, hp;
    } cases[] = {
        {1, 1, 0, 200.0f, 101, 1001},
        {1, 3, 0, 220.5f, 107, 1061},     // 1.05^2 and 1.03^2
        {1, 1, 2, 220.5f, 107, 1061},     // An enchant counts as a level.
        {6, 10, 1, 518.748f, 218, 2161},  // 1.10^10 and 1.08^10
        {6, 255, 5, 1.0516e13f, INT32_MAX, INT32_MAX},
    };
    for (const auto& [grade, level, enchant, attack, defence, hp] : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << grade << " level " << level);
        const Stats stats = DeriveStats(HeroOfGrade(grade), {.level = level, .enchant = enchant});
        // Attack is compared within a thousandth of its size, since the last case is around 10^13.
        EXPECT_NEAR(stats._attackPoint, attack, attack * 1e-3);
        EXPECT_EQ(stats._defencePoint, defence);
        EXPECT_EQ(stats._maxHp, hp);
    }
}

TEST(Stats, RoundNumbersShowThePrecisionOfEachStep) {
    // Round values put the product right at a whole number. With 101 the result would be 104
    // whether or not the precision was lost.
    Hero hero = HeroOfGrade(1);
    hero.DefencePoint = 100;
    hero.MaxHP = 1000;
    // As a float 1.03 is 1.02999997, and the double product does not round that away.
    const Stats grown = DeriveStats(hero, {.level = 2});
    EXPECT_EQ(std::tuple(grown._defencePoint, grown._maxHp), std::tuple(102, 1029));
    // As a float 0.7 is 0.69999999, and the float product does.
    const Stats weakened = DeriveStats(hero, {.isEnemy = true, .battleType = eBattle_Tower});
    EXPECT_EQ(std::tuple(weakened._defencePoint, weakened._maxHp), std::tuple(70, 700));
}

TEST(Stats, TheCommanderAddsItsPointsAndABonusForEachLevel) {
    // The first number, 4, counts as five levels. Attack is 200 + 7 + 5 x 2 = 217, defence 101 + 8
    // + 5 = 114 and health 1001 + 9 + 5 x 10 = 1060.
    const Stats stats = DeriveStats(HeroOfGrade(1), {.commander = ManagerInfo{4, 7, 8, 9},
                                                     .perCommanderLevel = {.attack = 2, .defence = 1, .hp = 10}});
    EXPECT_EQ(stats._attackPoint, 217.0f);
    EXPECT_EQ(stats._defencePoint, 114);
    EXPECT_EQ(stats._maxHp, 1060);
}

TEST(Stats, ItemsAwakenByBattleKindAndArmourIsCutAfterEachPiece) {
    // The accessory's 999 points and those of the item without a table row must not reach any
    // stat.
    const std::vector items{Item(ItemType::eIT_Weapon, 15), Item(ItemType::eIT_Armor, 15),
                            Item(ItemType::eIT_Armor, 15), Item(ItemType::eIT_Accessory, 999), WornItem{.point = 999}};
    // Each kind applies its own awake percentage, and the tower none. Against the boss a 15-point
    // piece is worth 16.5: 101 + 16.5 is cut to 117, and 117 + 16.5 to 133. Cutting once at the
    // end would give 134.
    const std::tuple<BattleType, float, int> cases[] = {
        {eBattle_Tower, 215.0f, 131},     {eBattle_Boss, 216.5f, 133},    {eBattle_Arena, 218.0f, 137},
        {eBattle_GuildBoss, 219.5f, 139}, {eBattle_Mission, 222.5f, 145},
    };
    for (const auto& [type, attack, defence] : cases) {
        const Stats stats = DeriveStats(HeroOfGrade(1), {.battleType = type, .items = items});
        EXPECT_FLOAT_EQ(stats._attackPoint, attack) << int{type};
        EXPECT_EQ(stats._defencePoint, defence) << int{type};
    }
}

TEST(Stats, EachSubOptionRaisesItsOwnStat) {
    StatSources sources;
    for (int16_t option = 1; option <= 9; ++option) {
        // The option's number is also its value and the item has no points, so a bonus on the
        // wrong stat stands out: health gains 1, attack 8 and defence 9.
        sources.items.push_back(Item(ItemType::eIT_Accessory, 0, ItemSubType{option}, option));
    }
    const Stats s = DeriveStats(HeroOfGrade(1), sources);
    EXPECT_EQ(std::tuple(s._maxHp, s._judgmentRaito, s._dodgeRatio, s._criticalRatio, s._attackSpeed, s._ignoreDefence,
                         s._hpSteal, s._attackPoint, s._defencePoint),
              std::tuple(1002, 3, 4, 5, 35, 6, 7, 208.0f, 110));
}

// Outside the arena enemies get one more speed but no level bonus. In the arena both sides get the
// bonus and half the health, 1161 becoming 580. Tower enemies keep 0.7 of defence and health, so
// 107 becomes 74.
TEST(Stats, SideAndBattleKindDecideSpeedLevelBonusAndHandicaps) {
    const struct {
        BattleType type;
        bool isEnemy;
        int speed, defence, hp;
    } cases[] = {
        {eBattle_Mission, false, 30, 117, 1161}, {eBattle_Mission, true, 31, 107, 1061},
        {eBattle_Arena, false, 30, 117, 580},    {eBattle_Arena, true, 30, 117, 580},
        {eBattle_Tower, false, 30, 117, 1161},   {eBattle_Tower, true, 31, 74, 742},
    };
    for (const auto& [type, isEnemy, speed, defence, hp] : cases) {
        const Stats stats =
            DeriveStats(HeroOfGrade(1),
                        {.level = 3, .isEnemy = isEnemy, .battleType = type, .levelBonus = {.defence = 10, .hp = 100}});
        EXPECT_EQ(std::tuple(stats._attackSpeed, stats._defencePoint, stats._maxHp), std::tuple(speed, defence, hp))
            << int{type} << (isEnemy ? " enemy" : " player");
    }
}

}  // namespace
}  // namespace ff
