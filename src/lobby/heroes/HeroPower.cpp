/*
 * Works out a hero's numbers in separate parts and joins them into coloured text. PowerOf() gives
 * the hero's own values, EquipmentPart() sums what the worn items add, and the commander and level
 * parts bring their bonuses into the same struct. The parts are not added up here: StatText()
 * prints them side by side. Pointers to members let the same code serve each stat.
 */
#include "lobby/heroes/HeroPower.h"

#include "core/data/TableQueries.h"
#include "core/inventory/CardInven.h"
#include "core/rules/Stats.h"
#include "core/rules/Truncate.h"
#include "engine/text/Format.h"

namespace ff {
namespace {

// The stat that an item's main value raises, by ItemEquipSlot.
constexpr int HeroPower::*kMainStats[] = {&HeroPower::attack, &HeroPower::defence, nullptr, &HeroPower::attack,
                                          &HeroPower::defence};

struct SubOption {
    ItemSubType type;
    int HeroPower::*stat;
    bool accessoryOnly;
};

constexpr SubOption kSubOptions[] = {
    {ItemSubType::eIST_AttackPoint, &HeroPower::attack, true},
    {ItemSubType::eIST_DefencePoint, &HeroPower::defence, true},
    {ItemSubType::eIST_Vitality, &HeroPower::hp, false},
    {ItemSubType::eIST_AttackSpeed, &HeroPower::attackSpeed, false},
};

// `position` indexes kMainStats without a check, so it must be below 5. Position 3 raises attack
// and position 4 defence, while the null entry at 2 means that an item there adds no main value.
void AddItem(HeroPower& part, const ItemInfo& item, size_t position) {
    if (kMainStats[position]) {
        part.*kMainStats[position] += CardInven::GetItemPointWithEnchant(item);
    }
    // An item without a table row still gives its main value and loses only the sub option.
    const RowPtr<ItemData> row = Table<ItemData>::GetProperty(item.tableID);
    for (const SubOption& option : kSubOptions) {
        // An attack or defence sub option counts on the accessory alone; vitality and attack speed
        // count in any position.
        if (row && row->SubType == option.type && (!option.accessoryOnly || position == eItemEquipSlot_Accessory)) {
            part.*option.stat += item.subPoint;
        }
    }
}

}  // namespace

HeroPower PowerOf(const Hero& hero, int level, int enchant) {
    // Defence and health grow by the same factor, and attack speed does not grow at all.
    const Growth growth = GrowthOf(hero, level, enchant);
    return {.attack = Truncate(growth.attack * hero.AttackPoint),
            .defence = Truncate(growth.body * hero.DefencePoint),
            .hp = Truncate(growth.body * hero.MaxHP),
            .attackSpeed = hero.AttackSpeed};
}

HeroPower EquipmentPart(const CardInfo& hero, const std::function<ItemInfoPtr(int64_t)>& findItem) {
    HeroPower part;
    const auto equipment = EquipmentOf(hero);
    for (size_t position = 0; position < equipment.size(); ++position) {
        // Positions for which no item is found are skipped and add nothing.
        if (const ItemInfoPtr item = findItem(equipment[position])) {
            AddItem(part, *item, position);
        }
    }
    return part;
}

HeroPower CommanderPart(const ManagerInfo& commander) {
    const StatBonus bonus = CommanderBonus(commander, {.attack = GlobalValue("CommanderBonus_Attack"),
                                                       .defence = GlobalValue("CommanderBonus_Defence"),
                                                       .hp = GlobalValue("CommanderBonus_Hp")});
    return {.attack = bonus.attack, .defence = bonus.defence, .hp = bonus.hp};
}

std::optional<HeroPower> LevelBonusPart(const Hero& hero, int level) {
    const RowPtr<LevelBonusTableData> row = LevelBonusTable::GetData(level, hero.IsAwakeHero);
    // No row gives no part at all, which differs from a row of zeros: StatText() leaves out the
    // first and prints "+0" for the second.
    if (!row) {
        return std::nullopt;
    }
    return HeroPower{.attack = row->Attack, .defence = row->Defence, .hp = row->Hp};
}

std::string StatText(const PowerParts& parts, int HeroPower::*stat) {
    std::string text = Thousands(parts.own.*stat);
    // A zero from equipment is left out, unlike a zero from the commander. Own 980, equipment 0
    // and commander 15 give "980[9999ff]+15[-]".
    if (parts.equipment.*stat > 0) {
        text += Format("[00aa00]+{0}[-]", Thousands(parts.equipment.*stat));
    }
    // Only equipment makes a hero faster.
    if (stat == &HeroPower::attackSpeed) {
        return text;
    }
    if (parts.commander) {
        text += Format("[9999ff]+{0}[-]", (*parts.commander).*stat);
    }
    if (parts.levelBonus) {
        text += Format("[ff99ff]+{0}[-]", (*parts.levelBonus).*stat);
    }
    return text;
}

}  // namespace ff
