/*
 * Drives a battle through its states. ChangeBattleState stores the new state and runs its entry
 * action; the march of the heroes leads on to the enemies' entrance by itself, and EndAction
 * returns to play after an action. The object outlives scene changes, is told of them by a signal,
 * and registers handlers for the server's battle messages once it starts.
 */
#include "battle/manager/BattleManager.h"

#include "battle/hud/BattleUI.h"
#include "battle/manager/BattleStage.h"
#include "battle/unit/Character.h"
#include "core/data/Table.h"
#include "core/loading/LoadingUI.h"
#include "core/time/TimeManager.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Services.h"
#include "net/Requests.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Guild.h"
#include "net/protocol/messages/Season.h"

namespace ff {
namespace {

using enum BattleManager::BattleState;

constexpr float kMarchDistance = 7.0f;
constexpr float kMarchSeconds = 1.0f;

// Sets the visibility of a whole team except chr itself and the units in spared. Both are compared
// by address, and with no list given just chr is left alone.
void SetOthersVisible(const Fighters& team, const Character& chr, bool flag, const Fighters& spared = {}) {
    for (Character& other : Characters(team)) {
        if (&other != &chr && std::ranges::count(spared, &other) == 0) {
            other.SetCharacterVisible(flag);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(BattleManager);

void BattleManager::OnCreated() {
    if (!ClaimInstance()) {
        // A second manager removes itself before it connects to anything, so scene changes are
        // handled by one instance.
        Owner().Destroy();
        return;
    }
    Owner().KeepAcrossScenes();
    _stage = &Owner().GetOrAdd<BattleStage>();
    Service<SceneChangeSignals>().setUpBattle.Connect(*this, &BattleManager::OnLoadScene);
}

void BattleManager::OnStarted() {
    AddHandler(this, &BattleManager::Recv_S2C_BattleStart);
    AddHandler(this, &BattleManager::Recv_S2C_StepClear);
    AddHandler(this, &BattleManager::Recv_S2C_MissionEnd);
    AddHandler<S2C_ArenaLose>(this, &BattleManager::Recv_S2C_ArenaLose);
    AddHandler(this, &BattleManager::Recv_S2C_BattleHeroLevelUp);
    AddHandler(this, &BattleManager::Recv_S2C_ArenaBattleInfo);
    AddHandler(this, &BattleManager::Recv_S2C_BossBattleEnd);
    AddHandler(this, &BattleManager::Recv_S2C_DailyDungeonClear);
    AddHandler(this, &BattleManager::Recv_S2C_Tower_Clear);
    AddHandler(this, &BattleManager::Recv_S2C_GuildBossBattleAddDamage);
    AddHandler(this, &BattleManager::Recv_S2C_GuildBossBattleEnd);
    AddHandler(this, &BattleManager::Recv_S2C_MiningDungeonStart);
    AddHandler(this, &BattleManager::Recv_S2C_MiningDungeonEnd);
    AddHandler(this, &BattleManager::Recv_S2C_WorldBossHeroID);
}

Random& BattleManager::Dice() {
    return Service<Random>();
}

RowPtr<Skill> BattleManager::FindSkill(int id) const {
    return Table<Skill>::GetProperty(id);
}

void BattleManager::ChangeBattleState(BattleState state) {
    // Stored first, so whatever the entry action calls already sees the new state.
    _state = state;
    switch (state) {
        case kNone:
            TimeManager::SetAnimationTimeScale(1.0f);
            // Ends a march under way too; otherwise its last step would move the battle on from
            // kNone to kEnemyShow.
            StopAllRoutines();
            _stage->StopAllRoutines();
            break;
        case kPlayerShow:
            PlayerShow();
            break;
        case kBattleStageMove:
            StartRoutine(MoveStage());
            // StartRoutine does not wait for the march to end, so this call comes while the heroes
            // still walk, and not at all for step 0.
            if (_step != 0 && BattleUI::Instance) {
                BattleUI::Instance->MoveEndStep();
            }
            break;
        case kEnemyShow:
            EnemyShow();
            break;
        case kPlayBattle:
            PlayBattle();
            break;
        case kWaitStart:
        case kWaitAnimation:
        case kWaitStepClear:
            break;
    }
}

void BattleManager::EndAction() {
    FellTheBeaten();
    // Read after FellTheBeaten, so a change of state made there counts. A battle in kNone or one
    // waiting for its step to clear is not pulled back into play.
    if (_state != kNone && _state != kWaitStepClear) {
        ChangeBattleState(kPlayBattle);
    }
}

void BattleManager::SetMyTeamVisible(const Character& chr, bool flag) {
    SetOthersVisible(OwnSide(chr), chr, flag);
}

void BattleManager::SetEnemyTeamVisible(const Character& chr, bool flag) {
    SetOthersVisible(OtherSide(chr), chr, flag);
}

void BattleManager::SetMyTeamHideWithOutTarget(const Character& chr) {
    SetOthersVisible(OwnSide(chr), chr, false, chr._targets);
}

void BattleManager::SetEnemyTeamHideWithOutTarget(const Character& chr) {
    SetOthersVisible(OtherSide(chr), chr, false, chr._targets);
}

void BattleManager::PlayerShow() {
    for (Fighter* hero : Side(true)) {
        hero->ChangeState(CharacterStateType::eShow);
    }
}

void BattleManager::EnemyShow() {
    for (Fighter* enemy : Side(false)) {
        enemy->ChangeState(CharacterStateType::eShow);
    }
    _enemyCaster = nullptr;
}

void BattleManager::PlayBattle() {
    _stage->RestoreView(Everyone());
    _waitPlayBattle = 0.0f;
}

// The whole formation moves, the enemies' empty places included; the scenery stands still.
Routine BattleManager::MoveStage() {
    Object& root = *_stage->_rootBattle;
    // Counted from where the root stands now, so marches add up: starting at 0, the formation is 7
    // units ahead after the first and 14 after the second.
    const Vec3 destination = root.Position() + root.Forward() * kMarchDistance;
    const Handle<PositionTween> march = &PositionTween::BeginInWorld(root, kMarchSeconds, destination);
    march->gameTime = true;
    for (Character& hero : Characters(Side(true))) {
        hero.BeginMarch();
    }

    // The handle is tested before use because the tween may be gone by the time the routine
    // resumes.
    while (march && march->IsPlaying()) {
        co_await EndOfFrame();
    }

    for (Character& hero : Characters(Side(true))) {
        hero.EndMarch();
    }
    ChangeBattleState(kEnemyShow);
}

}  // namespace ff
