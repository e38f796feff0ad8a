/*
 * Counts down one skill button's wait and draws it. The setters change the wait or the dead flag,
 * Update takes the frame's time off, and ShowWait derives the overlay, the number, the grey icon
 * and the ready sign from that state. A click goes to the panel, which decides about the queue and
 * later starts the cool-downs.
 */
#include "battle/hud/SkillSlot.h"

#include <cmath>

#include "battle/hud/SkillSlotPanel.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/Character.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr Color kOverlayColor = Color::FromHex(0x000000, 0.7f);
constexpr float kPopSeconds = 0.3f;
constexpr float kPopScale = 1.1f;

}  // namespace

REGISTER_COMPONENT(SkillSlot);

void SkillSlot::OnCreated() {
    _coolTimeSprite->SetColor(kOverlayColor);
}

void SkillSlot::SetSkillInfo(Character* owner, RowPtr<Skill> info) {
    _owner = owner;
    _info = std::move(info);
}

void SkillSlot::SetSkillSlot(float coolTime, std::string_view iconSpriteName) {
    _bDead = false;
    _skillCoolTime = coolTime;
    ResetCoolTime();
    _icon->SetSpriteName(iconSpriteName);
    // The overlay is a dark copy of the icon, so that it has the icon's outline.
    _coolTimeSprite->SetSpriteName(iconSpriteName);
    HideSelectSign();
}

// SetSkillSlot starts the whole cool time, so the other button's wait is put in after it, and its
// global flag after SetWaitCoolTime, which works out one of its own.
void SkillSlot::Mirror(const SkillSlot& other) {
    SetEnable(true);
    SetSkillSlot(other._skillCoolTime, other.IconName());
    SetWaitCoolTime(other._waitCoolTime);
    _globalCoolTime = other._globalCoolTime;
    _slotIndex = other._slotIndex;
    _owner = other._owner;
}

void SkillSlot::SetEnable(bool flag) {
    _button->SetEnabled(flag);
}

const std::string& SkillSlot::IconName() const {
    return _icon->SpriteName();
}

void SkillSlot::SetDead(bool flag) {
    _bDead = flag;
    ShowWait();
}

void SkillSlot::UseSkill() {
    if (BattleManager::Instance->_battleType != eBattle_PreViewMode) {
        ResetCoolTime();
    }
}

void SkillSlot::ResetServerCoolTime(float coolTime) {
    _waitCoolTime = coolTime;
    _globalCoolTime = false;
}

void SkillSlot::SetGlobalCoolTime(float globalCoolTime) {
    if (_waitCoolTime < globalCoolTime) {
        _waitCoolTime = globalCoolTime;
        _globalCoolTime = true;
    }
}

// Update redraws at once but also takes a frame off: 10 seconds set in a 0.02-second frame become
// 9.98.
void SkillSlot::SetWaitCoolTime(float coolTime) {
    _waitCoolTime = coolTime;
    _globalCoolTime = coolTime <= kGlobalCoolTimeSeconds;
    Update();
}

void SkillSlot::Update() {
    const float elapsed = Time::Delta();
    _waitCoolTime = std::max(0.0f, _waitCoolTime - elapsed);
    // The pop starts when no more than one frame's time is left: at 0.1 seconds a frame, 0.15
    // becomes 0.05 and pops, and the next frame reaches zero without another.
    if (!_bDead && _waitCoolTime > 0.0f && _waitCoolTime <= elapsed) {
        ScaleTween::Begin(Owner(), kPopSeconds, Vec3(kPopScale), Vec3(1.0f)).ease = Ease::kInOut;
    }
    ShowWait();
}

void SkillSlot::ShowWait() {
    const float whole = _globalCoolTime ? kGlobalCoolTimeSeconds : _skillCoolTime;
    // The guard keeps a skill without a cool time from dividing by zero. With 7.5 of 30 seconds
    // left the overlay covers a quarter and the label, rounded up, reads 8.
    const float left = whole > 0.0f ? _waitCoolTime / whole : 0.0f;
    _coolTimeSprite->SetFill(_bDead ? 1.0f : left);
    _icon->SetGrey(_bDead);

    const bool isCounting = !_bDead && _waitCoolTime > 0.0f;
    _secondsLabel->SetText(isCounting ? std::to_string(std::lround(std::ceil(_waitCoolTime))) : "");
    _readySign->SetActive(!_bDead && !isCounting);
}

void SkillSlot::ShowSelectSign() {
    if (_selectSign) {
        _selectSign->SetActive(true);
    }
}

void SkillSlot::HideSelectSign() {
    if (_selectSign) {
        _selectSign->SetActive(false);
    }
}

void SkillSlot::SetReservationLabel(std::string_view label) {
    Label_Reservation->SetText(label);
    _reservationPlate->SetActive(!label.empty());
}

void SkillSlot::HideReservationLabel() {
    SetReservationLabel("");
}

void SkillSlot::OnSkillSlotClick() {
    SkillSlotPanel::Instance->SetSelectSkill(_slotIndex);
}

}  // namespace ff
