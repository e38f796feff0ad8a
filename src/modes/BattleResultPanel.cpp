/*
 * Puts the outcome of a wave or a whole battle over the screen and takes it away again. Signals
 * run the openers; Show resets the panel and the time scales, and Present fills in the banner,
 * reward and repeat notice and arms the countdown. Update hides a wave result by the real clock
 * and, while some repetition is on, closes an armed result when its count runs out. The count and
 * the close, next and replay buttons share OnCloseButtonClick, which also hides the battle.
 */
#include "modes/BattleResultPanel.h"

#include "battle/hud/BattleUI.h"
#include "battle/hud/SkillSlotPanel.h"
#include "core/sound/SoundManager.h"
#include "core/text/Texts.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Time.h"
#include "modes/ModeSignals.h"
#include "screens/battle/AutoRepeat.h"

namespace ff {
namespace {

constexpr double kWaveResultSeconds = 2.0;
constexpr float kRepeatCountdownSeconds = 3.5f;
constexpr float kClipPollSeconds = 0.1f;

// The wave result is smaller, so that the heroes can be seen marching on.
constexpr float kWaveResultScale = 0.68f;
constexpr Vec3 kWaveResultOffset{0.0f, 12.0f, 0.0f};

// Between a banner's ends and its word.
constexpr float kHeadlineMargin = 44.0f;

void ResetTimeScales() {
    TimeManager::SetDefaultTimeScale(1.0f);
    TimeManager::SetAnimationTimeScale(1.0f);
}

}  // namespace

REGISTER_COMPONENT(BattleResultPanel);

void BattleResultPanel::OnCreated() {
    // Only the instance that wins the claim connects; a second one would answer the same signals
    // again.
    if (!ClaimInstance()) {
        return;
    }
    HideAllParts();

    BattleSignals& battle = Service<BattleSignals>();
    battle.resultScreen = &Owner();
    battle.showMissionStepResult.Connect(*this, &BattleResultPanel::ShowMissionStepResult);
    battle.showMissionClear.Connect(*this, &BattleResultPanel::ShowMissionClear);
    battle.showMissionFail.Connect(*this, &BattleResultPanel::ShowMissionFail);
    battle.bossBattleEnd.Connect(*this, &BattleResultPanel::BossBattleEnd);
    battle.showTowerClear.Connect(*this, &BattleResultPanel::ShowTowerClear);
    battle.showDailyDungeonClear.Connect(*this, &BattleResultPanel::ShowDailyDungeonClear);
    battle.showMiningDungeonClear.Connect(*this, &BattleResultPanel::ShowMiningDungeonClear);
    battle.hideResult.Connect(*this, &BattleResultPanel::Hide);
    battle.autoRepeatCanceled.Connect(*this, &BattleResultPanel::HideRepeatNotice);
}

void BattleResultPanel::Show(BattleResultType resultType) {
    Service<ModeSignals>().resultOpening.Emit();
    _resultType = resultType;
    // Disarmed until OfferToLeave, so a count left from an earlier result cannot close this one.
    _showEndTime = kNotArmed;
    ResetTimeScales();

    Owner().SetActive(true);
    HideAllParts();
    SkillSlotPanel::Instance->Hide();
    isRePlayClicked = false;
    isNextAdvPlayClicked = false;

    const bool isWave = resultType == BattleResultType::eMissionStepClear;
    _centerpiece->SetLocalScale(Vec3(isWave ? kWaveResultScale : 1.0f));
    _centerpiece->SetLocalPosition(isWave ? kWaveResultOffset : Vec3(0.0f));
}

void BattleResultPanel::HideAllParts() {
    // Stops an Animate still waiting from the previous result, which would otherwise go on playing
    // clips on a hidden banner.
    StopAllRoutines();
    HideRepeatNotice();
    _reward->Show({});
    for (Object* part : {_shade.Get(), &_winObject->Owner(), &_failObject->Owner(), Obj_Event.Get(), Obj_Advice.Get(),
                         Obj_Mileage.Get(), _closeButton.Get(), Obj_NextAdvButton.Get(), Obj_ReplayAdvButton.Get()}) {
        part->SetActive(false);
    }
}

void BattleResultPanel::HideRepeatNotice() {
    _autoLabel->Owner().SetActive(false);
    _autoCancelButton->SetActive(false);
}

// Switches one banner on but never the other off, so it relies on the hidden parts that Show
// leaves.
void BattleResultPanel::Present(const Display& display) {
    SoundManager::Instance->PlaySound(display.headline.isWin ? "WinSound" : "LoseSound");
    ShowHeadline(display.headline);
    _reward->Show(display.reward);
    // A mileage of 0 hides the whole block, so the text set next is not seen.
    Obj_Mileage->SetActive(display.mileage > 0);
    Label_Mileage->SetText(GameText("GetMileage", display.mileage));
    _autoLabel->Owner().SetActive(display.announcesRepeat);
    _autoCancelButton->SetActive(display.announcesRepeat);
    OfferToLeave();
}

void BattleResultPanel::ShowHeadline(const Headline& headline) {
    Sprite& banner = headline.isWin ? *_topTextSprite_Win : *_topTextSprite_Fail;
    banner.SetSpriteName(headline.sprite);
    banner.SetSize(headline.size);

    // The banner needs a Label beneath it, as the result is used without a test.
    Label& word = *banner.Owner().GetInChildren<Label>();
    // The margin is taken from both ends: a banner 400 wide leaves 400 - 88 = 312 for the word.
    word.SetWidth(headline.size.x - 2.0f * kHeadlineMargin);
    word.SetText(GameText(headline.key));

    StartRoutine(Animate(headline.isWin ? _winObject.Get() : _failObject.Get()));
}

Routine BattleResultPanel::Animate(Handle<ClipPlayer> result) {
    result->Owner().SetActive(true);
    result->Play("appear");
    // Polled every tenth of a second, so the idle clip may begin slightly after the first one
    // ends.
    while (result->IsPlaying("appear")) {
        co_await GameSeconds(kClipPollSeconds);
    }
    result->Play("idle");
}

void BattleResultPanel::OfferToLeave() {
    _showEndTime = kRepeatCountdownSeconds;
    _shade->SetActive(true);
    _closeButton->SetActive(true);
    Table_Buttons->Reposition();
    SkillSlotPanel::Instance->_autoButtonEffectPanel->SetActive(false);
}

void BattleResultPanel::Update() {
    if (_resultType == BattleResultType::eMissionStepClear && Time::RealNow() - _showStartTime > kWaveResultSeconds) {
        // Cleared so that the timeout is not met again for the same result.
        _resultType = BattleResultType::eNone;
        Hide();
    }
    // If repetition is switched off midway, the count stops where it stood and the result waits
    // for a button.
    if (_showEndTime != kNotArmed && Service<AutoRepeat>().IsAnyOn()) {
        UpdateCountdown();
    }
}

void BattleResultPanel::UpdateCountdown() {
    // The count starts at 3.5, so after 0.2 seconds the label reads 3.3; a whole number such as
    // 3.0 is shown without its decimal.
    _showEndTime -= Time::Delta();
    if (_showEndTime <= 0.0f) {
        OnCloseButtonClick();
    } else {
        _autoLabel->SetText(GameText("BattleResultPanel_RestartAfer3Seconds", Format("{0:0.#}", _showEndTime)));
    }
}

// Does not leave the battle, which is why a wave result can use it while the fight goes on.
void BattleResultPanel::Hide() {
    Owner().SetActive(false);
    HideAllParts();
    SkillSlotPanel::Instance->Show();
    TimeManager::SetAnimationTimeScale(1.0f);
}

void BattleResultPanel::OnCloseButtonClick() {
    // Hiding brings back the skill panel and with it the battle speed, which must not follow the player to the lobby.
    Hide();
    ResetTimeScales();
    BattleUI::Instance->Hide();
    // Without this the spent count would stay armed and could close the panel again.
    _showEndTime = kNotArmed;
}

void BattleResultPanel::OnNextAdventurePlayClick() {
    // Set before closing, so that it is already there when the battle lobby reads it; Show clears
    // it for the next result.
    isNextAdvPlayClicked = true;
    OnCloseButtonClick();
}

void BattleResultPanel::OnReplayClick() {
    isRePlayClicked = true;
    OnCloseButtonClick();
}

void BattleResultPanel::OnAutoCancelButton() {
    BattleUI::Instance->OnAutoCancelButton();
}

// No screen starts a battle for a player-owned stage yet.
void BattleResultPanel::OnDMStartClick() {}

}  // namespace ff
