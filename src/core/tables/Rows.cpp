/*
 * Holds the row code that goes beyond declaring a column. Report and EnemyColumns describe a row's
 * fields to a schema while the row is being constructed; Hero::Link runs after the attributes are
 * read and resolves skill IDs to rows, so the skills must already be in the table set. The
 * remaining methods answer questions about a filled row.
 */
#include "core/tables/Rows.h"

#include "core/tables/TableSchema.h"
#include "core/tables/TableSet.h"

#include <fmt/core.h>

namespace ff {

void BaseProperty::Report(std::string_view pattern, size_t number, TableColumn::Type type, void* field,
                          std::string_view list) {
    std::string name(pattern);
    // Only the first '#' is replaced: "GrowthLevel_#" with number 3 becomes "GrowthLevel_3".
    if (const size_t mark = name.find('#'); mark != std::string::npos) {
        name.replace(mark, 1, std::to_string(number));
    }
    // The offset counts from the BaseProperty part, the same origin that RowSource::States
    // measures from.
    _declaredColumns->push_back({name, type, static_cast<char*>(field) - reinterpret_cast<char*>(this), list});
}

void Hero::Link(const RowSource& source) {
    // The ID is taken by reference because States recognises a field by its address; a copy would
    // match no column.
    const auto skillOf = [&](const int32_t& id) {
        return source.States(&id) ? source.tables.Find<Skill>(id) : nullptr;
    };
    NormalAttackSkill = skillOf(AttackSkillID);
    _skill = {skillOf(SkillID[0]), skillOf(SkillID[1])};
}

AdventureData::Waves AdventureData::EnemyColumns(Waves* waves) {
    // Without a column list the loop is skipped, so ordinary rows do not pay for formatting 30
    // names.
    for (size_t step = 0; _declaredColumns && step < kMaxAdventureSteps; ++step) {
        for (size_t slot = 0; slot < kEnemySlotCount; ++slot) {
            Declare(fmt::format("S{}_{}UID", step + 1, slot + 1), &(*waves)[step][slot].enemyUID);
            Declare(fmt::format("S{}_{}Level", step + 1, slot + 1), &(*waves)[step][slot].enemyLevel);
        }
    }
    // This value initialises the very field whose address was passed in, so every slot starts at
    // zero.
    return {};
}

AdvEnemyInfo AdventureData::Enemy(int step, int slot) const {
    // The casts turn a negative index into a huge one, so a single comparison rejects both ends.
    if (static_cast<size_t>(step) >= kMaxAdventureSteps || static_cast<size_t>(slot) >= kEnemySlotCount) {
        return {.enemyUID = -1};
    }
    return _advEnemyInfo[step][slot];
}

std::string_view ShopItemData::PriceIconName(Language gameLanguage) const {
    switch (PayType) {
        case ShopItemPayType::ePayType_Ruby:
            return "Ruby";
        case ShopItemPayType::ePayType_Topaz:
            return "Topaz";
        case ShopItemPayType::ePayType_Cash:
            return gameLanguage == Language::kKorean ? "Shop-Cash" : "";
        case ShopItemPayType::ePayType_Mileage:
            return "MileageIcon";
        default:
            return "";
    }
}

}  // namespace ff
