// One material cell of the pages that take several heroes at once (awakening, and transcending past the gold tiers):
// the hero's portrait with its stars, class, level and enchant, or nothing.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "core/tables/HeroRows.h"
#include "engine/ui/Label.h"
#include "screens/cells/HeroPortrait.h"

namespace ff {

class HeroAwakeSrcSlotUI : public Component {
public:
    // A record without a row fills the cell all the same, with an empty face.
    void SetHeroInfo(CardInfoPtr info);
    void SetEmptyHero();
    // A cell answers no tap: a hero leaves it through its card in the list.
    CALLBACK(OnSlotClick);

    const CardInfoPtr& Info() const { return _info; }
    bool IsEmpty() const { return _isEmpty; }
    // The row of the hero bound last; emptying the cell keeps it.
    const RowPtr<Hero>& BaseInfo() const { return baseInfo; }

private:
    FIELD(HeroPortrait, _iconObj);
    FIELD(Label, _label_Level);
    FIELD(Label, _label_Enchant);

    CardInfoPtr _info;
    RowPtr<Hero> baseInfo;
    bool _isEmpty = true;
};

}  // namespace ff
