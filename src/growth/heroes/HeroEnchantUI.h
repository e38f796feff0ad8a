// The hero enhance page: heroes chosen from the material list go into a row of material cells, each with its chance
// and points, and the start hands the hero of the details page and the filled cells to the enhance sequence
// (HeroEnchantResultUI), which tries them one by one.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Toggle.h"
#include "growth/heroes/HeroEnchantSrcSlotUI.h"
#include "screens/cells/HeroListSlotUI.h"
#include "screens/lists/HeroMaterials.h"

namespace ff {

class HeroEnchantUI : public Screen<HeroEnchantUI> {
public:
    void Show();
    void Hide();

    void OnToggleHeroListSlot(HeroListSlotUI& slot);
    CALLBACK(SetCancel);
    CALLBACK(OnChangeSortToggle);
    CALLBACK(OnEnchantButtonClick);

    // The gold of one try on a target of that grade and level, which the start, the estimate and the sequence ask.
    static int GetEnchantGold(int baseHeroGrade, int baseHeroEnchant);
    void UpdateMaxNeedGold();
    void UpdateEnchantPointLabel();
    void PlusAddEnchantPoint(int point);
    // Never below 0.
    void MinusAddEnchantPoint(int point);
    int AddEnchantPoint() const { return addEnchantPoint; }

    // Moves the materials up into the empty cells before them, keeping their order, and redraws the gold.
    void ResetSrcHeroSlot();
    // Null when no cell shows that very record, or when every cell is filled.
    HeroEnchantSrcSlotUI* GetHeroSrcSlot(const CardInfoPtr& info) const;
    HeroEnchantSrcSlotUI* GetEmptySrcHeroSlot() const;
    bool IsSrcHeroAllEmpty() const;
    bool IsEmptySrcHeroSlot() const { return GetEmptySrcHeroSlot() != nullptr; }
    void SetSrcHeroSlotClear(HeroEnchantSrcSlotUI& cell);

    const CardInfoPtr& Target() const { return _destHeroSlot->Info; }
    const RowPtr<Hero>& TargetRow() const { return _destHeroSlot->BaseInfo; }
    // In cell order; the filled ones come first.
    const FieldList<HeroEnchantSrcSlotUI>& Materials() const { return _slots; }
    const std::vector<CardInfoPtr>& Candidates() const { return _infoList; }

private:
    void OnCreated() override;
    // Sorts by the toggle and shows the list from `start`, with the cards of the chosen heroes on.
    void ApplySort(int start);
    // The card of the window that shows that very record, or null.
    HeroListSlotUI* CardShowing(const CardInfoPtr& hero) const;

    FIELD(HeroListSlotUI, _destHeroSlot);
    FIELDS(HeroEnchantSrcSlotUI, _slots);
    FIELD(Toggle, _toggleSort);
    FIELD(Label, _label_EnchantPoint);
    FIELD(Label, _label_EnchantGold);
    FIELD(RecycledHeroList, _list);
    // Says why the list is empty.
    FIELD(Object, Label_NoMaterial);

    std::vector<CardInfoPtr> _infoList;
    int addEnchantPoint = 0;
    // Where the list stood when the last sequence began: the page opens there again when the sequence ends.
    int _saveStartSlot = 0;
    // The card whose question is open, and its hero, in case the card has gone meanwhile.
    Handle<HeroListSlotUI> _tempSlot;
    CardInfoPtr _tempHero;
};

}  // namespace ff
