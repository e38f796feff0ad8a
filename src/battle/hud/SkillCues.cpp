/*
 * Plays two brief signs on timers of their own: each component counts up frame time and destroys
 * its own object after half a second. StartAnimation and PushSkillBubble set the content and start
 * the count again at zero, so calling them late in an object's life extends it.
 */
#include "battle/hud/SkillCues.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr float kLifeSeconds = 0.5f;

constexpr Vec3 kBubblePosition{0.0f, 40.0f, -5.0f};
constexpr Vec2 kFirstBubbleMargin{10.0f, 10.0f};
constexpr Vec2 kBubbleMargin{90.0f, 50.0f};

}  // namespace

REGISTER_COMPONENT(UseSkillMoveIcon);
REGISTER_COMPONENT(SkillBubblePanel);

void UseSkillMoveIcon::StartAnimation(std::string_view spriteName) {
    _icon->SetSpriteName(spriteName);
    _showTime = 0.0f;
    // Both tweens last as long as the object, so the icon reaches double size and full
    // transparency just as Update removes it.
    ScaleTween::Begin(_icon->Owner(), kLifeSeconds, Vec3(1.0f), {2.0f, 2.0f, 1.0f});
    ColorTween::Begin(_icon->Owner(), kLifeSeconds, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
}

void UseSkillMoveIcon::Update() {
    _showTime += Time::Delta();
    if (_showTime >= kLifeSeconds) {
        Owner().Destroy();
    }
}

void SkillBubblePanel::OnCreated() {
    Owner().SetLocalPosition(kBubblePosition);
    _bg->Owner().SetActive(true);
}

void SkillBubblePanel::PushSkillBubble(std::string_view skillName) {
    _showStartTime = 0.0f;
    _skillLabel->SetText(skillName);
    _bg->SetSize(_skillLabel->Size() + kFirstBubbleMargin);
}

void SkillBubblePanel::Update() {
    _bg->SetSize(_skillLabel->Size() + kBubbleMargin);
    _showStartTime += Time::Delta();
    if (_showStartTime > kLifeSeconds) {
        Owner().Destroy();
    }
}

}  // namespace ff
