/*
 * Runs a hero and its table row through an ordered list of small checks to find the one question
 * worth asking before the hero is used up, and prices a sale from the row's grade.
 */
#include "growth/heroes/HeroGrowthRules.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/inventory/OwnedRecords.h"
#include "core/tables/Formulas.h"

namespace ff {
namespace {

// Above this grade a material is worth a second thought.
constexpr int kHighMaterialGrade = 3;

bool HasGoneBeyond(const CardInfo& hero, const Hero&) {
    return hero._beyond > 0;
}

bool IsEnchanted(const CardInfo& hero, const Hero&) {
    return hero._enchant > 0;
}

bool IsOfHighGrade(const CardInfo&, const Hero& row) {
    // Grade 3 raises no question, grade 4 does.
    return row.Grade > kHighMaterialGrade;
}

bool IsEvolutionMaterial(const CardInfo&, const Hero& row) {
    return row.IsEvolutionSrcHero;
}

// -1 is an empty position and -2 a closed one.
bool WearsEquipment(const CardInfo& hero, const Hero&) {
    return std::ranges::any_of(EquipmentOf(hero), [](int64_t uid) { return uid >= 0; });
}

// The order is the priority, because the search stops at the first check that applies: a hero with
// _beyond 1 and _enchant 3 raises the beyond question and not the enchant one.
constexpr struct {
    bool (*applies)(const CardInfo&, const Hero&);
    std::string_view key;
} kQuestions[] = {
    {HasGoneBeyond, "HeroEnchantUI_IsBeyondHero_Message"},   {IsEnchanted, "HeroEnchantUI_IsEnchantHero_Message"},
    {IsOfHighGrade, "HeroEnchantUI_IsHighGradeHeroMessage"}, {IsEvolutionMaterial, "HeroEnchantUI_IsCube_Message"},
    {WearsEquipment, "HeroEnchantUI_IsEquipGear_Message"},
};

}  // namespace

std::string_view MaterialQuestion(const CardInfo& hero, const Hero& row) {
    for (const auto& question : kQuestions) {
        if (question.applies(hero, row)) {
            return question.key;
        }
    }
    return {};
}

int SellCardGold(const CardInfo& hero) {
    const RowPtr<Hero> row = Table<Hero>::GetProperty(hero._baseUID);
    // The grade alone sets the price, so enchant level and worn equipment add nothing to it.
    return row ? HeroSellGold(row->Grade) : 0;
}

}  // namespace ff
