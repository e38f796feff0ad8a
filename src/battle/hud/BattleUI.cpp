/*
 * Sets up the battle screen for the kind of battle that BattleManager names and keeps its figures
 * current. Show wakes the screen, starts the opening banner, and lets the BattleKind entry choose
 * the music, the panel and the labels before the boosts are filled in. During the battle, other
 * code pushes time, HP, damage and gold through the small setters, which only format and display.
 * The screen object lives on between battles, so Show also clears what the last one left: the
 * result, the reserved skills and the boss's totals.
 */
#include "battle/hud/BattleUI.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "core/account/AccountEvents.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/rules/Truncate.h"
#include "core/sound/SoundManager.h"
#include "core/text/Texts.h"
#include "core/util/Constants.h"
#include "engine/anim/Tween.h"
#include "lobby/UserInfoUI.h"
#include "modes/owned/DMManager.h"
#include "net/Requests.h"
#include "net/protocol/messages/Connection.h"
#include "screens/battle/BattleChoices.h"
#include "screens/battle/BattleKinds.h"
#include "screens/battle/BattleSignals.h"

namespace ff {
namespace {

using InfoPanel = BattleKind::InfoPanel;

constexpr float kOpeningSeconds = 1.0f;
constexpr float kStepMoveSeconds = 1.0f;
constexpr int kAdventureSteps = 2;
// The highest gold total that the boss panel displays.
constexpr int64_t kMostBossGold = 10'000;

// Gives an empty name for a null row, such as a dungeon that has not been selected.
template <class Row>
std::string NameOf(const RowPtr<Row>& row) {
    return row ? row->Name.String() : "";
}

// The name, coloured by how many stages they hold, of the holder of the stage with that index. Stage indices count
// from 1, so the holder is found by the index the list gives, not by place (which would name the next stage's
// holder); a stage the list does not name has nobody.
std::string StageHolder(int stageIndex) {
    const std::vector<DMListInfoData>& holders = DMManager::Instance()._dmList;
    const auto found = std::ranges::find(holders, stageIndex, &DMListInfoData::dmIndex);
    return found != holders.end() ? found->name : "";
}

// What the stage's panel calls the ground of the battle.
std::string StageTitle(BattleKind::Ground ground, int stageID) {
    using enum BattleKind::Ground;
    // Only the adventure, the tower and the owned stages are named from stageID. The two dungeons
    // take the row kept in StageSelection, whatever number is passed.
    switch (ground) {
        case kAdventureStage:
            return AdventureStageName(stageID);
        case kTowerFloor:
            return GameText("Tower_Floor", stageID);
        case kDailyDungeon:
            return NameOf(Service<StageSelection>().SelectDailyDungeonData);
        case kMiningDungeon:
            return NameOf(Service<StageSelection>().SelectMiningDungeonData);
        case kOwnedStage:
            return StageHolder(stageID);
        case kNone:
            break;
    }
    return "";
}

std::string LevelAndName(int level, std::string_view name) {
    return Format("Lv{0}. {1}", level, name);
}

void ShowTeamHp(Sprite& bar, Label& label, float hp, float maxHp) {
    // A team without a maximum gets an empty bar instead of a division by zero. With 250 of 1000
    // HP the bar is a quarter full.
    bar.SetFill(maxHp > 0.0f ? hp / maxHp : 0.0f);
    label.SetText(Format("{0}/{1}", Thousands(Truncate(hp)), Thousands(Truncate(maxHp))));
}

}  // namespace

REGISTER_COMPONENT(BattleUI);

std::string AdventureStageName(int stageID) {
    // Stages count from 1 but pages from 0, hence the steps down and up by one. If a page held 10
    // stages, stage 20 would give page 1 and stage 10, shown as "2-10"; a plain 20 % 10 would show
    // 0.
    const int page = (stageID - 1) / kStagesPerPage;
    const int stage = (stageID - 1) % kStagesPerPage + 1;
    return Format("{0} {1}-{2}", NameOf(Table<AdventureThemeData>::GetProperty(page)), page + 1, stage);
}

void BattleUI::OnCreated() {
    // An object that fails to claim the instance stops here, so it connects no handlers.
    if (!ClaimInstance()) {
        return;
    }
    Owner().SetActive(false);
    // Show fills the timers once; these connections refresh them when a boost changes afterwards.
    Service<AccountEvents>().goldBuffChanged.Connect(*this, &BattleUI::UpdateLabelGoldBuffEndTime);
    Service<AccountEvents>().expBuffChanged.Connect(*this, &BattleUI::UpdateLabelExpBuffEndTime);
}

void BattleUI::Show() {
    // OnCreated and Hide both leave the object inactive, so it is woken before anything else.
    Owner().SetActive(true);
    // The routine suspends at its wait, so the rest of Show runs while the banner is still up.
    StartRoutine(PlayOpening());
    ShowKind();

    Service<BattleSignals>().hideResult.Emit();
    if (UserInfoUI::Instance) {
        UserInfoUI::Instance->Hide();
    }
    _skillSlotPanel->Hide();
    _skillSlotPanel->HideUseSkillSlot();
    _skillSlotPanel->ClearReservation();

    // The cancel button appears only if some kind of battle repeats. OnAutoCancelButton hides it
    // again once the repetition is stopped.
    Obj_AutoCancelButtonInPlay->SetActive(Service<AutoRepeat>().IsAnyOn());
    ShowBoosts();
}

bool BattleUI::isMission() const {
    return BattleManager::Instance->_battleType == eBattle_Mission;
}

Routine BattleUI::PlayOpening() {
    _battleStartAnimation->SetActive(true);
    co_await GameSeconds(kOpeningSeconds);
    _battleStartAnimation->SetActive(false);
}

void BattleUI::ShowKind() {
    const BattleKind& kind = KindOf(BattleManager::Instance->_battleType);
    if (kind.music.empty()) {
        _arenaInfoPanel->SetActive(false);
        return;
    }
    SoundManager::Instance->PlayMusic(kind.music);
    _missionInfoPanel->SetActive(kind.panel == InfoPanel::kStage);
    _arenaInfoPanel->SetActive(kind.panel == InfoPanel::kArena);
    _bossInfoPanel->SetActive(kind.panel == InfoPanel::kBoss);
    if (kind.panel == InfoPanel::kStage) {
        ShowBattleStep();
    } else {
        HideBattleStep();
    }
    ShowKindLabels(kind);
}

void BattleUI::ShowKindLabels(const BattleKind& kind) {
    const BattleManager& battle = *BattleManager::Instance;
    const UserInfo& user = *UserInfo::Instance;
    switch (kind.panel) {
        case InfoPanel::kStage:
            _missionNumberLabel->SetText(StageTitle(kind.ground, battle._missionUID));
            break;
        case InfoPanel::kArena:
            // A timed arena shows the player's level and starts the clock at its full length. An
            // untimed one shows the nickname alone.
            if (kind.timed) {
                _myNameLabel->SetText(LevelAndName(user._level, user._nickName));
                UpdateArenaTime(GlobalValue("ArenaTime"));
            } else {
                _myNameLabel->SetText(user._nickName);
            }
            // Where the kind has a ground, the opponent is named after it, such as the holder of
            // an owned stage. Otherwise this label is left for SetArenaEnemyNickname.
            if (kind.ground != BattleKind::Ground::kNone) {
                _enemyNameLabel->SetText(StageTitle(kind.ground, battle._missionUID));
            }
            break;
        case InfoPanel::kBoss:
            // Starts full; from then on HPBarUI writes the boss's trailing fill here each time it
            // updates its own bar.
            _bossHP->SetFill(1.0f);
            SetBossDamageLabel(0);
            SetBossGetGoldLabel(0);
            // Only the world boss pays for the damage dealt.
            Label_BossGetGold->Owner().SetActive(kind.outcome == BattleKind::Outcome::kWorldBoss);
            break;
        case InfoPanel::kNone:
            break;
    }
}

// An adventure has two steps, so the marker first goes to the centre. Other stages have one, and
// it heads straight for the end.
void BattleUI::ShowBattleStep() {
    Obj_StepProgress->SetActive(true);
    if (isMission()) {
        SetBattleStep(kAdventureSteps);
        MoveCenterStep();
    } else {
        SetBattleStep(1);
        MoveEndStep();
    }
}

void BattleUI::HideBattleStep() {
    Obj_StepProgress->SetActive(false);
}

void BattleUI::SetBattleStep(int lastStep) {
    // The marker returns to the start here, so this must come before the call that moves it;
    // afterwards it would undo the move's starting point.
    Obj_Step_Current->SetLocalPosition(Obj_Step_Start->LocalPosition());
    // With 2, the centre shows "1" and the end "2"; with 1, the centre is hidden and the end shows
    // "1". Other values leave the markers and numbers as they were.
    if (lastStep == 1 || lastStep == kAdventureSteps) {
        Obj_Step_Center->SetActive(lastStep == kAdventureSteps);
        Label_StepCenter->SetText("1");
        Label_StepEnd->SetText(std::to_string(lastStep));
    }
}

void BattleUI::MoveCenterStep() {
    MoveStepMarkerTo(*Obj_Step_Center);
}

void BattleUI::MoveEndStep() {
    MoveStepMarkerTo(*Obj_Step_End);
}

void BattleUI::MoveStepMarkerTo(const Object& marker) {
    // The tween is set to count game time, like the wait in PlayOpening.
    PositionTween::Begin(*Obj_Step_Current, kStepMoveSeconds, marker.LocalPosition()).gameTime = true;
}

void BattleUI::SetArenaEnemyNickname(int level, std::string_view enemyNickname) {
    _enemyNameLabel->SetText(LevelAndName(level, enemyNickname));
}

void BattleUI::UpdateArenaTime(int arenaTime) {
    // Both parts are padded to two digits: 125 seconds become "02:05".
    Label_ArenaTimer->SetText(Format("{0:D2}:{1:D2}", arenaTime / 60, arenaTime % 60));
}

void BattleUI::UpdateArenaMyTeamHP(float hp, float maxHp) {
    ShowTeamHp(*FilledSprite_ArenaMyTeam, *Label_ArenaMyTotalHP, hp, maxHp);
}

void BattleUI::UpdateArenaEnemyTeamHP(float hp, float maxHp) {
    ShowTeamHp(*FilledSprite_ArenaEnemyTeam, *Label_ArenaEnemyTotalHP, hp, maxHp);
}

void BattleUI::SetBossDamageLabel(int64_t damage) {
    Label_BossDamage->SetText(GameText("BattleUI_DamageToBoss", Thousands(damage)));
}

void BattleUI::SetBossGetGoldLabel(int64_t gold) {
    // Only the displayed figure is capped: 12,500 is shown as 10,000. The damage line has no such
    // limit.
    Label_BossGetGold->SetText(GameText("BattleUI_CumulativeGold", Thousands(std::min(gold, kMostBossGold))));
}

void BattleUI::ShowBossPowerUp() {
    StartRoutine(PlayBossPowerUp());
}

// PrepareBattleGlyphs poses these clips to prepare their text, so a banner without a clip is left
// out.
std::vector<ClipPlayer*> BattleUI::Banners() const {
    std::vector<ClipPlayer*> banners;
    if (auto* opening = _battleStartAnimation->Get<ClipPlayer>()) {
        banners.push_back(opening);
    }
    // As BattleManager::PowerUpWorldBoss.
    if (Ani_BossPowerUp && BattleManager::Instance && BattleManager::Instance->_battleType == eBattle_Boss) {
        banners.push_back(Ani_BossPowerUp.Get());
    }
    return banners;
}

std::vector<const Label*> BattleUI::CountingLines() const {
    std::vector<const Label*> lines;
    for (const Label* line : {Label_BossDamage.Get(), Label_BossGetGold.Get()}) {
        // Skips a line whose own object or a parent is hidden, such as the gold of a boss that
        // does not pay for damage.
        if (line && line->Owner().IsActiveInHierarchy()) {
            lines.push_back(line);
        }
    }
    return lines;
}

Routine BattleUI::PlayBossPowerUp() {
    Obj_BossPowerUp->SetActive(true);
    Ani_BossPowerUp->Play();
    // Waits for the end of a frame before first asking whether the clip is playing, then hides the
    // banner when it has finished.
    do {
        co_await EndOfFrame();
    } while (Ani_BossPowerUp->IsPlaying());
    Obj_BossPowerUp->SetActive(false);
}

// Sends a ping only; despite the name, it leaves the step markers alone.
void BattleUI::SetBattleStep2() {
    Send<C2S_Ping2>();
}

}  // namespace ff
