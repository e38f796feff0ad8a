// One material cell of a hero growth page (layout HeroEnchantSrcSlot): a hero with the chance and the points that it
// brings to the enhance target, or, on the sell page, only the hero. The summary of an enhance gives its cells a
// result panel (layout HeroEnchantResultSlot), which says what became of each try.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "screens/cells/HeroPortrait.h"

namespace ff {

class HeroEnchantSrcSlotUI : public Component {
public:
    // The chance and points follow from the grades of the hero and of the enhance page's target; the points join the
    // page's sum until the cell is emptied.
    void SetEnchantSrcHeroInfo(CardInfoPtr info);
    void SetSellHeroInfo(CardInfoPtr info);
    void SetEmptyHero();

    // The summary's lines about one try.
    void SetEnchantSuccess(int curEnchant, int enchnatPoint, int gold);
    void SetEnchantFail(int enchnatPoint, int gold);
    void NoEnchantNotEnoughGold() { NotUsed("NotEnoughGold"); }
    void NoEnchantMaxEnchant() { NotUsed("HeroMaxEnchantComplete"); }
    // The target went missing before this hero's turn: nothing can be said of why, only that it was kept.
    void NoEnchantTargetGone() { NotUsed(""); }

    const CardInfoPtr& Info() const { return _info; }
    bool IsEmpty() const { return _isEmpty; }
    int EnchantPoint() const { return _enchantPoint; }

private:
    // False for a hero without a row, which leaves the cell empty.
    bool ShowHero(CardInfoPtr info);
    // An empty reason leaves its line out.
    void NotUsed(std::string_view reason);
    void ShowResult(bool success, bool points);
    void ShowGold(int gold);

    FIELD(Object, _iconObj);
    FIELD(HeroPortrait, _portrait);
    FIELD(Label, _label_Level);
    FIELD(Label, _label_Enchant);
    // The chance, in rate mode only.
    FIELD(Object, _rateObj);
    FIELD(Label, _label_EnchantRate);
    // The summary's cells only. Its lines close up around the hidden ones.
    OPTIONAL_FIELD(LayoutTable, _enchantResult);
    OPTIONAL_FIELD(Label, _staticLabel_EnchantSuccess);
    OPTIONAL_FIELD(Label, _label_EnchantResult);
    OPTIONAL_FIELD(Label, _staticLabel_EnchantPoint);
    OPTIONAL_FIELD(Label, _label_EnchantPointResult);
    OPTIONAL_FIELD(Label, _label_EnchantGoldResult);

    CardInfoPtr _info;
    bool _isEmpty = true;
    int _enchantPoint = 0;
};

// What the pages ask of their row of cells. Each gives null when there is no such cell.
using HeroCells = FieldList<HeroEnchantSrcSlotUI>;
HeroEnchantSrcSlotUI* GetHeroSrcSlot(const HeroCells& cells, const CardInfoPtr& info);
HeroEnchantSrcSlotUI* GetEmptySrcHeroSlot(const HeroCells& cells);
int GetSetSlotCount(const HeroCells& cells);
// Moves each hero into the empty cells before it, keeping their order, and binds it there with `bind`.
void CompactCells(const HeroCells& cells, void (HeroEnchantSrcSlotUI::*bind)(CardInfoPtr));

}  // namespace ff
