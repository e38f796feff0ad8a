// The part that the growth pages taking several heroes share: the target's card, a row of material cells that fill
// from the left and close up, and the list of heroes that may serve, which reopens where it stood when the last
// request failed. It stands on the page's object:
//
//     <Page component="HeroAwakeUI MaterialCellsChoice" _cells=".">
//       <Include layout="HeroListSlot" name="_destHeroSlot"/>  <Include layout="HeroAwakeSrcSlot" name="_slots$i"/>
//       <Include layout="HeroMaterialList" name="_list"/>
#pragma once

#include <vector>

#include "growth/awakening/HeroAwakeSrcSlotUI.h"
#include "screens/cells/HeroListSlotUI.h"
#include "screens/lists/HeroMaterials.h"

namespace ff {

class MaterialCellsChoice : public Component {
public:
    // Shows the target (the hero of the details page), empties the cells and lists what `page` offers for it, lower
    // grades first, from the start kept by Remember.
    void Open(MaterialPage page);
    // The page's answer to one of its cards: on, the hero takes the first empty cell, or the card goes back off
    // when every cell is full; off, the hero leaves its cell. The filled cells then close up.
    void OnToggle(HeroListSlotUI& slot);
    // Keeps the list's start for the next opening, as a request goes out; Forget drops it, as the page closes.
    void Remember() { _saveStartSlot = _list->StartSlot(); }
    void Forget() { _saveStartSlot = 0; }

    // Null when no cell holds that very record, or when every cell is full.
    HeroAwakeSrcSlotUI* GetHeroSrcSlot(const CardInfoPtr& info) const;
    HeroAwakeSrcSlotUI* GetEmptySrcHeroSlot() const;
    bool IsEmptySrcHeroSlot() const { return GetEmptySrcHeroSlot() != nullptr; }
    bool IsSrcHeroAllEmpty() const;
    // Moves each hero into an empty cell before it, so that the filled cells come first in their order.
    void ResetSrcHeroSlot();

    // The slots of the heroes in the filled cells, in cell order.
    std::vector<int16_t> FilledSlots() const;
    // Whether a hero in a cell has been transcended or enhanced.
    bool HoldsRaisedHero() const;

    const CardInfoPtr& Target() const { return _destHeroSlot->Info; }
    // -1 before the first opening.
    int16_t TargetSlot() const { return Target() ? Target()->_slot : int16_t{-1}; }
    const FieldList<HeroAwakeSrcSlotUI>& Cells() const { return _slots; }
    const std::vector<CardInfoPtr>& Candidates() const { return _infoList; }
    int SavedStart() const { return _saveStartSlot; }

private:
    FIELD(HeroListSlotUI, _destHeroSlot);
    FIELDS(HeroAwakeSrcSlotUI, _slots);
    FIELD(RecycledHeroList, _list);

    std::vector<CardInfoPtr> _infoList;
    int _saveStartSlot = 0;
};

}  // namespace ff
