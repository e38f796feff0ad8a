// From the start request to the first state of the battle, for every kind.
#include "battle/hud/BattleUI.h"
#include "battle/hud/PreparedGlyphs.h"
#include "battle/hud/SkillSlotPanel.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/BattleStage.h"
#include "battle/unit/PreparedEffects.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/ResultText.h"
#include "core/loading/LoadingUI.h"
#include "engine/base/Log.h"
#include "engine/scene/Services.h"
#include "net/PacketManager.h"
#include "net/Requests.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Season.h"
#include "screens/battle/BattleChoices.h"
#include "screens/battle/BattleKinds.h"
#include "screens/battle/BattleSignals.h"

namespace ff {
namespace {

using enum BattleManager::BattleState;

constexpr ResultText kStartRefusals[] = {
    {kBattleStart_NotEnoughPP, "kBattleStart_NotEnoughPP"},
    {kBattleStart_NotEnoughSP, "kBattleStart_NotEnoughSP"},
    {kBattleStart_NotArenaSeason, "kBattleStart_NotArenaSeason"},
    {kBattleStart_NotWorldBossSeason, "kBattleStart_NotWorldBossSeason"},
    {kBattleStart_NotEnoughBossPP, "kBattleStart_NotEnoughBossPP"},
};

constexpr ResultText kMiningRefusals[] = {
    {kMiningDungeonStartResult_NotEnoughKey, "kMiningDungeonStartResult_NotEnoughKey"},
};

// The preview has no stage of its own, so it borrows the background of adventure row 1.
constexpr int kPreviewStage = 1;
constexpr float kOpeningGlideSeconds = 1.0f;
constexpr float kFaceOffSeconds = 0.5f;

// The kind's own scene, or else the adventure stage's background.
void LoadBattleScene(BattleType battleType, std::string_view background = {}) {
    const BattleKind& kind = KindOf(battleType);
    // Sent before the load begins, so that listeners can act while the lobby is still there.
    Service<BattleSignals>().leavingLobby.Emit(battleType);
    LoadingUI::Instance->LoadSecene(kind.scene.empty() ? background : kind.scene, kind.loading);
}

BattleManager::BattleState FirstState(BattleKind::Entrance entrance) {
    using enum BattleKind::Entrance;
    switch (entrance) {
        case kHeroesRunIn:
            return kPlayerShow;
        case kEnemyEntrance:
            return kEnemyShow;
        // The remaining entrances have no state of their own. Open holds them back with the
        // BattleStart routine before it lets this state begin.
        default:
            return kPlayBattle;
    }
}

}  // namespace

// The world boss takes two requests: first which hero is the boss, then the start itself, sent by
// Recv_S2C_WorldBossHeroID. `missionUID` is not used for it.
void BattleManager::Send_C2S_BattleStart(BattleType battleType, int16_t missionUID) {
    if (battleType == eBattle_Boss) {
        SendQueued<C2S_WorldBossHeroID>();
    } else {
        SendQueued<C2S_BattleStart>(battleType, missionUID);
    }
}

void BattleManager::Recv_S2C_WorldBossHeroID(const S2C_WorldBossHeroID& reply) {
    _bossHeroTableID = reply.bossHeroID;
    Service<BattleSignals>().worldBossChosen.Emit(reply.bossHeroID);
    SendQueued<C2S_BattleStart>(eBattle_Boss, -1);
}

// Reset comes before the result is looked at, so the old units are gone even after a refusal. It
// leaves the key and the stage number alone, which is why they can be stored ahead of it.
void BattleManager::Recv_S2C_BattleStart(const S2C_BattleStart& reply) {
    _battleKey = reply.key;
    _missionUID = reply.missionUID;
    Reset(BattleType{reply.battleType});
    // Emptied whatever the result, so an opponent kept for a refused start cannot turn up in a
    // later one.
    const std::shared_ptr<const S2C_ArenaBattleInfo> rival = std::exchange(_arenaRivalAhead, nullptr);

    if (reply.result != kBattleStart_Success) {
        Service<AutoRepeat>().StopAll();
        ShowResultText(kStartRefusals, reply.result);
    } else if (_battleType == eBattle_Boss) {
        LoadBattleScene(_battleType);
    } else if (_battleType == eBattle_Mission) {
        // Has to follow Reset, which clears the flag. With a clear index of 12, stage 13 is a
        // first clear and stage 12 is not.
        _isFirstClear = _missionUID > UserInfo::Instance->_missionClearIndex;
        LoadAdventureScene();
    } else if (_battleType == eBattle_Arena && rival) {
        FaceArenaRival(*rival);
    }
    // Else the arena goes on when its opponent arrives.
}

// The opponent and the start's reply can come in either order. While the start request is still
// waiting, the opponent is copied and put aside for Recv_S2C_BattleStart; otherwise the battle
// goes on from here.
void BattleManager::Recv_S2C_ArenaBattleInfo(const S2C_ArenaBattleInfo& reply) {
    if (PacketManager::Instance && PacketManager::Instance->IsWaitPacketType(C2S_BattleStart::kType)) {
        _arenaRivalAhead = std::make_shared<const S2C_ArenaBattleInfo>(reply);
        return;
    }
    // Only an accepted arena start waits for its opponent. Any other would open a battle of no kind, with no way out.
    if (_battleType != eBattle_Arena || _state != kWaitStart) {
        Log::Error("An arena opponent came that nobody asked for");
        return;
    }
    FaceArenaRival(reply);
}

// Both orders of arrival end here. The opponent's cards, items and commander go into members,
// because the units are built only after the scene has loaded.
void BattleManager::FaceArenaRival(const S2C_ArenaBattleInfo& rival) {
    _arenaEnemyCardInfo = rival.otherUserCardList;
    _arenaEnemyItemList = rival.otherUserItemList;
    _arenaEnemyManagerInfo = {rival.enemyMgrLevel, rival.enemyMgrAttackPoint, rival.enemyMgrDefencePoint,
                              rival.enemyMgrHPPoint};
    WaitUI::SetShown(false);
    if (BattleUI::Instance) {
        BattleUI::Instance->SetArenaEnemyNickname(rival.enemyLevel, rival.enemyName);
    }
    LoadBattleScene(eBattle_Arena);
}

// Unlike the other start replies, a refusal here skips Reset. It turns off the automatic restart
// and leaves no battle type set.
void BattleManager::Recv_S2C_MiningDungeonStart(const S2C_MiningDungeonStart& reply) {
    _battleKey = reply.key;
    if (reply.result == kMiningDungeonStartResult_Success) {
        Reset(eBattle_MiningDungeon);
        LoadBattleScene(_battleType);
        return;
    }
    ShowResultText(kMiningRefusals, reply.result);
    Service<AutoRepeat>().IsMiningDungeonAutoRestart = false;
    _battleType = eBattle_None;
    Service<BattleSignals>().miningStartRefused.Emit();
}

void BattleManager::TowerBattleStart() {
    Reset(eBattle_Tower);
    _missionUID = static_cast<int16_t>(Service<StageSelection>().SelectedTableID);
    LoadBattleScene(_battleType);
}

void BattleManager::DailyDungeonBattleStart() {
    const RowPtr<DailyDungeonData>& row = Service<StageSelection>().SelectDailyDungeonData;
    Reset(eBattle_DailyDungeon);
    // The stage number is -1 when no dungeon row is selected.
    _missionUID = static_cast<int16_t>(row ? row->ID : -1);
    LoadBattleScene(_battleType);
}

void BattleManager::GuildBossBattleStart(int bossHp) {
    Reset(eBattle_GuildBoss);
    // Kept for later, since the boss itself is created only once the scene is there.
    _guildBossHp = bossHp;
    LoadBattleScene(_battleType);
}

void BattleManager::PreViewModeStart(int heroTableID) {
    Reset(eBattle_PreViewMode);
    _previewModeHeroID = heroTableID;
    _missionUID = kPreviewStage;
    LoadAdventureScene();
}

// Clears what the last battle left before a new scene is loaded. It sets kWaitStart directly,
// without an entry action. Callers that need a stage number or a boss's HP set it themselves, and
// OnLoadScene resets the damage total and the skill turns.
void BattleManager::Reset(BattleType battleType) {
    RemoveSide(true);
    RemoveSide(false);
    _stage->Release();
    _battleType = battleType;
    _step = 0;
    _isFirstClear = false;
    _isOutcomeSent = false;
    _state = kWaitStart;
}

void BattleManager::LoadAdventureScene() {
    _missionInfo = Table<AdventureData>::GetProperty(_missionUID);
    if (_missionInfo) {
        LoadBattleScene(_battleType, _missionInfo->BackGround);
    }
}

void BattleManager::OnLoadScene() {
    // Must be first: opening the battle moves the camera, which needs this scene's objects and not
    // the last one's.
    _stage->Bind();
    if (BattleUI::Instance) {
        BattleUI::Instance->Show();
    }
    _enemyCaster = nullptr;
    _enemyCoolTime = 0.0f;
    _bBattleStart = true;
    _bossDamege = 0.0f;
    _isStopAutoMission = false;
    _lastSkillTurn = LastSkillTurn::kNone;

    if (const BattleKind& kind = KindOf(_battleType); kind.IsStarted()) {
        Open(kind);
    }
    // Last, so that the preset skills meet this battle's buttons and not the previous one's.
    if (SkillSlotPanel::Instance) {
        SkillSlotPanel::Instance->Show();
    }
    PrepareBattleGlyphs(*this);
    // Comes after Open, because before it neither side has any units to prepare effects for.
    PrepareSkillEffects(Everyone());
}

// Builds the two sides, then picks how the fight begins: a state entered at once, or a short wait
// before kPlayBattle. The battle type is used as an index into kOpenings, so its rows must keep
// the order of BattleType, which the assertion checks.
void BattleManager::Open(const BattleKind& kind) {
    // Who each kind is fought against. The rest of how it begins is in its row of the battle kinds.
    struct Opening {
        BattleType type;
        // Null for the kinds that are never started, and for the preview, which builds both sides in one go.
        void (BattleManager::*createEnemies)();
    };
    static constexpr Opening kOpenings[] = {
        {eBattle_None, nullptr},
        {eBattle_Mission, &BattleManager::CreateEnemyCharacter},
        {eBattle_Tower, &BattleManager::CreateEnemyTowerCharacter},
        {eBattle_Arena, &BattleManager::CreateArenaEnemyCharacter},
        {eBattle_TimeAttack, nullptr},
        {eBattle_Boss, &BattleManager::CreateBossBattleEnemyCharacter},
        {eBattle_DM, nullptr},
        {eBattle_DailyDungeon, &BattleManager::CreateEnemyDailyDungeonCharacter},
        {eBattle_GuildBoss, &BattleManager::CreatGuildBossEnemy},
        {eBattle_MiningDungeon, &BattleManager::CreatMiningDungeonEnemy},
        {eBattle_PreViewMode, nullptr},
    };
    static_assert(IsInKindOrder(kOpenings), "kOpenings needs one row for each BattleType, in order");

    const BattleState firstState = FirstState(kind.entrance);
    const bool heroesRunIn = firstState == kPlayerShow;
    // Heroes who run in start hidden, so that they are not seen standing in place beforehand. All
    // others stand idle from the start.
    const CharacterStateType heroState = heroesRunIn ? CharacterStateType::eHide : CharacterStateType::eIdle;
    if (const auto createEnemies = kOpenings[kind.type].createEnemies) {
        CreatePlayerCharacter(heroState, kind.arenaDeck);
        (this->*createEnemies)();
    } else {
        SetPreviewCharacter(heroState);
    }

    if (firstState == kPlayBattle) {
        const bool waitsForClip = kind.entrance == BattleKind::Entrance::kFaceOffAndClip;
        // The routine is started before the clip is played below, but it waits half a second
        // first, so the clip is already running when it looks. An empty clip means that only the
        // half second counts.
        StartRoutine(BattleStart(waitsForClip ? kind.cameraClip : std::string_view{}));
    } else {
        ChangeBattleState(firstState);
    }
    if (heroesRunIn) {
        _stage->SetCameraTargetCenter(BattleStage::kDefaultZoom, kOpeningGlideSeconds);
    }
    BattleStage::PlayCameraClip(kind.cameraClip);

    // The time limit comes from a global value, in seconds. The HP totals are shown here because
    // both sides have to exist before they can be added up.
    if (kind.timed) {
        _arenaTimer = static_cast<float>(GlobalValue("ArenaTime"));
        _lastArenaUpdateTime = -1;
        SetArenaPlayerHP();
        SetArenaEnemyHP();
    }
}

// `clip` is a view held across several frames, so the text behind it must outlive the routine.
// Open passes the text of the kind's row.
Routine BattleManager::BattleStart(std::string_view clip) {
    co_await GameSeconds(kFaceOffSeconds);
    // Without a clip player on the main camera nothing counts as playing, so the battle starts
    // right after the first wait.
    while (!clip.empty() && BattleStage::IsCameraClipPlaying(clip)) {
        co_await EndOfFrame();
    }
    ChangeBattleState(kPlayBattle);
}

}  // namespace ff
