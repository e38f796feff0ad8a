/*
 * Binds the party's heroes to the skill buttons and keeps both in step with the battle. Setting a
 * hero fills its card and its buttons, which are found by position times skills per hero plus
 * skill number. Each frame during a battle, Update carries the heroes' condition over to the
 * buttons and then lets UpdateChoice pick the next skill. Automatic play and battle speed are
 * switched here too, and Show brings their controls up to date.
 */
#include "battle/hud/SkillSlotPanel.h"

#include "battle/manager/BattleManager.h"
#include "battle/unit/Character.h"
#include "core/time/TimeManager.h"
#include "core/util/CardLook.h"
#include "core/util/Constants.h"
#include "screens/battle/AutoRepeat.h"
#include "screens/battle/BattleKinds.h"
#include "screens/battle/BattleSettings.h"

namespace ff {
namespace {

using ClientConst::kMaxActiveSkill;

constexpr int kDoubleSpeed = 1;
constexpr int kTripleSpeed = 2;

constexpr Color kLiveTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDeadTint{0.3f, 0.3f, 0.3f, 1.0f};
constexpr float kFrameAlpha = 0.7f;

// A repeated battle whose preparation page has the auto set-up plays the skills preset there.
bool PlaysPresets(const BattleKind& kind) {
    return kind.hasAutoSetup && kind.IsRepeating(Service<AutoRepeat>());
}

}  // namespace

REGISTER_COMPONENT(SkillSlotPanel);

void SkillSlotPanel::OnCreated() {
    for (int index = 0; index < std::ssize(_skillSlot); ++index) {
        _skillSlot[index]->SetSlotIndex(index);
    }
    if (ClaimInstance()) {
        Hide();
        HideUseSkillSlot();
    }
}

void SkillSlotPanel::Show() {
    Owner().SetActive(true);
    SetAutoButtonEffect();
    // The result screen also calls this on its way out of a battle, and the lobby must not run at battle speed.
    if (!Owner().IsActiveInHierarchy()) {
        return;
    }
    Set23xTimeSacle();

    const BattleManager* battle = BattleManager::Instance;
    if (battle && PlaysPresets(KindOf(battle->_battleType))) {
        // SetSelectSkill is a toggle, so a preset still queued from before would be taken out
        // instead of added; hence the slot and the queue are emptied first. The panel must already
        // be active, because a button that is not shown counts as dead and is refused.
        HideUseSkillSlot();
        ClearReservation();
        for (const int index : PresetSkills(battle->_step)) {
            SetSelectSkill(index);
        }
    }
}

void SkillSlotPanel::SetHeroSkillSlot(int heroPositionIdx, Character* hero) {
    SetCardIcon(heroPositionIdx, hero ? hero->BaseInfo().get() : nullptr);
    for (int key = 0; key < kMaxActiveSkill; ++key) {
        const int index = heroPositionIdx * kMaxActiveSkill + key;
        if (hero && hero->_skillList.contains(key)) {
            SetSkillSlot(index, hero->BaseInfo()->_skillIcon.at(key), *hero, hero->_skillList.at(key));
        } else {
            // Switching the button off also makes IsDead true for it, so neither the queue nor the
            // automatic choice takes it.
            _skillSlot.at(index)->Owner().SetActive(false);
        }
    }
}

void SkillSlotPanel::SetCardIcon(int position, const Hero* hero) {
    _heroPlate.at(position)->SetActive(hero != nullptr);
    _cardBGIcon[position]->Owner().SetActive(hero != nullptr);
    _cardIcon[position]->Owner().SetActive(hero != nullptr);
    if (hero) {
        _cardIcon[position]->SetSpriteName(hero->Icon);
        _cardIcon[position]->SetColor(kLiveTint);
        _cardBGIcon[position]->SetSpriteName(CardString::GetCardBG(hero->Grade));
        _cardBGIcon[position]->SetColor(kLiveTint);
    }
}

void SkillSlotPanel::SetSkillSlot(int index, std::string_view icon, Character& hero, const RowPtr<Skill>& skill) {
    SkillSlot& slot = *_skillSlot.at(index);
    slot.Owner().SetActive(true);
    slot.SetSkillInfo(&hero, skill);
    slot.SetEnable(true);
    slot.SetSkillSlot(static_cast<float>(skill->CoolTime), icon);
    // Has to follow SetSkillSlot, which sets the skill's whole cool time: a 30-second skill then
    // opens the battle with a wait of 10.
    slot.SetWaitCoolTime(kGlobalCoolTimeSeconds);
    _bSelectedAuto = true;
}

void SkillSlotPanel::AllHideSkillSlot() {
    for (int position = 0; position < ClientConst::kMaxPartyCharacter; ++position) {
        SetHeroSkillSlot(position, nullptr);
    }
    _useSkillSlot->Owner().SetActive(false);
    _useSkillInfoPanel->SetActive(false);
}

void SkillSlotPanel::SetServerSkillCoolTime(int index, int coolTime) {
    _skillSlot.at(index)->ResetServerCoolTime(static_cast<float>(coolTime));
}

void SkillSlotPanel::SetCardDead(int position) {
    _cardIcon[position]->SetColor(kDeadTint);
    _cardBGIcon[position]->SetColor(kDeadTint.WithAlpha(kFrameAlpha));
}

void SkillSlotPanel::SetCardLive(int position) {
    _cardIcon[position]->SetColor(kLiveTint);
    _cardBGIcon[position]->SetColor(kLiveTint.WithAlpha(kFrameAlpha));
}

void SkillSlotPanel::Update() {
    const BattleManager* battle = BattleManager::Instance;
    if (!battle || battle->IsBattleState(BattleManager::BattleState::kNone)) {
        return;
    }
    // Conditions come first, so that UpdateChoice sees this frame's dead buttons and does not pick
    // a skill of a hero just stunned.
    for (const Fighter* hero : battle->Side(true)) {
        FollowCondition(*hero);
    }
    UpdateChoice();
}

// A hero's buttons are dead for as long as it is dead, stunned or silenced.
void SkillSlotPanel::FollowCondition(const Fighter& hero) {
    const int position = hero._battlePos;
    const bool isDisabled = hero._hp <= 0 || hero.IsStun() || hero.IsSilence();
    for (int key = 0; key < kMaxActiveSkill; ++key) {
        const int index = position * kMaxActiveSkill + key;
        SkillSlot& slot = *_skillSlot.at(index);
        // Tested every frame, before the check for a change, so a disabled hero's skill cannot
        // stay in the use-skill slot.
        if (isDisabled && GetUseSkillWaitIdx() == index) {
            HideUseSkillSlot();
        }
        // The rest runs only when the condition changes; otherwise a living hero's skills would be
        // thrown out of the queue each frame.
        if (slot._bDead == isDisabled) {
            continue;
        }
        slot.SetDead(isDisabled);
        ClearReservationSkill(index);
        if (isDisabled) {
            SetCardDead(position);
        } else {
            // Sets the wait to what it already is, so as to redraw it and choose the overlay's
            // scale anew: with up to 10 seconds left, it is measured against the global cool time.
            slot.SetWaitCoolTime(slot._waitCoolTime);
            SetCardLive(position);
        }
    }
}

void SkillSlotPanel::OnSkillUseCancel() {
    HideUseSkillSlot();
}

void SkillSlotPanel::OnAutoButtonClick() {
    // Switching off stops new automatic choices; one already waiting in the use-skill slot stays
    // there.
    _bAuto = !_bAuto;
    SetAutoButtonEffect();
}

void SkillSlotPanel::SetAutoButtonEffect() {
    _autoButtonEffectPanel->SetActive(_bAuto);
}

void SkillSlotPanel::On2xTimeScale() {
    SwitchBattleSpeed(kDoubleSpeed, Button_2x->Value());
    // Reads the speed back instead of going by the pressed button, so that both toggles, both
    // effects and the time scale follow one value and x2 and x3 do not show as on together.
    Set23xTimeSacle();
}

void SkillSlotPanel::On3xTimeScale() {
    SwitchBattleSpeed(kTripleSpeed, Button_3x->Value());
    Set23xTimeSacle();
}

void SkillSlotPanel::Set23xTimeSacle() {
    const int speed = Battle2XSpeed();
    // The switches are toggles, so that what sets one on, as the tour's press on x3 does, keeps a speed already chosen
    // instead of turning it off as a second tap would.
    Button_2x->SetValue(speed == kDoubleSpeed);
    Button_3x->SetValue(speed == kTripleSpeed);
    _2xTimeScaleEffect->SetActive(speed == kDoubleSpeed);
    _3xTimeScaleEffect->SetActive(speed == kTripleSpeed);
    TimeManager::SetDefaultTimeScale(speed == kTripleSpeed ? 3.0f : speed == kDoubleSpeed ? 2.0f : 1.0f);
}

}  // namespace ff
