// The small hero cell of decks and enemy previews, 112 square.
// Layout: <Include layout="HeroTeamSlot" name="_slots$n" repeat="5"/>; with opens="true" a tap opens the details.
#pragma once

#include <span>

#include "core/inventory/OwnedRecords.h"
#include "screens/cells/HeroPortrait.h"

namespace ff {

class HeroTeamSlotUI : public Component {
public:
    // Level 0 and enchant 0 are left blank. Without a record or a row the cell is empty.
    void SetHeroInfo(CardInfoPtr info);
    void SetEmptyHero();
    bool IsEmpty() const { return _isEmpty; }

    CALLBACK(OnSlotClick);

private:
    FIELD(HeroPortrait, _iconObj);
    FIELD(Label, _label_Level);
    FIELD(Label, _label_Enchant);
    CardInfoPtr _info;
    bool _isEmpty = true;
};

// Fills five cells from party deck 0 to 2 or CardInven::kArenaDeck.
void ShowDeck(std::span<const Handle<HeroTeamSlotUI>> cells, int deck);

}  // namespace ff
