// The small widgets that a unit hangs on its HP bar.
#pragma once

#include "battle/rules/Fighter.h"
#include "engine/scene/Members.h"
#include "engine/ui/Sprite.h"

namespace ff {

class BuffIcon final : public Component {
public:
    // Empty for a kind without an icon.
    static std::string_view GetBuffIconSpriteName(SkillSubType subType);

    // Also plays the icon's default clip, if it has one.
    void SetBuffIcon(const BuffInfo& buff);

private:
    FIELD(Sprite, _icon);
};

// Names what a skill has just done, and goes when its clip ends.
class ApplyEffect final : public Component {
public:
    // Shows the sprite of that name and plays the clip of that name, or else the default clip.
    void Show(std::string_view name);

private:
    void Update() override;

    FIELD(Sprite, _effectNameSprite);
};

class CardLevelUpLabel final : public Component {
private:
    void Update() override;

    PROPERTY(float, _showTime, 1.5f);
    float _showStartTime = 0.0f;
};

// A streak of light that darts to a point. No battle uses it at present.
class AttackLight final : public Component {
public:
    void PushAttackLight(Vec3 start, Vec3 target, Color color);
    bool IsSpringEnable() const;

private:
    FIELD(Sprite, _sprite);
};

}  // namespace ff
