// The effects and missiles that a unit puts into the scene.
#include "battle/unit/Character.h"
#include "battle/unit/DestroyTimer.h"
#include "battle/unit/Missile.h"
#include "core/data/TableQueries.h"
#include "core/display/ModelAssets.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"

namespace ff {
namespace {

// The least number of raises beyond the level limit that earns each mark, the finest first.
constexpr std::pair<int, EffectID> kTranscendenceMarks[] = {
    {5, EffectID::kFX_HeroTranscend03},
    {4, EffectID::kFX_HeroTranscend02},
    {1, EffectID::kFX_HeroTranscend01},
};

}  // namespace

Object* Character::CharacterAddEffect(EffectID id, bool attach) {
    Object* effect = SpawnEffect(EffectInfoTable::GetPropertyFromEffectID(id).get(), Owner(), attach);
    // Nothing would show a free effect again if it took the layer of a unit that a close-up has hidden.
    if (effect && !attach) {
        effect->SetLayerRecursively(LayerNamed("Character"));
    }
    return effect;
}

Object* Character::CharacterAddEffectOnTop(EffectID id, bool attach) {
    const Camera* camera = Camera::Main();
    const RowPtr<EffectInfo> row = EffectInfoTable::GetPropertyFromEffectID(id);
    // Tested before anything is spawned. Without a main camera there is no effect at all, not even
    // an attached one.
    if (!camera || !row || !EffectTemplate(*row)) {
        return nullptr;
    }
    Object* effect = CharacterAddEffect(id, attach);
    if (effect && !attach) {
        // Turning the forward axis towards the camera gives a direction of length 1, so the effect
        // moves one unit however far the camera is. With the unit at the origin and the camera at
        // (0, 0, -10), the shift is (0, 0, -1).
        const Vec3 towardsCamera = Facing(camera->Owner().Position() - Owner().Position()) * Vec3(0.0f, 0.0f, 1.0f);
        effect->SetPosition(effect->Position() + towardsCamera);
    }
    return effect;
}

Object* Character::CharacterAddEffectOnTime(EffectID id, bool attach, int frame) {
    Object* effect = CharacterAddEffect(id, attach);
    if (effect) {
        effect->SetName(fmt::format("{}(Clone)", EnumName(id)));
        // The timer counts in frames, so the effect removes itself and the caller need not keep
        // the pointer.
        effect->Add<DestroyTimer>().LengthFrame = static_cast<float>(frame);
    }
    return effect;
}

void Character::ShowTranscendence() {
    for (const auto& [raises, mark] : kTranscendenceMarks) {
        // The first match wins, which is why the table must run from the highest number down. A
        // _beyond of 4 misses the 5 and takes the second mark, 2 or 3 fall through to the last,
        // and 0 earns none.
        if (_info->_beyond >= raises) {
            CharacterAddEffect(mark, true);
            return;
        }
    }
}

void Character::StartBuffLoop(const Skill& skill) {
    // Buffs that name the same loop share one object. A loop that could not be shown is not
    // recorded, so the next such buff tries again.
    if (!_buffEffectLoopList.contains(skill.BuffEffect_Loop)) {
        if (Object* loop = CharacterAddEffectOnTop(skill.BuffEffect_Loop, true)) {
            _buffEffectLoopList[skill.BuffEffect_Loop] = loop;
        }
    }
}

// The effect lasts as long as any buff of the same kind does.
void Character::StopBuffLoop(const Skill& skill) {
    const auto isSameKind = [&skill](const BuffInfo& buff) {
        return buff.skill->Type == skill.Type && buff.skill->SubType == skill.SubType;
    };
    // This works only if the ended buff has already left _buffList. Otherwise it would match
    // itself and the loop would never stop.
    if (std::ranges::any_of(_buffList, isSameKind)) {
        return;
    }
    // The handle is null if the effect has already gone by another way; the entry is dropped all
    // the same.
    if (const auto loop = _buffEffectLoopList.extract(skill.BuffEffect_Loop); loop && loop.mapped()) {
        loop.mapped()->Destroy();
    }
}

void Character::AddMissileTargetCharacter() {
    // Without a target this passes null, and FireMissile then deals the damage directly.
    FireMissile(FirstTarget() ? AsCharacter(*FirstTarget()).HitBone : nullptr);
}

void Character::AddMissileTargetObject(std::string_view name) {
    // Climbs from the target to its slot and on to the parent of the slots, then searches by name
    // from there, so the missile can fly to an object shared by the whole side.
    const Object* slot = FirstTarget() ? AsCharacter(*FirstTarget()).Owner().Parent() : nullptr;
    Object* side = slot ? slot->Parent() : nullptr;
    FireMissile(side ? side->Find(name) : nullptr);
}

void Character::FireMissile(const Object* target) {
    const RowPtr<Skill> skill = CurrentSkill();
    if (!skill) {
        return;
    }
    // Set for both outcomes below, so that FinishStalledAction does not strike a second time.
    _hasStruck = true;

    const Asset file = MissileTemplate(*skill);
    Object* object = file && target ? Instantiate(file) : nullptr;
    if (!object) {
        // With no template or no target nothing would ever arrive, so the damage is dealt now and
        // the action can go on.
        TargetDamaged(skill);
        return;
    }
    Missile& missile = object->Add<Missile>();
    missile.Shot(*this, *target, skill);
    _missileList.emplace_back(&missile);
}

void Character::RemoveMissile(Missile& missile) {
    missile.Owner().Destroy();
    // The missile is destroyed first, so that its handle reads null by the time the list is swept.
    // Handles of other missiles that have gone are cleared along with it.
    std::erase_if(_missileList, [](const Handle<Missile>& flying) { return !flying; });
}

bool Character::IsAllRemoveMissile() const {
    // Looks at the handles and not at the size of the list, because a missile destroyed without
    // RemoveMissile leaves a null entry behind. Counting it as flying would keep IsPerforming
    // true.
    return std::ranges::none_of(_missileList, [](const Handle<Missile>& flying) { return flying != nullptr; });
}

}  // namespace ff
