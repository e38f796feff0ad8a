// Runs every battle, from the start request to the result. It outlives the scenes, and so carries what a battle needs
// across the scene change. Its methods are spread over this folder by topic.
#pragma once

#include <array>
#include <memory>

#include "battle/rules/Battlefield.h"
#include "core/tables/StageRows.h"
#include "core/util/Instances.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/BattleType.h"
#include "net/protocol/ModeRecords.h"

namespace ff {

struct S2C_ArenaBattleInfo;
struct S2C_BattleHeroLevelUp;
struct S2C_BattleStart;
struct S2C_BossBattleEnd;
struct S2C_DailyDungeonClear;
struct S2C_GuildBossBattleAddDamage;
struct S2C_GuildBossBattleEnd;
struct S2C_MiningDungeonEnd;
struct S2C_MiningDungeonStart;
struct S2C_MissionEnd;
struct S2C_StepClear;
struct S2C_Tower_Clear;
struct S2C_WorldBossHeroID;

class BattleStage;
class Character;
struct BattleKind;

// A unit's standing as a record. Nothing fills it at present.
struct BattleCardInfo {
    int16_t _slot = 0;
    int32_t _baseUID = 0;
    int16_t _level = 0;
    int32_t _hp = 0;
    int32_t _maxHP = 0;
};

class BattleManager final : public FirstOfKind<BattleManager>, public Battlefield {
public:
    enum class BattleState {
        kNone,             // No battle is being fought.
        kWaitStart,        // The scene is loading.
        kPlayerShow,       // The heroes run in.
        kBattleStageMove,  // They march on to the next wave.
        kEnemyShow,        // The enemies come in.
        kPlayBattle,       // Between two actions.
        kWaitAnimation,    // An action is playing.
        kWaitStepClear,    // The outcome has been sent.
    };

    // --- States (BattleManager.cpp)

    bool IsBattleState(BattleState state) const { return _state == state; }
    // Also runs the state's entry action.
    void ChangeBattleState(BattleState state);
    // Hands control back to the turn loop, unless the fight has ended meanwhile.
    void EndAction();
    void SetBattleType(BattleType battleType) { _battleType = battleType; }

    // The camera, the scenery and the places of the two sides.
    BattleStage& Stage() const { return *_stage; }

    // --- Who is seen during an action (BattleManager.cpp). The unit itself is left as it is.

    void SetMyTeamVisible(const Character& chr, bool flag);
    void SetEnemyTeamVisible(const Character& chr, bool flag);
    void SetMyTeamHideWithOutTarget(const Character& chr);
    void SetEnemyTeamHideWithOutTarget(const Character& chr);

    // --- Starting (BattleStart.cpp)

    // For the adventure, the arena and the world boss. The reply loads the scene.
    void Send_C2S_BattleStart(BattleType battleType, int16_t missionUID);
    // Once the server has accepted the mode's own start request. The first two read Service<StageSelection>().
    void TowerBattleStart();
    void DailyDungeonBattleStart();
    void GuildBossBattleStart(int bossHp);
    // Needs no server.
    void PreViewModeStart(int heroTableID);
    // Builds the battle in the scene that has just loaded.
    void OnLoadScene();

    // --- Teams (TeamBuilding.cpp)

    // 0 unless a full team fights.
    int GetApplyPlayerTeamBuffLevel() const { return _playerTeamBuffLevel; }
    // Both give null when there is none.
    const ItemInfo* GetArenaEnemyItemInfo(int64_t uid) const;
    Character* GetPlayerCharacter(int16_t slot) const;

    // --- Actions (TurnLoop.cpp). The loop calls these in kPlayBattle, and waits until the action has ended.

    void StartAttack(Fighter& attacker);
    void StartSkill(Fighter& caster, int idx);

    // --- Outcomes (BattleOutcome.cpp)

    // These two end the fight, and do nothing once an outcome has been sent.
    void Send_ArenaBattleFail();
    void Send_C2S_BossBattleEnd();
    // For this battle or, in an adventure, this wave.
    bool IsOutcomeSent() const { return _isOutcomeSent; }
    int GetTotalBossDamage() const;

    Random& Dice() override;
    RowPtr<Skill> FindSkill(int id) const override;
    void AddBossDamage(float damage, int heroTID) override;
    void ArenaUpdateHP(const Fighter& target) override;

    // The adventure stage, tower floor or daily-dungeon row.
    int _missionUID = -1;
    uint8_t _step = 0;  // The adventure's wave, from 0.
    RowPtr<AdventureData> _missionInfo;
    bool _isFirstClear = false;
    // The heroes have reached the level at which the player wants repeating to stop.
    bool _isStopAutoMission = false;
    int _bossHeroTableID = 0;

private:
    enum class LastSkillTurn { kNone, kPlayer, kEnemy };
    using Wave = std::array<AdvEnemyInfo, kEnemySlotCount>;

    void OnCreated() override;
    void OnStarted() override;
    void PlayerShow();
    void EnemyShow();
    void PlayBattle();
    Routine MoveStage();

    void Recv_S2C_BattleStart(const S2C_BattleStart& reply);
    void Recv_S2C_ArenaBattleInfo(const S2C_ArenaBattleInfo& reply);
    void FaceArenaRival(const S2C_ArenaBattleInfo& rival);
    void Recv_S2C_WorldBossHeroID(const S2C_WorldBossHeroID& reply);
    void Recv_S2C_MiningDungeonStart(const S2C_MiningDungeonStart& reply);
    void Reset(BattleType battleType);
    // For the outcomes that end the fight at once.
    void StopBattle();
    void LoadAdventureScene();
    void Open(const BattleKind& kind);
    // Waits for `clip` too, unless it is empty.
    Routine BattleStart(std::string_view clip);

    void CreatePlayerCharacter(CharacterStateType defaultState, bool isArena);
    void SetPreviewCharacter(CharacterStateType defaultState);
    void CreateEnemyCharacter();
    void CreateEnemyTowerCharacter();
    void CreateEnemyDailyDungeonCharacter();
    void CreatMiningDungeonEnemy();
    void CreateBossBattleEnemyCharacter();
    void CreatGuildBossEnemy();
    void CreateArenaEnemyCharacter();
    void CreateWave(const Wave& wave, CharacterStateType firstState);
    Character* CreateUnit(bool isEnemy, int position, std::shared_ptr<CardInfo> card,
                          std::optional<ManagerInfo> commander, CharacterStateType firstState);
    void RemoveSide(bool isPlayer);
    void SetPlayerTeamAttackBuff();
    void SetEnemyTeamAttackBuff();

    void Update() override;
    bool IsAllPlayerShowState() const;
    bool IsAllEnemyShowState() const;
    void CountArenaTime();
    void PowerUpWorldBoss();
    void TakeTurn();
    void UpdateAutoAI();
    bool TryEnemySkill();
    bool IsEnemySkillTurn();
    bool TryPlayerSkill();
    void TryNormalAttack();
    void Aim(Fighter& attacker);
    void AwaitAction(Fighter& actor);

    void Win();
    void Lose();
    void EndGuildBossFight();
    void HideHpBars();
    void Send_C2S_StepClear();
    void Send_C2S_MiningDungeonEnd();
    void AwaitOutcomeReply();
    void SetArenaPlayerHP();
    void SetArenaEnemyHP();
    void Recv_S2C_StepClear(const S2C_StepClear& reply);
    void Recv_S2C_MissionEnd(const S2C_MissionEnd& reply);
    void Recv_S2C_ArenaLose();
    void Recv_S2C_BattleHeroLevelUp(const S2C_BattleHeroLevelUp& reply);
    void Recv_S2C_BossBattleEnd(const S2C_BossBattleEnd& reply);
    void Recv_S2C_DailyDungeonClear(const S2C_DailyDungeonClear& reply);
    void Recv_S2C_Tower_Clear(const S2C_Tower_Clear& reply);
    void Recv_S2C_MiningDungeonEnd(const S2C_MiningDungeonEnd& reply);
    void Recv_S2C_GuildBossBattleAddDamage(const S2C_GuildBossBattleAddDamage& report);
    void Recv_S2C_GuildBossBattleEnd(const S2C_GuildBossBattleEnd& report);
    Routine PlayMissionEndCamera(S2C_MissionEnd reply);

    Handle<BattleStage> _stage;
    BattleState _state = BattleState::kNone;
    bool _bBattleStart = false;
    bool _isOutcomeSent = false;

    // Handed over by the start.
    int64_t _battleKey = 0;
    int _guildBossHp = 0;
    int _previewModeHeroID = 0;
    std::vector<OtherUserCardInfo> _arenaEnemyCardInfo;
    std::vector<ItemInfo> _arenaEnemyItemList;
    ManagerInfo _arenaEnemyManagerInfo;
    // The arena's opponent, which comes ahead of the start's reply.
    std::shared_ptr<const S2C_ArenaBattleInfo> _arenaRivalAhead;

    int _playerTeamBuffLevel = 0;
    float _bossDamege = 0.0f;

    // In seconds of game time.
    float _waitPlayBattle = 0.0f;
    float _enemyCoolTime = 0.0f;
    float _arenaTimer = 0.0f;
    int _lastArenaUpdateTime = 0;
    // The real time of the last power-up.
    double _worldBossPowerUpTimer = 0.0;

    LastSkillTurn _lastSkillTurn = LastSkillTurn::kNone;
    // The enemies' choice stands until it is used or a later one replaces it.
    Handle<Character> _enemyCaster;
    int _enemyUseSkillIdx = 0;
    Handle<Character> _actor;
};

}  // namespace ff
