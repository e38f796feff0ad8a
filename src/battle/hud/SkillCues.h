// Short-lived signs that a skill is being used.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

// A copy of the skill's icon that swells and fades.
class UseSkillMoveIcon final : public Component {
public:
    void StartAnimation(std::string_view spriteName);

private:
    void Update() override;

    FIELD(Sprite, _icon);
    float _showTime = 0.0f;
};

// The skill's name in a bubble. No battle uses it at present.
class SkillBubblePanel final : public Component {
public:
    void PushSkillBubble(std::string_view skillName);

private:
    void OnCreated() override;
    void Update() override;

    FIELD(Label, _skillLabel);
    FIELD(Sprite, _bg);
    float _showStartTime = 0.0f;
};

}  // namespace ff
