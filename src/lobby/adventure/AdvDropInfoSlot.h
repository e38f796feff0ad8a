// One hero or item of a chapter's drop list.
#pragma once

#include "core/tables/Rows.h"
#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "screens/cells/GradeStars.h"

namespace ff {

// AdvDropInfoUI keeps these slots and fills them again on a tab change, so one slot can hold a
// hero now and an item later.
class AdvDropInfoSlot final : public Component {
public:
    enum class SlotType { kNone, kHero, kItem };

    void SetHeroInfo(const Hero& hero);
    void SetItemInfo(const ItemData& data);

    // Stays kNone until the first fill; each setter then overwrites it.
    SlotType _slotType = SlotType::kNone;

private:
    void Fill(std::string_view atlas, std::string_view icon, std::string_view name, int grade);

    FIELD(Sprite, Sprite_Card);
    FIELD(Sprite, Sprite_Icon);
    FIELD(Sprite, Sprite_Frame);
    FIELD(Label, Label_Name);
    FIELD(GradeStars, Table_Grade);
};

}  // namespace ff
