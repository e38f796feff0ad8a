// Flies in a straight line to where its target stood, in a fixed time, and delivers a skill's hit there.
#pragma once

#include "core/tables/SkillRows.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"

namespace ff {

class Character;

// What a skill that shoots flies as; none when it has no such file, which is logged.
Asset MissileTemplate(const Skill& skill);

class Missile final : public Component {
public:
    void Shot(Character& owner, const Object& target, RowPtr<Skill> skill);

private:
    void LateUpdate() override;

    Handle<Character> _shooter;
    RowPtr<Skill> _skill;
    Vec3 _startPos{0.0f};
    Vec3 _endPos{0.0f};
    float _shotTime = 0.0f;
    float _shotEndTime = 0.0f;
};

}  // namespace ff
