// One hero of the preset pop-up: the portrait above the two skills that can be reserved.
#pragma once

#include "core/tables/HeroRows.h"
#include "engine/scene/Members.h"
#include "engine/ui/Sprite.h"

namespace ff {

class AutoSetupSkillSlot final : public Component {
public:
    // Null empties the slot.
    void SetSlot(const Hero* hero);
    void Clear();

private:
    FIELD(Sprite, Sprite_HeroIcon);
    FIELD(Sprite, Sprite_SkillIcon_1);
    FIELD(Sprite, Sprite_SkillIcon_2);
};

}  // namespace ff
