/*
 * Shows one material hero and keeps the enhance page's point sum in step with it. Each way of
 * filling the cell goes through ShowHero, which empties the cell first, so the points of the
 * previous hero leave the sum before new ones enter. The result lines of the summary are switched
 * by ShowResult and finished by ShowGold. The free functions at the end search, count and close up
 * a row of cells for the pages.
 */
#include "growth/heroes/HeroEnchantSrcSlotUI.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/tables/EnchantRules.h"
#include "core/text/Texts.h"
#include "engine/text/Format.h"
#include "growth/CloseUpCells.h"
#include "growth/heroes/HeroEnchantUI.h"

namespace ff {

REGISTER_COMPONENT(HeroEnchantSrcSlotUI);

bool HeroEnchantSrcSlotUI::ShowHero(CardInfoPtr info) {
    // Emptying comes before the row is looked up, so a null hero or one without a row leaves an
    // empty cell and not the previous hero.
    SetEmptyHero();
    const RowPtr<Hero> row = info ? Table<Hero>::GetProperty(info->_baseUID) : nullptr;
    if (!row) {
        return false;
    }
    _info = std::move(info);
    _isEmpty = false;
    _iconObj->SetActive(true);
    _portrait->Show(row);
    _label_Level->SetText(Format("Lv{0}", _info->_level));
    _label_Enchant->SetText(Format("+{0}", _info->_enchant));
    return true;
}

void HeroEnchantSrcSlotUI::SetEnchantSrcHeroInfo(CardInfoPtr info) {
    // ShowHero has to run first, since it sets the _info that is read below. Without the enhance
    // page the hero still shows, but without chance or points.
    if (!ShowHero(std::move(info)) || !HeroEnchantUI::Instance) {
        return;
    }
    const RowPtr<Hero> target = HeroEnchantUI::Instance->TargetRow();
    const RowPtr<Hero> row = Table<Hero>::GetProperty(_info->_baseUID);
    const EnchantWorth worth = MaterialWorth(target ? target->Grade : 0, row->Grade);
    _label_EnchantRate->SetText(Format("{0:F1}%", worth.ratePercent));
    _rateObj->SetActive(true);
    // The amount is remembered because the cell must later take back exactly what it added, even
    // if the page's target has changed by then.
    _enchantPoint = worth.points;
    HeroEnchantUI::Instance->PlusAddEnchantPoint(worth.points);
}

void HeroEnchantSrcSlotUI::SetSellHeroInfo(CardInfoPtr info) {
    ShowHero(std::move(info));
}

void HeroEnchantSrcSlotUI::SetEmptyHero() {
    _info = nullptr;
    _isEmpty = true;
    _iconObj->SetActive(false);
    _rateObj->SetActive(false);
    // Emptying twice takes the points off once: with 20 points in a sum of 50, the first call
    // leaves 30 and sets the cell's own points to 0, so the second call subtracts nothing.
    if (_enchantPoint > 0 && HeroEnchantUI::Instance) {
        HeroEnchantUI::Instance->MinusAddEnchantPoint(_enchantPoint);
    }
    _enchantPoint = 0;
    // The result panel exists in the summary's cells only.
    if (_enchantResult) {
        _enchantResult->Owner().SetActive(false);
    }
}

void HeroEnchantSrcSlotUI::SetEnchantSuccess(int curEnchant, int, int gold) {
    ShowResult(true, false);
    // The level passed in is the one reached, so 4 gives "3->4".
    _label_EnchantResult->SetText(Format("{0}->{1}", curEnchant - 1, curEnchant));
    ShowGold(gold);
}

void HeroEnchantSrcSlotUI::SetEnchantFail(int enchnatPoint, int gold) {
    ShowResult(false, true);
    _staticLabel_EnchantPoint->SetText(GameText("staticLabel_EnchantPoint"));
    _label_EnchantPointResult->SetText(Format("{0}/100", enchnatPoint));
    ShowGold(gold);
}

void HeroEnchantSrcSlotUI::NotUsed(std::string_view reason) {
    ShowResult(false, true);
    // ShowResult has just switched this line on. An empty reason switches it off again before
    // ShowGold lays out the lines, so that no gap is left.
    _label_EnchantPointResult->Owner().SetActive(!reason.empty());
    _staticLabel_EnchantPoint->SetText(GameText("NotUse"));
    _label_EnchantPointResult->SetText(reason.empty() ? "" : GameText(reason));
    ShowGold(0);
}

// Success and points are two pairs of lines, and each caller turns on one pair and turns off the
// other, which clears what an earlier try left in the cell.
void HeroEnchantSrcSlotUI::ShowResult(bool success, bool points) {
    _enchantResult->Owner().SetActive(true);
    _staticLabel_EnchantSuccess->Owner().SetActive(success);
    _label_EnchantResult->Owner().SetActive(success);
    _staticLabel_EnchantPoint->Owner().SetActive(points);
    _label_EnchantPointResult->Owner().SetActive(points);
}

// The lines are laid out once the gold, which every state writes last, is known.
void HeroEnchantSrcSlotUI::ShowGold(int gold) {
    _label_EnchantGoldResult->SetText(Format("{0} {1}", Thousands(gold), GameText("Gold")));
    _enchantResult->Reposition();
}

HeroEnchantSrcSlotUI* GetHeroSrcSlot(const HeroCells& cells, const CardInfoPtr& info) {
    if (!info) {
        return nullptr;
    }
    // The records themselves are compared, not the kind of hero, so two copies of the same hero
    // are told apart.
    const auto cell = std::ranges::find_if(cells, [&info](const auto& cell) { return cell->Info() == info; });
    return cell == cells.end() ? nullptr : cell->Get();
}

HeroEnchantSrcSlotUI* GetEmptySrcHeroSlot(const HeroCells& cells) {
    const auto cell = std::ranges::find_if(cells, [](const auto& cell) { return cell->IsEmpty(); });
    return cell == cells.end() ? nullptr : cell->Get();
}

int GetSetSlotCount(const HeroCells& cells) {
    return static_cast<int>(std::ranges::count_if(cells, [](const auto& cell) { return !cell->IsEmpty(); }));
}

void CompactCells(const HeroCells& cells, void (HeroEnchantSrcSlotUI::*bind)(CardInfoPtr)) {
    CloseUpCells(
        cells, [](const HeroEnchantSrcSlotUI& cell) { return cell.IsEmpty(); },
        [bind](HeroEnchantSrcSlotUI& into, HeroEnchantSrcSlotUI& from) {
            (into.*bind)(from.Info());
            // Emptied second, because an emptied cell would have no hero left to hand over. In
            // between, the hero sits in both cells and an enhance bind counts its points twice: a
            // sum of 30 with 10 moving goes to 40 and back to 30.
            from.SetEmptyHero();
        });
}

}  // namespace ff
