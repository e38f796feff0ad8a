/*
 * Finds a skill's projectile template and flies a missile from the shooter's bone to its target.
 * Shot must come first, as it fixes both end points and the flight time that LateUpdate works
 * from.
 */
#include "battle/unit/Missile.h"

#include "battle/unit/Character.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace ff {

Asset MissileTemplate(const Skill& skill) {
    const std::string path = "BundleData/Arts/Effect/fx_Projectile/" + skill.Missile.String();
    const Asset file = ResourceManager::Instance->RetrieveObject<Template>(path);
    if (!file) {
        Log::Fault("Missile Prefab Not Found Path : {}", path);
    }
    return file;
}

void Missile::Shot(Character& owner, const Object& target, RowPtr<Skill> skill) {
    _shooter = &owner;
    _skill = std::move(skill);
    _shotEndTime = _skill->MissileSpeed;
    _startPos = owner.ShotBone->Position();
    _endPos = target.Position();
    Owner().SetPosition(_startPos);
    Owner().LookAt(_endPos);
}

void Missile::LateUpdate() {
    if (_shotTime <= _shotEndTime) {
        // With a flight time of 0.5, the missile is halfway after 0.25 seconds. A flight time of 0
        // would divide by zero, so it goes straight to the end point.
        Owner().SetPosition(glm::mix(_startPos, _endPos, _shotEndTime > 0.0f ? _shotTime / _shotEndTime : 1.0f));
        _shotTime += Time::Delta();
    } else if (_shooter) {
        _shooter->RemoveMissile(*this);
        _shooter->TargetDamaged(_skill);
    } else {
        // With the shooter gone there is nobody to deliver the hit, so the missile just removes
        // itself.
        Owner().Destroy();
    }
}

}  // namespace ff
