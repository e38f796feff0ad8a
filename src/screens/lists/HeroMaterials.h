// The heroes that a growth page of the hero details offers out of the hero box, in its order, and the cards of the
// windowed list (RecycledHeroList) in which the player picks them. A page lists its heroes, keeps the vector, and
// shows it through its list:
//
//     _infoList = ListMaterials(MaterialPage::kEnchant, *target);
//     SortMaterials(_infoList, MaterialOrder::kGradeDown, WithinGrade::kByEnchant);
//     ShowMaterials(*_list, _infoList, {.chosen = [this](const CardInfoPtr& hero) { return GetHeroSrcSlot(hero); }});
//
// Its layout gives the list four cards to a row, which makes a window of 16 cards:
//
//     <Include layout="RecycledHeroList" name="_list" columns="4" start="5340 -251" size="728 496"/>
//
// Every card is a toggle; its changes reach the page's OnToggleHeroListSlot through ReceiveHeroToggles
// (HeroListSlotUI.h) while the page is current. Pages that take a single material keep it in a display-only card and
// hand each change to ChooseOneMaterial.
#pragma once

#include <functional>
#include <vector>

#include "core/inventory/OwnedRecords.h"
#include "core/tables/HeroRows.h"
#include "screens/lists/RecycledHeroList.h"

namespace ff {

class HeroListSlotUI;

// The growth pages, for what each lets through as a material.
enum class MaterialPage {
    kEnchant,          // not locked, in no deck
    kAwakening,        // top grade at +5
    kBeyond,           // of the level-limit grade, the target's own kind or the one it goes beyond into
    kEvolution,        // an evolution material of the target's grade and type
    kCombination,      // of the target's grade up to 5, at +5 and level 30, for a target of level 30
    kUltimateEnchant,  // of the level-limit grade
    kSell,             // up to grade 5; the target too
};

// Lower grades first, or higher grades first. Heroes without a row go last either way.
enum class MaterialOrder { kGradeDown, kGradeUp };
// Within a grade the enhance page also orders by enchant level, the same way round; the other pages leave the order
// of equal grades as it was.
enum class WithinGrade { kKeepOrder, kByEnchant };

// Whether the page offers `hero` for `target`. Every page refuses a locked hero, a hero in any deck and, but for the
// sell page, the target itself. A hero without a row is never offered.
bool IsMaterial(MaterialPage page, const CardInfo& hero, const CardInfo& target);

// The box's heroes that the page offers, in the box's order.
std::vector<CardInfoPtr> ListMaterials(MaterialPage page, const CardInfo& target);

// -1 when `src` goes before `dest`, 1 when after, 0 when either may go first. Strict: a hero compares 0 with itself,
// and a hero without a row goes after every hero that has one.
int CardGradeDownSort(const CardInfo& src, const CardInfo& dest, WithinGrade within = WithinGrade::kByEnchant);
int CardGradeUpSort(const CardInfo& src, const CardInfo& dest, WithinGrade within = WithinGrade::kByEnchant);
// The sell page's: the hero of that slot first, then lower grades first.
int SellOrder(const CardInfo& src, const CardInfo& dest, int16_t targetSlot);

// Keeps heroes that compare 0 in the order they had.
void SortMaterials(std::vector<CardInfoPtr>& heroes, MaterialOrder order, WithinGrade within);
void SortMaterials(std::vector<CardInfoPtr>& heroes, const std::function<int(const CardInfo&, const CardInfo&)>& order);

// The toggle group of the cards on a page that takes one material: one card on switches the others off.
inline constexpr int kOneMaterialGroup = 22;

struct MaterialCards {
    // Whether the hero is the page's choice already (in one of its cells or its material card). A card that comes
    // into the window for such a hero is switched on, which reaches the page like any change.
    std::function<bool(const CardInfoPtr&)> chosen = nullptr;
    // Every card joins it as it is made, so that a card scrolled into view already switches the others off.
    int group = 0;
};

// Fills the list's window with toggle cards for `heroes` from `start` (0, or a start kept by RestoredStart with
// kMaterialListRestore); from 0 the camera goes back to the list's start. `heroes` must outlive the window.
void ShowMaterials(RecycledHeroList& list, const std::vector<CardInfoPtr>& heroes, MaterialCards cards, int start = 0);

// Takes every card of the window out of its toggle group, as a one-material page does when it closes.
void LeaveToggleGroup(const RecycledHeroList& list);

// A one-material page's answer to a card's change: on, the material card shows that hero; off, it is emptied.
void ChooseOneMaterial(HeroListSlotUI& materialSlot, const HeroListSlotUI& changed);

}  // namespace ff
