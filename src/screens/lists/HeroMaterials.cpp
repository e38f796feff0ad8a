/*
 * Picks the heroes that a growth page offers, sorts them and binds them to toggle cards.
 * IsMaterial runs the checks common to the pages and then the page's own rule from kPageRules, and
 * ListMaterials applies it to the whole box. The comparers answer -1, 0 or 1, which SortMaterials
 * turns into the less-than that the standard sort takes.
 */
#include "screens/lists/HeroMaterials.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "core/tables/GlobalRows.h"
#include "screens/cells/HeroListSlotUI.h"

namespace ff {
namespace {

// The highest grade that may be sold or combined.
constexpr int kHighestOrdinaryGrade = 5;

struct Pair {
    const Hero& hero;
    const Hero& target;
};

using PageRule = bool (*)(const CardInfo& hero, const CardInfo& target, Pair rows);

bool AnyHero(const CardInfo&, const CardInfo&, Pair) {
    return true;
}

bool TopGradeAtFive(const CardInfo& hero, const CardInfo&, Pair rows) {
    return rows.hero.Grade == CardInfoEnum::eMaxGrade && hero._enchant == CardInfoEnum::eMaxEnchant;
}

bool OfLevelLimitGrade(const CardInfo&, const CardInfo&, Pair rows) {
    return rows.hero.Grade == GlobalValue(GlobalTableName::kHeroBeyondGrade);
}

bool SameOrBeyondKind(const CardInfo& hero, const CardInfo& target, Pair rows) {
    const bool kind = hero._baseUID == target._baseUID || hero._baseUID == rows.target.BeyoundHeroID;
    return kind && OfLevelLimitGrade(hero, target, rows);
}

bool EvolutionMaterial(const CardInfo&, const CardInfo&, Pair rows) {
    return rows.hero.Grade == rows.target.Grade && rows.hero.Type == rows.target.Type && rows.hero.IsEvolutionSrcHero;
}

// The enchant is asked of the material alone but the level of both, so a target below the level
// gets an empty list.
bool CombinationPartner(const CardInfo& hero, const CardInfo& target, Pair rows) {
    return rows.hero.Grade <= kHighestOrdinaryGrade && rows.hero.Grade == rows.target.Grade &&
           hero._enchant == CardInfoEnum::eMaxEnchant && hero._level >= CardInfoEnum::eCombinationLevel &&
           target._level >= CardInfoEnum::eCombinationLevel;
}

bool Sellable(const CardInfo&, const CardInfo&, Pair rows) {
    return rows.hero.Grade <= kHighestOrdinaryGrade;
}

struct PageRow {
    MaterialPage page;
    // Lists the target too, whose row the rule does not need.
    bool takesTarget;
    PageRule rule;
};

// Found by the page value, so the order of the rows is free; a page without a row here offers
// nothing.
constexpr PageRow kPageRules[] = {
    {MaterialPage::kEnchant, false, AnyHero},
    {MaterialPage::kAwakening, false, TopGradeAtFive},
    {MaterialPage::kBeyond, false, SameOrBeyondKind},
    {MaterialPage::kEvolution, false, EvolutionMaterial},
    {MaterialPage::kCombination, false, CombinationPartner},
    {MaterialPage::kUltimateEnchant, false, OfLevelLimitGrade},
    {MaterialPage::kSell, true, Sellable},
};

// Gives -1, 0 or 1 without the overflow that a plain subtraction could have: 5 against 3 is 1 - 0
// = 1.
int Compare(int left, int right) {
    return (left > right) - (left < right);
}

// The rows of both heroes, or, when either has none, how the two compare: a hero without a row goes after all others,
// and two such heroes are alike.
struct Rows {
    RowPtr<Hero> src, dest;
    int missing;
};

Rows RowsOf(const CardInfo& src, const CardInfo& dest) {
    Rows rows{Table<Hero>::GetProperty(src._baseUID), Table<Hero>::GetProperty(dest._baseUID), 0};
    // A missing row counts as 1: only src missing gives 1, only dest missing gives -1, both
    // missing give 0.
    rows.missing = Compare(!rows.src, !rows.dest);
    return rows;
}

int CompareByGrade(const CardInfo& src, const CardInfo& dest, int direction, WithinGrade within) {
    const Rows rows = RowsOf(src, dest);
    if (!rows.src || !rows.dest) {
        // Not multiplied by the direction, or heroes without a row would come first when the order
        // is turned round.
        return rows.missing;
    }
    // Grades 3 and 5 compare as -1; direction 1 keeps that and puts 3 first, direction -1 makes it
    // 1 and puts 5 first. Equal grades give 0 under kKeepOrder, which leaves them to the stable
    // sort.
    if (const int grade = Compare(rows.src->Grade, rows.dest->Grade); grade || within == WithinGrade::kKeepOrder) {
        return grade * direction;
    }
    return Compare(src._enchant, dest._enchant) * direction;
}

}  // namespace

bool IsMaterial(MaterialPage page, const CardInfo& hero, const CardInfo& target) {
    const auto found = std::ranges::find(kPageRules, page, &PageRow::page);
    const RowPtr<Hero> heroRow = Table<Hero>::GetProperty(hero._baseUID);
    const RowPtr<Hero> targetRow = Table<Hero>::GetProperty(target._baseUID);
    if (found == std::end(kPageRules) || !heroRow || (!targetRow && !found->takesTarget)) {
        return false;
    }
    // The slot tells heroes apart, so a second hero of the target's kind can still be offered.
    if (!found->takesTarget && hero._slot == target._slot) {
        return false;
    }
    const CardInven& box = *CardInven::Instance;
    if (hero._isLock || box.IsArenaDeckCard(hero._slot) || box.IsPartyDeckCard(hero._slot)) {
        return false;
    }
    // Only the sell page goes on without the target's row, and its rule does not read it.
    return found->rule(hero, target, {*heroRow, targetRow ? *targetRow : *heroRow});
}

std::vector<CardInfoPtr> ListMaterials(MaterialPage page, const CardInfo& target) {
    std::vector<CardInfoPtr> heroes;
    for (const CardInfoPtr& hero : CardInven::Instance->_list) {
        if (IsMaterial(page, *hero, target)) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

int CardGradeDownSort(const CardInfo& src, const CardInfo& dest, WithinGrade within) {
    return CompareByGrade(src, dest, 1, within);
}

int CardGradeUpSort(const CardInfo& src, const CardInfo& dest, WithinGrade within) {
    return CompareByGrade(src, dest, -1, within);
}

int SellOrder(const CardInfo& src, const CardInfo& dest, int16_t targetSlot) {
    const bool srcFirst = src._slot == targetSlot;
    const bool destFirst = dest._slot == targetSlot;
    // When both or neither sit in the slot, the grade decides; this keeps a hero compared with
    // itself at 0.
    if (srcFirst != destFirst) {
        return srcFirst ? -1 : 1;
    }
    const Rows rows = RowsOf(src, dest);
    if (!rows.src || !rows.dest) {
        return rows.missing;
    }
    return Compare(rows.src->Grade, rows.dest->Grade);
}

void SortMaterials(std::vector<CardInfoPtr>& heroes,
                   const std::function<int(const CardInfo&, const CardInfo&)>& order) {
    // Testing for below 0, not at most 0, keeps the comparison strict, as the sort requires: of
    // two equal heroes neither goes before the other.
    std::ranges::stable_sort(
        heroes, [&order](const CardInfoPtr& src, const CardInfoPtr& dest) { return order(*src, *dest) < 0; });
}

void SortMaterials(std::vector<CardInfoPtr>& heroes, MaterialOrder order, WithinGrade within) {
    const auto compare = order == MaterialOrder::kGradeUp ? CardGradeUpSort : CardGradeDownSort;
    SortMaterials(heroes,
                  [compare, within](const CardInfo& src, const CardInfo& dest) { return compare(src, dest, within); });
}

void ShowMaterials(RecycledHeroList& list, const std::vector<CardInfoPtr>& heroes, MaterialCards cards, int start) {
    DragCamera* camera = list.GetCamera();
    // The list keeps this and calls it again for rows that scroll into view, so it owns its copy
    // of the cards, and chosen is asked at that moment rather than when the page opened.
    const auto bind = [camera, cards = std::move(cards)](HeroListSlotUI& slot, const CardInfoPtr& hero) {
        slot.SetHeroInfo(hero, camera);
        slot.SetToggle();
        slot._toggleButton->SetGroup(cards.group);
        if (cards.chosen && cards.chosen(hero)) {
            slot._toggleButton->SetValue(true);
        }
    };
    list.Rebuild<HeroListSlotUI>(heroes, bind, start);
}

void LeaveToggleGroup(const RecycledHeroList& list) {
    for (const Handle<Object>& slot : list.Slots()) {
        if (slot) {
            slot->Get<HeroListSlotUI>()->_toggleButton->SetGroup(0);
        }
    }
}

void ChooseOneMaterial(HeroListSlotUI& materialSlot, const HeroListSlotUI& changed) {
    // An off change empties the material card whichever hero it shows, so in a swap the off of the
    // old card has to come before the on of the new one.
    if (!changed._toggleButton->Value()) {
        materialSlot.SetHeroInfo(nullptr);
    } else if (materialSlot.Info != changed.Info) {
        materialSlot.SetHeroInfo(changed.Info);
    }
}

}  // namespace ff
