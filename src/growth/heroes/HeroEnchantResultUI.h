// Plays a hero enhance: one request for each chosen material, the target's point gauge after each answer, and a
// summary of every material at the end, which a touch closes. The target's model stands on the left throughout; each
// material's comes up on the right as its try is sent.
#pragma once

#include "core/inventory/EnchantInfo.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Sprite.h"
#include "growth/EnchantSequence.h"
#include "growth/heroes/HeroEnchantSrcSlotUI.h"
#include "screens/cells/HeroListSlotUI.h"

namespace ff {

struct S2C_EnchantCard;

class HeroEnchantResultUI : public Screen<HeroEnchantResultUI> {
public:
    static constexpr float kPlayAnimationTime = EnchantSequence::kPlayAnimationTime;
    static constexpr float kModelEffectScale = 330.0f;

    // Takes the filled cells of the enhance page and sends the first try at once.
    void Show();
    // Destroys the material models.
    void Hide();
    CALLBACK(OnClose);

    const std::vector<EnchantInfo>& Attempts() const { return _enchantInfoList; }

private:
    void OnCreated() override;
    void Update() override;
    // The checks before each try are the sequence's; this sends the try of that attempt.
    void Send_C2S_EnchantCard(size_t attempt);
    void Recv_S2C_EnchantCard(const S2C_EnchantCard& reply);
    // Fills the summary of every material, and the details page with the target's new record.
    void ShowResultUI();
    CardInfoPtr Target() const;
    std::optional<EnchantSequence::Target> TargetState() const;

    void CreateEnchantHeroCharacter();
    void CreateSrcHeroCharacter(size_t step);
    void SourceHeroObjHide();

    FIELD(Object, _playUI);
    FIELD(Object, _destHeroDummy);
    FIELD(Object, _srcHeroDummy);
    FIELD(Label, _label_CurrentEnchant);
    FIELD(Label, _label_EnchantPoint);
    FIELD(Sprite, _sprite_EnchantPointGage);
    FIELD(Object, Obj_EnchantSuccess);
    FIELD(Object, Obj_EnchantFail);

    FIELD(Object, _resultUI);
    FIELD(HeroListSlotUI, _enchantHeroSlot);
    FIELDS(HeroEnchantSrcSlotUI, _slots);
    FIELD(Label, _label_TotalUseGold);
    FIELD(Label, _label_EnchantBefore);
    FIELD(Label, _label_EnchantAfter);
    FIELD(Label, _label_ResultEnchantPoint);

    std::vector<EnchantInfo> _enchantInfoList;
    EnchantSequence _sequence;
    int16_t DestHeroSlotIdx = -1;
    int _startEnchant = 0;
    Handle<Object> _enchantHeroObj;
    std::vector<Handle<Object>> _sourceHeroList;
};

}  // namespace ff
