// What the server is told of a battle, and what it answers.
#include "battle/hud/BattleUI.h"
#include "battle/hud/SkillSlotPanel.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/BattleStage.h"
#include "battle/unit/Character.h"
#include "core/account/UserInfo.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/ResultText.h"
#include "core/dialogs/ToastMessageUI.h"
#include "core/rules/Truncate.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Services.h"
#include "net/Requests.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Guild.h"
#include "net/protocol/messages/Season.h"
#include "screens/battle/BattleChoices.h"
#include "screens/battle/BattleKinds.h"
#include "screens/battle/BattleSettings.h"
#include "screens/battle/BattleSignals.h"

namespace ff {
namespace {

using enum BattleManager::BattleState;

// Sent in place of a stage number, with an empty list of survivors, to tell the server that an
// arena fight was lost.
constexpr int16_t kLostArenaStage = -1;
constexpr std::string_view kFinishCameraClip = "Shake_Battle_Finish";

BattleSignals& Screens() {
    return Service<BattleSignals>();
}

bool IsBattleScreenShown() {
    return BattleUI::Instance && BattleUI::Instance->IsShown();
}

void HideSkillPanel() {
    if (SkillSlotPanel::Instance) {
        SkillSlotPanel::Instance->Hide();
    }
}

// The player's stop settings count only while the adventure is repeating by itself, and only when
// the stored value is 1.
bool StopsRepeatingOn(std::string_view setting) {
    return Service<AutoRepeat>()._bAutoMission && Service<Settings>().GetInt(setting) == 1;
}

}  // namespace

// Each way of winning has to leave kPlayBattle. Waves, the arena and the world boss do so through
// AwaitOutcomeReply, at the end of their send. The preview and the mining dungeon wait for no
// reply in that state and go to kNone here.
void BattleManager::Win() {
    using enum BattleKind::Outcome;
    switch (KindOf(_battleType).outcome) {
        case kWorldBoss:
            Send_C2S_BossBattleEnd();
            break;
        case kPreview:
            ChangeBattleState(kNone);
            break;
        case kMining:
            Send_C2S_MiningDungeonEnd();
            HideSkillPanel();
            ChangeBattleState(kNone);
            break;
        case kGuildBoss:
            // The order decides the final state: this sets kNone, and the send after it moves on
            // to kWaitStepClear.
            EndGuildBossFight();
            Send_C2S_StepClear();
            break;
        case kWaves:
        case kArena:
            Send_C2S_StepClear();
    }
}

// Only the arena and the world boss report a defeat from here. A lost adventure wave or mining
// dungeon just shows the failure, and the guild boss's damage has already been sent hit by hit.
void BattleManager::Lose() {
    using enum BattleKind::Outcome;
    // Must come before the switch, because the arena and world boss sends set kWaitStepClear,
    // which a later kNone would overwrite.
    ChangeBattleState(kNone);
    HideHpBars();
    switch (KindOf(_battleType).outcome) {
        case kArena:
            Send_ArenaBattleFail();
            break;
        case kWorldBoss:
            Send_C2S_BossBattleEnd();
            break;
        case kGuildBoss:
            Screens().showGuildBossResult.Emit(GuildBossResultForm::kResult);
            break;
        case kPreview:
            break;
        case kWaves:
        case kMining:
            Screens().showMissionFail.Emit();
    }
}

void BattleManager::EndGuildBossFight() {
    ChangeBattleState(kNone);
    HideSkillPanel();
    HideHpBars();
    Screens().showGuildBossResult.Emit(GuildBossResultForm::kResult);
}

// Every result stands over the field, where bars left shown would float across its picture.
void BattleManager::HideHpBars() {
    for (const bool isPlayer : {true, false}) {
        for (Character& unit : Characters(Side(isPlayer))) {
            unit.HideHpBar();
        }
    }
}

// Reports a win with the slots of the heroes still alive: if slots 2, 5 and 7 fought and 5 fell,
// the list is 2 and 7. It does not call StopBattle, since an adventure goes on to its next wave in
// the same scene.
void BattleManager::Send_C2S_StepClear() {
    std::vector<int16_t> survivors;
    for (const Fighter* hero : Side(true)) {
        if (!hero->IsDead()) {
            survivors.push_back(hero->_info->_slot);
        }
    }
    SendQueued<C2S_StepClear>(_battleType, _battleKey, _missionUID, survivors);
    AwaitOutcomeReply();
}

// Both changes last until the next scene: OnLoadScene raises _bBattleStart again, and its Bind
// lets the camera follow.
void BattleManager::StopBattle() {
    _bBattleStart = false;
    // The camera follows only a battle that is still on, so it holds its last view from here.
    _stage->Release();
}

void BattleManager::Send_ArenaBattleFail() {
    // A loss and giving up can both lead here, so the flag lets just the first one through.
    if (!_isOutcomeSent) {
        // Queued like every other outcome: a loss whose answer never came would hold the player in the arena for ever.
        SendQueued<C2S_StepClear>(_battleType, _battleKey, kLostArenaStage, std::vector<int16_t>{});
        StopBattle();
        AwaitOutcomeReply();
    }
}

// Reached from a win and from a defeat alike, because the world boss is scored by the damage done.
// The flag keeps the total from being sent twice.
void BattleManager::Send_C2S_BossBattleEnd() {
    if (!_isOutcomeSent) {
        SendQueued<C2S_BossBattleEnd>(Truncate<int64_t>(_bossDamege), _battleKey);
        // Stays up until Recv_S2C_BossBattleEnd takes it down.
        WaitUI::SetShown(true);
        StopBattle();
        AwaitOutcomeReply();
    }
}

// Sends -1 when no dungeon row is selected. It leaves the state to Win, which sets kNone
// afterwards.
void BattleManager::Send_C2S_MiningDungeonEnd() {
    const RowPtr<MiningDungeonData>& row = Service<StageSelection>().SelectMiningDungeonData;
    SendQueued<C2S_MiningDungeonEnd>(_battleKey, row ? row->ID : -1);
}

// Sets the state directly, so no entry action runs. The flag stays up until Recv_S2C_StepClear
// opens the next wave or Reset prepares another battle.
void BattleManager::AwaitOutcomeReply() {
    _state = kWaitStepClear;
    _isOutcomeSent = true;
    // Left-over time would run out later and report the battle again.
    _arenaTimer = 0.0f;
}

// Damage comes in as a negative number, so subtracting it raises the total. The total keeps its
// fractions and is cut only for display and sending: two hits of -10.6 add up to 21.2 and show as
// 21, where cutting each hit first would give 20.
void BattleManager::AddBossDamage(float damage, int heroTID) {
    _bossDamege -= damage;
    if (IsBattleScreenShown()) {
        BattleUI::Instance->SetBossDamageLabel(Truncate<int64_t>(_bossDamege));
        BattleUI::Instance->SetBossGetGoldLabel(Truncate<int64_t>(_bossDamege));
    }
    // The guild boss's damage is reported per hit and as a positive number, so a hit of -10.6 is
    // sent as 10. Zero and positive values are not sent.
    if (_battleType == eBattle_GuildBoss && damage < 0.0f) {
        Send<C2S_GuildBossBattleAddDamage>(Truncate(-damage), heroTID);
    }
}

int BattleManager::GetTotalBossDamage() const {
    return Truncate(_bossDamege);
}

// One unit's change refreshes the summed HP of its whole side. Other kinds of battle skip this.
void BattleManager::ArenaUpdateHP(const Fighter& target) {
    if (_battleType == eBattle_Arena) {
        target.IsEnemy() ? SetArenaEnemyHP() : SetArenaPlayerHP();
    }
}

void BattleManager::SetArenaPlayerHP() {
    if (const auto [hp, maxHp] = TotalHp(true); BattleUI::Instance) {
        BattleUI::Instance->UpdateArenaMyTeamHP(hp, maxHp);
    }
}

void BattleManager::SetArenaEnemyHP() {
    if (const auto [hp, maxHp] = TotalHp(false); BattleUI::Instance) {
        BattleUI::Instance->UpdateArenaEnemyTeamHP(hp, maxHp);
    }
}

void BattleManager::Recv_S2C_StepClear(const S2C_StepClear& reply) {
    // Comes before the check, so that a reply which is then ignored still takes the wait display
    // down.
    WaitUI::SetShown(false);
    // The same reply answers the guild boss's outcome, and may come after the player has given up.
    if (_battleType != eBattle_Mission || _state != kWaitStepClear) {
        return;
    }
    Screens().showMissionStepResult.Emit(reply.goldCount);
    // From here the next wave is set up: the count goes up before its enemies are created, and the
    // lowered flag lets this wave report its own outcome.
    ++_step;
    _isOutcomeSent = false;
    CreateEnemyCharacter();
    ResetPlayerAttackCount();
    ChangeBattleState(kBattleStageMove);
}

void BattleManager::Recv_S2C_MissionEnd(const S2C_MissionEnd& reply) {
    HideSkillPanel();
    // The enemies too: an arena fight won on time leaves some standing.
    HideHpBars();
    StartRoutine(PlayMissionEndCamera(reply));
}

// Takes the reply by value, because the routine runs on over later frames, when the handler's
// reference may no longer be valid.
Routine BattleManager::PlayMissionEndCamera(S2C_MissionEnd reply) {
    BattleStage::PlayCameraClip(kFinishCameraClip);
    // Ends at once if the main camera has no clip player, so the result is still shown.
    while (BattleStage::IsCameraClipPlaying(kFinishCameraClip)) {
        co_await EndOfFrame();
    }
    if (_battleType == eBattle_Mission && _isFirstClear) {
        Screens().showFirstClearItems.Emit(_missionUID);
    }
    Screens().showMissionClear.Emit(reply.dropItemType, reply.itemUID, reply.count);
}

void BattleManager::Recv_S2C_ArenaLose() {
    HideHpBars();
    Screens().showMissionFail.Emit();
}

void BattleManager::Recv_S2C_BossBattleEnd(const S2C_BossBattleEnd& reply) {
    HideHpBars();
    Screens().bossBattleEnd.Emit(reply.getGold);
    WaitUI::SetShown(false);
}

void BattleManager::Recv_S2C_DailyDungeonClear(const S2C_DailyDungeonClear& reply) {
    HideHpBars();
    Screens().showDailyDungeonClear.Emit(reply.presentItemID, reply.subItemID, reply.itemCount, reply.soulStoneCount);
}

void BattleManager::Recv_S2C_Tower_Clear(const S2C_Tower_Clear& reply) {
    HideHpBars();
    Screens().showTowerClear.Emit(reply.presentItemID, reply.itemCount);
}

void BattleManager::Recv_S2C_MiningDungeonEnd(const S2C_MiningDungeonEnd& reply) {
    HideHpBars();
    Screens().showMiningDungeonClear.Emit(reply.tableID, reply.eventRatio);
}

// Records are matched to heroes by slot, and one without a hero is passed over. The new level and
// experience are applied whether or not the adventure is repeating; only the stop flag depends on
// that.
void BattleManager::Recv_S2C_BattleHeroLevelUp(const S2C_BattleHeroLevelUp& reply) {
    for (const BattleHeroLevelUpInfo& record : reply.levelUpHeroes) {
        Character* hero = GetPlayerCharacter(record._slot);
        const bool levelChanged = hero && hero->SetProgress(record._level, record._exp);
        // Needs a change of level, so a hero who was already at the maximum before this battle
        // does not stop the repeating.
        if (levelChanged && record._level == CardInfoEnum::eMaxLevel && StopsRepeatingOn(kStopAtOnceMaxLevelSetting)) {
            _isStopAutoMission = true;
        }
    }
    // Checked once all records are applied, and over the whole side, so heroes without a record
    // count too.
    const auto isAtMaxLevel = [](const Fighter* hero) { return hero->_level >= CardInfoEnum::eMaxLevel; };
    if (StopsRepeatingOn(kStopAtAllMaxLevelSetting) && std::ranges::all_of(Side(true), isAtMaxLevel)) {
        _isStopAutoMission = true;
    }
}

// Brings in damage done to the shared boss, by this player or by others. Each report gets a toast,
// but only another player's changes the boss's HP here.
void BattleManager::Recv_S2C_GuildBossBattleAddDamage(const S2C_GuildBossBattleAddDamage& report) {
    if (!IsBattleScreenShown()) {
        Log::Error("damage recv out battle");
        return;
    }
    if (_battleType != eBattle_GuildBoss) {
        return;
    }
    if (ToastMessageUI::Instance) {
        ToastMessageUI::Instance->AddGuildBossDamageUI(report.nickname, report.pfHeroTID, report.damage);
    }

    // The player's own damage has already been taken off.
    if (report.nickname != UserInfo::Instance->_nickName && !Side(false).empty()) {
        Fighter& boss = *Side(false).front();
        // A report can lag behind hits already counted here, so the lower value wins: with 900
        // left, a report of 950 changes nothing and one of 800 sets 800.
        boss._hp = std::min(boss._hp, report.bossHP);
    }
    // The boss can fall to someone else's hit. The fight then ends as in Win, but without sending
    // an outcome.
    if (report.bossHP == 0 && _state != kNone) {
        EndGuildBossFight();
    }
}

// Ignored once the state is kNone, so a fight that has already been closed shows no second result.
void BattleManager::Recv_S2C_GuildBossBattleEnd(const S2C_GuildBossBattleEnd& report) {
    if (_state == kNone) {
        return;
    }
    const bool isBossDead = report.result == kGuildBossBattleEnd_Clear;
    if (IsBattleScreenShown() && _battleType == eBattle_GuildBoss) {
        AllWaitCharacter();
        if (isBossDead) {
            ChangeBattleState(kNone);
            HideHpBars();
            Screens().showGuildBossResult.Emit(GuildBossResultForm::kPlayerDead);
        } else if (report.result == kGuildBossBattleEnd_NotSeasonOn) {
            ChangeBattleState(kNone);
            HideHpBars();
            ShowGameText("GuildBossBattle_Escaped");
            Screens().showGuildBossResult.Emit(GuildBossResultForm::kBossEscape);
        }
    }
    // Outside the check above, so the news of the boss's death also reaches a player in another
    // kind of battle.
    if (isBossDead && ToastMessageUI::Instance) {
        ToastMessageUI::Instance->AddGuildBossDead();
    }
}

}  // namespace ff
