/*
 * Checks the arithmetic and the text behind a hero's stats. Growth runs on a hand-built row, the
 * text on hand-built parts, and the equipment share on one shared item whose table row is replaced
 * for each case. The three groups are independent of each other, and the last alone uses the
 * GameTest fixture, for its table data and sample heroes.
 */
#include "lobby/heroes/HeroPower.h"

#include "core/data/Table.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

// The three table values are equal, so a difference between attack and the body values comes from
// their growth alone: 200 becomes 420 attack but 342 defence and HP. Attack speed stays 17
// throughout. The last case must stop at the largest int instead of wrapping.
TEST(HeroPower, GrowsWithGradeLevelAndEnchantAndSaturates) {
    const struct {
        int grade, level, enchant, tableValue, attack, body;
    } cases[] = {
        {1, 1, 0, 200, 200, 200},
        {3, 10, 2, 200, 420, 342},
        {6, 30, 5, 1000, 25547, 13690},
        {6, 200, 5, 1000, INT32_MAX, INT32_MAX},
    };
    for (const auto& c : cases) {
        Hero hero;
        hero.Grade = static_cast<uint8_t>(c.grade);
        hero.AttackPoint = hero.DefencePoint = hero.MaxHP = c.tableValue;
        hero.AttackSpeed = 17;
        EXPECT_EQ(PowerOf(hero, c.level, c.enchant), (HeroPower{c.attack, c.body, c.body, 17})) << "level " << c.level;
    }
}

// Equipment that adds 0 is left out, while a commander who is present shows even "+0". Attack
// speed lists neither commander nor level bonus.
TEST(HeroPower, TextListsThePartsInTheirColours) {
    const PowerParts parts{.own = {12345, 20, 30, 1200},
                           .equipment = {.attack = 1500, .attackSpeed = 4},
                           .commander = HeroPower{.attack = 1100},
                           .levelBonus = HeroPower{.attack = 2400, .defence = 7}};
    EXPECT_EQ(StatText(parts, &HeroPower::attack), "12,345[00aa00]+1,500[-][9999ff]+1100[-][ff99ff]+2400[-]");
    EXPECT_EQ(StatText(parts, &HeroPower::defence), "20[9999ff]+0[-][ff99ff]+7[-]");
    EXPECT_EQ(StatText(parts, &HeroPower::attackSpeed), "1,200[00aa00]+4[-]");
    EXPECT_EQ(StatText({.own = parts.own}, &HeroPower::hp), "30");
}

using EquipmentPartTest = GameTest;

// An attack option on the second weapon leaves 120, not 127, and defence on the second armour
// likewise. An accessory gives its sub-option but no main value.
TEST_F(EquipmentPartTest, CountsMainValuesByPositionAndSubOptionsByKind) {
    using enum ItemSubType;
    // Each item has 100 points at +1, which makes 120, and a sub-option of 7.
    const struct {
        int64_t CardInfo::*position;
        ItemSubType subOption;
        HeroPower expected;
    } cases[] = {
        {&CardInfo::_weaponItemUID, eIST_Vitality, {.attack = 120, .hp = 7}},
        {&CardInfo::_weapon2ItemUID, eIST_AttackPoint, {.attack = 120}},
        {&CardInfo::_armorItemUID, eIST_AttackSpeed, {.defence = 120, .attackSpeed = 7}},
        {&CardInfo::_armor2ItemUID, eIST_DefencePoint, {.defence = 120}},
        {&CardInfo::_accessoryUID, eIST_AttackPoint, {.attack = 7}},
        {&CardInfo::_accessoryUID, eIST_DefencePoint, {.defence = 7}},
        {&CardInfo::_accessoryUID, eIST_AttackSpeed, {.attackSpeed = 7}},
        {&CardInfo::_accessoryUID, eIST_Critical, {}},
    };
    const auto item = std::make_shared<ItemInfo>(ItemInfo{.tableID = 1, .point = 100, .subPoint = 7, .enchant = 1});
    for (const auto& c : cases) {
        const auto row = std::make_shared<ItemData>();
        row->ID = 1;
        row->SubType = c.subOption;
        Table<ItemData>::SetDataList({row});
        CardInfo hero = MakeHero(0, 1002);
        // The lookup knows uid 9 alone, so the other positions resolve to null and add nothing.
        hero.*c.position = 9;
        EXPECT_EQ(EquipmentPart(hero, [&](int64_t uid) { return uid == 9 ? item : nullptr; }), c.expected)
            << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace ff
