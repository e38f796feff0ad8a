/*
 * Puts a hero's portrait and two skill icons into three sprites; clearing takes the same path with
 * a null hero, which gives all three an empty name.
 */
#include "modes/ready/AutoSetupSkillSlot.h"

namespace ff {

REGISTER_COMPONENT(AutoSetupSkillSlot);

void AutoSetupSkillSlot::SetSlot(const Hero* hero) {
    Sprite_HeroIcon->SetSpriteName(hero ? hero->Icon : "");
    Sprite_SkillIcon_1->SetSpriteName(hero ? hero->Skill1_Icon() : "");
    Sprite_SkillIcon_2->SetSpriteName(hero ? hero->Skill2_Icon() : "");
}

void AutoSetupSkillSlot::Clear() {
    SetSlot(nullptr);
}

}  // namespace ff
