// The page that opens one closed equipment position of a top-grade hero (the second weapon, the second armour or the
// accessory) for one material hero and gold: the player picks the material, then the position.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "growth/advance/OneMaterialChoice.h"

namespace ff {

struct S2C_HeroUltimateEnchant;

class HeroUltimateEnchantUI : public Screen<HeroUltimateEnchantUI> {
public:
    void Show();
    void Hide();

    void OnToggleHeroListSlot(const HeroListSlotUI& slot) { _choice->OnToggle(slot); }
    CALLBACK(OnUltimateEnchantButtonClick);

    CALLBACK(ShowSelectSlotUI);
    CALLBACK(HideSelectSlotUI);
    CALLBACK(OnSelectWeaponSlotClick);
    CALLBACK(OnSelectArmorSlotClick);
    CALLBACK(OnSelectAccessorySlotClick);
    CALLBACK(OnSelectSlotUIClose);

    void Send_C2S_HeroUltimateEnchant(ItemEquipSlot slot);

    const OneMaterialChoice& Choice() const { return *_choice; }
    int16_t DestHeroSlot = -1;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_HeroUltimateEnchant(const S2C_HeroUltimateEnchant& reply);
    void SelectSlot(ItemEquipSlot slot);

    FIELD(OneMaterialChoice, _choice);
    FIELD(Object, _selectSlotUI);
    FIELD(Button, _button_SelectWeaponSlot);
    FIELD(Button, _button_SelectArmorSlot);
    FIELD(Button, _button_SelectAccessorySlot);
    FIELD(Label, _label_HeroBeyondGold);
    FIELD(Label, _label_HeroBeyondResult);
};

}  // namespace ff
