/*
 * Runs the small labels and lights around a unit, which are filled in by one call and then look
 * after themselves. The buff icon and the effect name play a clip if their object has a
 * ClipPlayer; the effect name and the level-up label also destroy their own object from Update.
 */
#include "battle/unit/UnitLabels.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Spring.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

// By SkillSubType.
constexpr std::string_view kBuffSprites[] = {
    "",        "Stun",    "DefenceUP", "DefenceDN", "AttackUP",  "AttackDN", "SpeedUP", "SpeedDN",
    "DodgeUp", "Provoke", "Immune",    "Blindness", "AllImmune", "Silence",  "Death",   "Critical_Up",
};

constexpr float kStreakDepth = -100.0f;
constexpr float kStreakStrength = 20.0f;

}  // namespace

REGISTER_COMPONENT(BuffIcon);
REGISTER_COMPONENT(ApplyEffect);
REGISTER_COMPONENT(CardLevelUpLabel);
REGISTER_COMPONENT(AttackLight);

std::string_view BuffIcon::GetBuffIconSpriteName(SkillSubType subType) {
    const auto index = static_cast<size_t>(subType);
    // The table has 16 entries in the order of the enum, so 1 gives "Stun" and 16 gives an empty
    // name. A negative value becomes a huge index in the cast and is caught by the same test.
    return index < std::size(kBuffSprites) ? kBuffSprites[index] : "";
}

void BuffIcon::SetBuffIcon(const BuffInfo& buff) {
    _icon->SetSpriteName(GetBuffIconSpriteName(buff.skill->SubType));
    if (ClipPlayer* animation = Owner().Get<ClipPlayer>()) {
        animation->Play();
    }
}

void ApplyEffect::Show(std::string_view name) {
    if (ClipPlayer* animation = Owner().Get<ClipPlayer>(); animation && !animation->Play(name)) {
        animation->Play();
    }
    _effectNameSprite->SetSpriteName(name);
}

void ApplyEffect::Update() {
    const ClipPlayer* animation = Owner().Get<ClipPlayer>();
    // Without a ClipPlayer there is no end to wait for, and the label goes at its first update.
    if (!animation || !animation->IsPlaying()) {
        Owner().Destroy();
    }
}

void CardLevelUpLabel::Update() {
    // _showStartTime holds the time elapsed, not a start time. With a limit of 1.5 and frames of
    // 0.5 seconds, the fourth update still sees 1.5, and the fifth sees 2.0 and destroys the
    // label.
    if (_showStartTime > _showTime) {
        Owner().Destroy();
    }
    _showStartTime += Time::Delta();
}

void AttackLight::PushAttackLight(Vec3 start, Vec3 target, Color color) {
    _sprite->SetColor(color);
    // The start gives only x and y, its depth being replaced; the target keeps its own z.
    Owner().SetLocalPosition({start.x, start.y, kStreakDepth});
    Spring::Begin(Owner(), target, kStreakStrength);
}

bool AttackLight::IsSpringEnable() const {
    const Spring* spring = Owner().Get<Spring>();
    return spring && spring->IsMoving();
}

}  // namespace ff
