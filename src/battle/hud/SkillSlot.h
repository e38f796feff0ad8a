// One skill button of the skill panel, with its cool-down, its number in the queue and its marker.
#pragma once

#include "core/tables/SkillRows.h"
#include "engine/scene/Members.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class Character;

// What every skill waits at the start of a battle, and at least after any other was used.
inline constexpr float kGlobalCoolTimeSeconds = 10.0f;

// A cool-down as the server would state it. Nothing uses it at present.
struct SkillCoolTimeInfo {
    uint8_t cardSlot = 0;
    uint8_t skillSlot = 0;
    int16_t coolTime = 0;
};

class SkillSlot final : public Component {
public:
    void SetSkillInfo(Character* owner, RowPtr<Skill> info);
    // Brings it to life, with the whole cool time to wait.
    void SetSkillSlot(float coolTime, std::string_view iconSpriteName);
    // Takes on the looks, the wait, the index and the owner of another button, but not its skill.
    void Mirror(const SkillSlot& other);
    void SetSlotIndex(int index) { _slotIndex = index; }
    void SetEnable(bool flag);

    const RowPtr<Skill>& Info() const { return _info; }
    const std::string& IconName() const;
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
    bool IsDead() const { return _bDead || !IsShown(); }
    bool IsUse() const { return _waitCoolTime <= 0.0f && !IsDead(); }
    // The wait of a dead button runs on behind a full overlay.
    void SetDead(bool flag);

    // Starts the skill's own cool-down, except in the hero preview.
    void UseSkill();
    void ResetCoolTime() { ResetServerCoolTime(_skillCoolTime); }
    void ResetServerCoolTime(float coolTime);
    // Only ever lengthens the wait.
    void SetGlobalCoolTime(float globalCoolTime);
    void SetWaitCoolTime(float coolTime);

    void ShowSelectSign();
    void HideSelectSign();
    void SetReservationLabel(std::string_view label);
    // Makes the glyphs that showing this place in the queue will need.
    void PrepareReservationGlyphs(std::string_view label) const { Label_Reservation->PrepareGlyphs(label); }
    void HideReservationLabel();

    CALLBACK(OnSkillSlotClick);

    int _slotIndex = -1;
    Handle<Character> _owner;
    RowPtr<Skill> _info;
    float _waitCoolTime = 0.0f;
    bool _bDead = false;

private:
    void OnCreated() override;
    void Update() override;
    void ShowWait();

    FIELD(Sprite, _icon);
    FIELD(Sprite, _coolTimeSprite);
    FIELD(Button, _button);
    FIELD(Label, _secondsLabel);
    FIELD(Object, _readySign);
    OPTIONAL_FIELD(Object, _selectSign);
    FIELD(Label, Label_Reservation);
    FIELD(Object, _reservationPlate);

    float _skillCoolTime = 0.0f;
    // The overlay measures the wait against the global cool time instead of the skill's.
    bool _globalCoolTime = false;
};

}  // namespace ff
