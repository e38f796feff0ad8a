// The part that the growth pages taking a single material share: the target's card, the card of the chosen material
// and the list of heroes that may serve, in which one card on switches the others off. It stands on the page's object:
//
//     <Page component="HeroBeyondUI OneMaterialChoice" _choice=".">
//       <Include layout="HeroListSlot" name="_destHeroSlot"/>  <Include layout="HeroListSlot" name="_srcHeroSlot"/>
//       <Include layout="HeroMaterialList" name="_list" start="5331 -247"/>
#pragma once

#include <vector>

#include "core/inventory/OwnedRecords.h"
#include "screens/cells/HeroListSlotUI.h"
#include "screens/lists/HeroMaterials.h"

namespace ff {

class OneMaterialChoice : public Component {
public:
    // Shows the target (the hero of the details page) and no material, and lists what `page` offers for it, higher
    // grades first, from the top.
    void Open(MaterialPage page);
    // The page's answer to one of its cards.
    void OnToggle(const HeroListSlotUI& slot);
    // The cards leave their group, as the page closes.
    void Close();

    // Null before the first opening, or while nothing is chosen.
    const CardInfoPtr& Target() const;
    // -1 before the first opening.
    int16_t TargetSlot() const { return Target() ? Target()->_slot : int16_t{-1}; }
    const CardInfoPtr& Material() const;
    const std::vector<CardInfoPtr>& Candidates() const { return _infoList; }

private:
    FIELD(HeroListSlotUI, _destHeroSlot);
    FIELD(HeroListSlotUI, _srcHeroSlot);
    FIELD(RecycledHeroList, _list);

    std::vector<CardInfoPtr> _infoList;
};

}  // namespace ff
