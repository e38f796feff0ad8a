// How a skill gets from its button to the turn loop: by the player's queue or the automatic choice, into the use-skill
// slot.
#include "battle/hud/SkillCues.h"
#include "battle/hud/SkillSlotPanel.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/Character.h"
#include "core/text/Texts.h"
#include "core/util/Constants.h"
#include "engine/scene/Templates.h"
#include "screens/battle/BattleSettings.h"

namespace ff {
namespace {

using ClientConst::kMaxActiveSkill;

constexpr float kTipMargin = 10.0f;
constexpr float kFlightDepth = -3.0f;

// True for a heal that targets only its caster while the caster's health is full. The slot's skill
// and owner are read unchecked, so both must be set.
bool IsNeedlessSelfHeal(const SkillSlot& slot) {
    const Skill& skill = *slot.Info();
    return skill.Type == SkillType::eSkill_Heal && skill.Target == SkillTargetType::eSelfTarget &&
           slot._owner->_hp == slot._owner->_maxHp;
}

}  // namespace

// A second press on a queued skill takes it out again, so one index is never in the list twice.
void SkillSlotPanel::SetSelectSkill(int index) {
    if (IsQueued(index)) {
        ClearReservationSkill(index);
        return;
    }
    // At the head of the queue, a fallen hero's skill would hold up all the others for good.
    if (_skillSlot.at(index)->IsDead()) {
        return;
    }
    // A full queue gives up its oldest entry. With 4, 0, 3 queued, pressing 1 leaves 0, 3, 1, and
    // if 4 was already waiting in the use-skill slot it is withdrawn from there too.
    if (std::ssize(_skillReservationList) >= kMaxReservedSkills) {
        ClearReservationSkill(_skillReservationList.front());
    }
    _skillReservationList.push_back(index);
    NumberQueue();
}

// Info() is set only for a queued skill, so an automatic choice of the same button is left waiting
// and just the queue entry goes.
void SkillSlotPanel::ClearReservationSkill(int index) {
    if (_useSkillSlot->Info() && GetUseSkillWaitIdx() == index) {
        HideUseSkillSlot();
    } else {
        Unqueue(index);
    }
}

void SkillSlotPanel::ClearReservation() {
    for (const Handle<SkillSlot>& slot : _skillSlot) {
        slot->HideReservationLabel();
    }
    _skillReservationList.clear();
}

bool SkillSlotPanel::IsQueued(int index) const {
    return std::ranges::count(_skillReservationList, index) > 0;
}

void SkillSlotPanel::Unqueue(int index) {
    if (std::erase(_skillReservationList, index) > 0) {
        _skillSlot[index]->HideReservationLabel();
        NumberQueue();
    }
}

void SkillSlotPanel::NumberQueue() {
    int place = 0;
    for (const int index : _skillReservationList) {
        _skillSlot[index]->SetReservationLabel(GameText("ReservationSkill", ++place));
    }
}

void SkillSlotPanel::HideUseSkillSlot() {
    // The order matters: the index and the skill tell which button is marked and whether it was
    // queued, so both are read before they are cleared below.
    if (const int index = GetUseSkillWaitIdx(); index != kNoSlot) {
        _skillSlot[index]->HideSelectSign();
        // Only a queued skill brings its row along, so an automatic choice never uses up a place in the queue.
        if (_useSkillSlot->Info()) {
            Unqueue(index);
        }
    }
    _bSelectedAuto = true;
    _selectSkillIndex = kNoSlot;
    _useSkillSlot->SetSlotIndex(kNoSlot);
    _useSkillSlot->SetSkillInfo(nullptr, nullptr);
    _useSkillSlot->Owner().SetActive(false);
    _useSkillInfoPanel->SetActive(false);
}

// Fills an empty use-skill slot, then tests what waits there. A choice is tentative while
// _selectSkillIndex holds it and final once that is back to kNoSlot, which can happen in the same
// frame it is made.
void SkillSlotPanel::UpdateChoice() {
    if (_selectSkillIndex != kNoSlot && _skillSlot[_selectSkillIndex]->IsDead()) {
        HideUseSkillSlot();
        return;
    }
    if (GetUseSkillWaitIdx() == kNoSlot && _bAuto && _bSelectedAuto) {
        UpdateAuto();
    }
    // Only the front of the queue is tried, and SetSelectSkillSlot refuses it until its cool-down
    // is over, so a later skill that is ready still waits its turn.
    if (GetUseSkillWaitIdx() == kNoSlot && !_skillReservationList.empty()) {
        SetSelectSkillSlot(_skillReservationList.front());
    }

    const int index = GetUseSkillWaitIdx();
    if (index == kNoSlot) {
        return;
    }
    // A final choice is tested too: one that has lost its targets would keep the slot from every other skill.
    const bool isFinal = _selectSkillIndex == kNoSlot;
    // A queued skill with nobody to act on also leaves the queue here. The self-heal test applies
    // only before the choice is final; a final heal stays even if its caster is at full health by
    // then.
    if (!MeetsTargetCondition(index) || (!isFinal && IsNeedlessSelfHeal(*_skillSlot[index]))) {
        HideUseSkillSlot();
    } else if (_skillSlot[index]->IsUse()) {
        _selectSkillIndex = kNoSlot;
    }
}

// Any queued skill, even one still cooling down, holds back the automatic choice.
void SkillSlotPanel::UpdateAuto() {
    if (!_skillReservationList.empty()) {
        return;
    }
    _readySkills.clear();
    for (const Handle<SkillSlot>& slot : _skillSlot) {
        if (slot->IsUse() && slot->_owner && slot->_owner->CanUseSkills()) {
            _readySkills.push_back({slot->_owner.Get(), slot->_slotIndex % kMaxActiveSkill});
        }
    }
    if (const auto choice = ChooseSkill(*BattleManager::Instance, _readySkills)) {
        // Turns caster and skill back into a button index: position 2 with skill 1 gives 2 x 2 + 1
        // = 5.
        SetSelectSkillAuto(choice->caster->_battlePos * kMaxActiveSkill + choice->skillIdx);
    }
}

void SkillSlotPanel::SetSelectSkillSlot(int index) {
    if (_skillSlot[index]->IsUse() && _skillSlot[index]->_owner) {
        Present(index);
        // Mirror, called in Present, does not copy the skill. Setting it here marks the waiting
        // skill as queued for HideUseSkillSlot and ClearReservationSkill; SetSelectSkillAuto
        // leaves it null.
        _useSkillSlot->_info = _skillSlot[index]->Info();
        _bSelectedAuto = false;
    }
}

void SkillSlotPanel::SetSelectSkillAuto(int index) {
    Present(index);
    _bSelectedAuto = true;
}

void SkillSlotPanel::Present(int index) {
    SkillSlot& chosen = *_skillSlot[index];
    _selectSkillIndex = index;
    chosen.SetEnable(true);
    chosen.ShowSelectSign();
    _useSkillSlot->Owner().SetActive(true);
    _useSkillSlot->Mirror(chosen);

    const auto [name, tip] = WordsOf(chosen);
    Label_UseSkillName->SetText(name);
    _useSkillInfoPanel->SetActive(true);
    _useSkillInfoLabel->SetText(tip);
    _useSkillInfoBG->SetSize(_useSkillInfoLabel->Size() + kTipMargin);
}

std::pair<std::string_view, std::string_view> SkillSlotPanel::WordsOf(const SkillSlot& slot) {
    const Hero& hero = *slot._owner->BaseInfo();
    if (slot._slotIndex % kMaxActiveSkill == 1) {
        return {hero.Skill2_Name, hero.Skill2_Tip};
    }
    return {hero.Skill1_Name, hero.Skill1_Tip};
}

void SkillSlotPanel::PrepareGlyphs() const {
    for (const Handle<SkillSlot>& slot : _skillSlot) {
        if (!slot || !slot->_owner || !slot->_owner->BaseInfo()) {
            continue;
        }
        const auto [name, tip] = WordsOf(*slot);
        Label_UseSkillName->PrepareGlyphs(name);
        _useSkillInfoLabel->PrepareGlyphs(tip);
        for (int place = 1; place <= kMaxReservedSkills; ++place) {
            slot->PrepareReservationGlyphs(GameText("ReservationSkill", place));
        }
    }
}

bool SkillSlotPanel::MeetsTargetCondition(int index) const {
    const BattleManager& battle = *BattleManager::Instance;
    return battle._battleType == eBattle_PreViewMode || battle.HasUseFor(*_skillSlot[index]->Info(), true);
}

int SkillSlotPanel::GetUseSkillWaitIdx() const {
    return _useSkillSlot->_slotIndex;
}

Character* SkillSlotPanel::GetUseSkillOwner() const {
    return _useSkillSlot->_owner;
}

bool SkillSlotPanel::IsUseSelectUseSkill() const {
    return MeetsTargetCondition(GetUseSkillWaitIdx()) && _skillSlot[GetUseSkillWaitIdx()]->IsUse();
}

void SkillSlotPanel::UseSkill() {
    _bSelectedAuto = true;
    SkillSlot& used = *_skillSlot.at(GetUseSkillWaitIdx());
    if (!used.IsUse()) {
        return;
    }
    if (auto* flight = InstantiateAs<UseSkillMoveIcon>(_useSkillMoveIconRes, &Owner())) {
        flight->Owner().SetLocalPosition({Vec2(_useSkillSlot->Owner().LocalPosition()), kFlightDepth});
        flight->StartAnimation(used.IconName());
    }
    // This resets the waiting index, so the button has to be fetched into used beforehand.
    HideUseSkillSlot();
    for (const Handle<SkillSlot>& slot : _skillSlot) {
        slot->SetGlobalCoolTime(kGlobalCoolTimeSeconds);
    }
    // Comes after the global wait so that the skill's own cool time replaces it: a 30-second skill
    // goes to 10, then to 30. In the preview it stays at the global wait.
    used.UseSkill();
}

}  // namespace ff
