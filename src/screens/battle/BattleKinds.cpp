/*
 * Holds the constant table of battle kinds and hands out references into it, so that a caller
 * reads a fact from a row instead of switching on the type. Whatever a row omits keeps the default
 * from BattleKind: eBattle_TimeAttack gives only its type, so its entrance stays kNone and
 * IsStarted() is false. The designated initializers must follow the order in which BattleKind
 * declares its fields, so moving a field there means moving it in these rows too. `repeats` stores
 * which flag to read, not its value; IsRepeating() looks it up in the AutoRepeat it is given.
 */
#include "screens/battle/BattleKinds.h"

namespace ff {
namespace {

using enum LobbyPage;
using Ground = BattleKind::Ground;
using Ready = BattleKind::ReadyBlock;
using Start = BattleKind::Start;
using Entrance = BattleKind::Entrance;
using Panel = BattleKind::InfoPanel;
using Outcome = BattleKind::Outcome;
using Loading = LoadingUI::LoadingUIState;

// The camera's idle sway, which loops.
constexpr std::string_view kIdleShake = "Shake_idle";

// clang-format off
// A row leaves out what its kind does not have. What each field means is in BattleKinds.h; a new kind's row goes
// where its value puts it, and kBattleTypeCount moves with it.
constexpr BattleKind kKinds[] = {
    {.type = eBattle_None},
    {.type = eBattle_Mission,
     .readyPage = kAdventureReady, .repeats = &AutoRepeat::_bAutoMission, .hasAutoSetup = true,
     .readyBlock = Ready::kStage, .start = Start::kAdventureMap, .ground = Ground::kAdventureStage,
     .loading = Loading::kMission, .entrance = Entrance::kHeroesRunIn,
     .music = "BattleBGM", .panel = Panel::kStage,
     .mileage = 1},
    {.type = eBattle_Tower,
     .modePage = kTowerLobby, .readyPage = kTowerBattleReady, .repeats = &AutoRepeat::IsTowerDungeonAutoRestart,
     .readyBlock = Ready::kStage, .start = Start::kModePage, .ground = Ground::kTowerFloor,
     .scene = "tower01", .loading = Loading::kTower,
     .entrance = Entrance::kFaceOffAndClip, .cameraClip = "Shake_Tower_start",
     .music = "ArenaBGM", .panel = Panel::kStage,
     .mileage = 2},
    {.type = eBattle_Arena,
     .modePage = kArenaInfo, .readyPage = kArenaReady, .repeats = &AutoRepeat::_bArenaAutoRestart,
     .readyBlock = Ready::kArena, .start = Start::kRequest,
     .scene = LoadingUI::kARENA_SCENE, .loading = Loading::kArena,
     .entrance = Entrance::kFaceOff, .cameraClip = kIdleShake, .arenaDeck = true, .timed = true,
     .music = "ArenaBGM", .panel = Panel::kArena,
     .outcome = Outcome::kArena, .arenaResult = true, .mileage = 2},
    {.type = eBattle_TimeAttack},
    {.type = eBattle_Boss,
     .modePage = kBossBattleInfo, .readyPage = kBossBattleReady, .repeats = &AutoRepeat::_bBossAutoRestart,
     .readyBlock = Ready::kBoss, .start = Start::kRequest,
     .scene = LoadingUI::kBOSSBATTLE_SCENE, .loading = Loading::kBossBattle,
     .entrance = Entrance::kEnemyEntrance, .cameraClip = kIdleShake,
     .music = "BossBGM", .panel = Panel::kBoss,
     .outcome = Outcome::kWorldBoss, .mileage = 5},
    {.type = eBattle_DM,
     .ground = Ground::kOwnedStage,
     .music = "ArenaBGM", .panel = Panel::kArena},
    {.type = eBattle_DailyDungeon,
     .modePage = kDailyDungeonLobby,
     .readyBlock = Ready::kDailyDungeon, .start = Start::kModePage, .ground = Ground::kDailyDungeon,
     .scene = "daillydungeon", .loading = Loading::kDailyDungeon,
     .entrance = Entrance::kHeroesRunIn,
     .music = "ArenaBGM", .panel = Panel::kStage,
     .mileage = 10},
    {.type = eBattle_GuildBoss,
     .scene = LoadingUI::kGUILDBOSSBATTLE_SCENE, .loading = Loading::kGuildBossBattle,
     .entrance = Entrance::kEnemyEntrance, .cameraClip = kIdleShake,
     .music = "BossBGM", .panel = Panel::kBoss,
     .outcome = Outcome::kGuildBoss, .returnTo = Loading::kLobbyToGuildBoss},
    {.type = eBattle_MiningDungeon,
     .modePage = kMiningDungeonUI, .readyPage = kMiningDungeonBattleReady,
     .repeats = &AutoRepeat::IsMiningDungeonAutoRestart,
     .readyBlock = Ready::kStage, .start = Start::kModePage, .ground = Ground::kMiningDungeon, .keepsLobby = true,
     .scene = LoadingUI::kMININGDUNGEON_SCENE, .loading = Loading::kMiningDungeon,
     .entrance = Entrance::kEnemyEntrance, .cameraClip = kIdleShake,
     .music = "BattleBGM", .panel = Panel::kStage,
     .outcome = Outcome::kMining, .mileage = 2},
    // Started from the hero encyclopedia, on the first adventure stage's ground, without a request.
    {.type = eBattle_PreViewMode,
     .loading = Loading::kMission, .entrance = Entrance::kHeroesRunIn,
     .music = "BattleBGM",
     .outcome = Outcome::kPreview, .returnTo = Loading::kLobbyToHeroBible},
};
// clang-format on

static_assert(IsInKindOrder(kKinds), "kKinds needs one row for each BattleType, in the order of its values");

}  // namespace

// The value itself is the index, which works only because the assert above ties each row's
// position to its type: eBattle_Boss is 5 and gets kKinds[5]. With 11 rows, 11 is the first value
// to fall back to the row of eBattle_None. That row is neither started nor repeating and pays no
// mileage, but its outcome still reads kWaves and its returnTo kBattleLobby, so test IsStarted()
// before acting on those. The reference stays valid for the whole run.
const BattleKind& KindOf(BattleType type) {
    return type < kBattleTypeCount ? kKinds[type] : kKinds[eBattle_None];
}

// A view of the table itself, not a copy. It includes the rows that are never started, such as
// eBattle_None and eBattle_TimeAttack, whose pages are kStateNone and whose `repeats` is null, so
// a loop over it must check these fields before using them.
std::span<const BattleKind> AllBattleKinds() {
    return kKinds;
}

}  // namespace ff
