/*
 * Sets a fighter up from its card and model, derives its stats and carries it through states and
 * actions. SetCardInfo fills the states, item list, bones and HP bar that the other methods read,
 * so it has to come first. After that Update ticks the current state, while hit moments move an
 * action forward and EndAnimationEvent closes it by reporting to the BattleManager. _hasStruck
 * links the two ends: entering an attack or skill clears it, a hit moment or a missile sets it,
 * and FinishStalledAction reads it to learn whether the blow still has to land.
 */
#include "battle/unit/Character.h"

#include "battle/hud/HPBarUI.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/CharacterAnimationEvent.h"
#include "battle/unit/CharacterStates.h"
#include "core/data/TableQueries.h"
#include "core/display/ModelAssets.h"
#include "core/inventory/CardInven.h"
#include "core/time/TimeManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

using enum CharacterStateType;

// Moves work on floats, so a unit counts as home when it is within this distance of DefaultPos
// rather than exactly on it.
constexpr float kAtHomeDistance = 0.01f;

// A monster wears nothing.
const ItemInfo* FindItem(int64_t uid, bool isEnemy) {
    if (!isEnemy) {
        return CardInven::Instance->GetItemInfoFromUID(uid).get();
    }
    // On the enemy side only an arena opponent has items to look up. In every other battle type
    // the result is null, and FindItems passes over it.
    const BattleManager& battle = *BattleManager::Instance;
    return battle._battleType == eBattle_Arena ? battle.GetArenaEnemyItemInfo(uid) : nullptr;
}

}  // namespace

Character::Character() = default;
Character::~Character() = default;

// The order matters: ResetStats reads the items found before it and refreshes the bar, so both
// must exist by then. FindItems appends without clearing, so a second call would count the same
// items twice.
void Character::SetCardInfo(RowPtr<Hero> baseInfo, bool isEnemy, CardInfoPtr info,
                            std::optional<ManagerInfo> managerInfo) {
    Bind(std::move(baseInfo), isEnemy, std::move(info));
    _managerInfo = managerInfo;
    _stateDic = MakeCharacterStates(*this);
    FindItems();
    FindModelParts();
    SetUpCamera();
    SetCharacterVisible(true);
    CreateHpBar();
    ResetStats();
    ShowTranscendence();
}

void Character::FindItems() {
    const CardInfo& card = *_info;
    for (const int64_t uid :
         {card._weaponItemUID, card._weapon2ItemUID, card._armorItemUID, card._armor2ItemUID, card._accessoryUID}) {
        if (const ItemInfo* item = FindItem(uid, _isEnemy)) {
            _itemList.push_back(
                {*item, Table<ItemData>::GetProperty(item->tableID), CardInven::GetItemPointWithEnchant(*item)});
        }
    }
}

void Character::FindModelParts() {
    const auto bone = [this](std::string_view name) {
        Object* found = MeshObj->Find(name);
        return found ? found : &Owner();
    };
    TopBone = bone("Top");
    HitBone = bone("Hit");
    ShotBone = bone("Shot");
    // These two stay null on a model that lacks them and have to be tested before use, unlike the
    // three bones above.
    CameraTargetBone = MeshObj->Find("CH_CameraTarget");
    Obj_Exhaustion = MeshObj->Find("Obj_Exhaustion");

    _animation = MeshObj->Get<ClipPlayer>();
    _modelCode = ModelCode(*MeshObj);
    // The clips raise their events on this component, and without a unit set it drops most of
    // them.
    MeshObj->GetOrAdd<CharacterAnimationEvent>().SetCharacter(this);
}

void Character::SetUpCamera() {
    const Object* holder = MeshObj->Find("CH_Camera");
    Camera* camera = holder ? holder->Get<Camera>() : nullptr;
    if (!camera) {
        return;
    }
    camera->main = true;
    camera->depth = -1.0f;
    // SetCharacterVisible hides a unit by moving it to the layer "HideCharacter", which this mask
    // leaves out.
    camera->layers = MaskOf(LayerNamed("Character")) | MaskOf(kDefaultLayer);
    if (Object* rig = MeshObj->Find("CH_CameraAni")) {
        _characterCameraAnimation = rig->Get<ClipPlayer>();
        rig->SetActive(false);
    }
}

void Character::ResetStats() {
    StatSources sources{.level = _level,
                        .enchant = _enchant,
                        .isEnemy = _isEnemy,
                        .battleType = BattleManager::Instance->_battleType,
                        .commander = _managerInfo,
                        .items = _itemList};
    if (_managerInfo) {
        sources.perCommanderLevel = {GlobalValue("CommanderBonus_Attack"), GlobalValue("CommanderBonus_Defence"),
                                     GlobalValue("CommanderBonus_Hp")};
    }
    // Without a row for this level and kind of hero the bonus keeps its default. The row is chosen
    // by _info->_level, while the sources above take _level, so SetProgress sets both before it
    // calls this method.
    if (const auto bonus = LevelBonusTable::GetData(_info->_level, _baseInfo->IsAwakeHero)) {
        sources.levelBonus = {bonus->Attack, bonus->Defence, bonus->Hp};
    }
    SetStats(DeriveStats(*_baseInfo, sources));
    if (_hpBarUI) {
        _hpBarUI->ExpUpdate();
    }
}

bool Character::SetProgress(int level, int exp) {
    const uint8_t before = std::exchange(_info->_level, static_cast<uint8_t>(level));
    _info->_exp = exp;
    _level = level;
    // With 12 stored, a call with 13 leaves 12 in before, derives the stats again and returns
    // true. A call with 12 only refreshes the experience.
    const bool isNewLevel = _info->_level != before;
    if (isNewLevel) {
        ResetStats();
        LevelUp();
    }
    if (_hpBarUI) {
        _hpBarUI->ExpUpdate();
    }
    return isNewLevel;
}

void Character::Update() {
    CoolDown(Time::Delta());
    if (_currentState) {
        _currentState->Update();
    }
}

// The bar hangs under the battle screen and not under the unit, so it has to be destroyed
// separately.
void Character::OnDestroyed() {
    LeaveBattlefield();
    if (_hpBarUI) {
        _hpBarUI->Owner().Destroy();
    }
}

void Character::OnStateChanged() {
    // Cleared before Execute runs, so that a hit raised while the state starts is not lost.
    if (IsInState(eAttack) || IsInState(eSkill)) {
        _hasStruck = false;
    }
    _currentState = StateType() ? _stateDic.at(*StateType()).get() : nullptr;
    if (_currentState) {
        _currentState->Execute();
    }
}

// The cast relies on MakeCharacterStates having stored a CharacterSkillState under eSkill. Before
// SetCardInfo the map is empty and at() throws.
CharacterSkillState& Character::GetSkillState() const {
    return static_cast<CharacterSkillState&>(*_stateDic.at(eSkill));
}

// What an awake hero switches on here is switched off in EndAnimationEvent, so its action has to
// arrive there.
void Character::OnSkillStarting(int idx) {
    GetSkillState().SetSkillAni(idx);
    if (_baseInfo->IsAwakeHero) {
        TimeManager::OnAwakeHeroSkill();
    }
}

void Character::HitMoment() {
    _hasStruck = true;
    SkillAttackedEvent();
}

void Character::EndAnimationEvent() {
    BattleManager::Instance->EndAction();
    // A dead unit keeps its state; going idle would put it back on its feet.
    if (!IsDead()) {
        ChangeState(eIdle);
    }
    ClearTarget();
    // Whoever turned to take aim faces as its slot does again, or it would keep its back to the camera.
    Owner().SetLocalEuler(Vec3(0.0f));
    if (_baseInfo->IsAwakeHero) {
        TimeManager::OffAwakeHeroSkill();
    }
}

bool Character::IsPerforming() const {
    // A looping clip does not count, since it never comes to an end by itself.
    const Clip* clip = _animation ? _animation->PlayingClip() : nullptr;
    return (clip && !clip->loops) || IsMoving() || !IsAllRemoveMissile();
}

// Brings an action to its end when its clips have not: it makes up for a blow that never fell,
// then sends the unit home or closes the action on the spot.
void Character::FinishStalledAction() {
    const RowPtr<Skill> skill = CurrentSkill();
    // An action whose missiles have all landed is about to be ended by its state.
    if (skill && skill->IsMissile && _attackCount == skill->Count) {
        return;
    }
    Log::Fault("the clips of {} did not carry an action of hero {} to its end", _modelCode, _baseInfo->ID);

    if (skill && !_hasStruck) {
        // An attack with a Count of 3 gets three hit moments here, a skill of another type gets
        // one. An action that has already struck gets none.
        const int hits = skill->Type == SkillType::eSkill_Attack ? skill->Count : 1;
        for (int hit = 0; hit < hits; ++hit) {
            HitMoment();
        }
    }
    // A living unit away from its slot dashes back, and that dash ends the action. A dead one, or
    // one already home, ends it here.
    if (!IsDead() && glm::distance(Owner().Position(), DefaultPos) > kAtHomeDistance) {
        ReturnPositionStart();
    } else {
        EndAnimationEvent();
    }
}

}  // namespace ff
