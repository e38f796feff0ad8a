// The heroes' skill buttons in a battle. The player queues up to three skills, or the panel chooses one by itself; the
// one that is to go next waits in the use-skill slot, from which the turn loop takes it.
#pragma once

#include "battle/hud/SkillSlot.h"
#include "battle/rules/SkillChoice.h"
#include "core/util/Instances.h"
#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

namespace ff {

class Character;

class SkillSlotPanel final : public FirstOfKind<SkillSlotPanel> {
public:
    // Also applies the battle speed and queues the wave's preset skills.
    void Show();
    void Hide() { Owner().SetActive(false); }

    // --- The heroes

    // Null empties the position.
    void SetHeroSkillSlot(int heroPositionIdx, Character* hero);
    void AllHideSkillSlot();
    void SetServerSkillCoolTime(int index, int coolTime);

    // Has the glyphs made that naming and describing every hero's skills will need once one is chosen.
    void PrepareGlyphs() const;

    // --- For the turn loop (SkillQueue.cpp)

    // The slot index (position x 2 + skill) of the skill that is to go next, or -1.
    int GetUseSkillWaitIdx() const;
    // These three are called only while a skill waits.
    Character* GetUseSkillOwner() const;
    bool IsUseSelectUseSkill() const;
    void UseSkill();

    // --- The queue (SkillQueue.cpp)

    // Puts the skill into the queue, or takes it out.
    void SetSelectSkill(int index);
    void ClearReservationSkill(int index);
    void ClearReservation();
    // A queued skill that waited there leaves the queue.
    void HideUseSkillSlot();

    CALLBACK(OnSkillUseCancel);
    CALLBACK(OnAutoButtonClick);
    CALLBACK(On2xTimeScale);
    CALLBACK(On3xTimeScale);

    FIELD(Object, _autoButtonEffectPanel);

private:
    static constexpr int kNoSlot = -1;

    void OnCreated() override;
    void Update() override;

    void SetCardIcon(int position, const Hero* hero);
    void SetSkillSlot(int index, std::string_view icon, Character& hero, const RowPtr<Skill>& skill);
    void SetCardDead(int position);
    void SetCardLive(int position);
    void FollowCondition(const Fighter& hero);
    void SetAutoButtonEffect();
    void Set23xTimeSacle();

    void UpdateChoice();
    void UpdateAuto();
    void SetSelectSkillSlot(int index);
    void SetSelectSkillAuto(int index);
    void Present(int index);
    // The name and the description of a button's skill, as the use-skill slot shows them.
    static std::pair<std::string_view, std::string_view> WordsOf(const SkillSlot& slot);
    void Unqueue(int index);
    void NumberQueue();
    bool IsQueued(int index) const;
    bool MeetsTargetCondition(int index) const;

    FIELDS(SkillSlot, _skillSlot);
    FIELD(SkillSlot, _useSkillSlot);
    FIELDS(Object, _heroPlate);
    FIELDS(Sprite, _cardIcon);
    FIELDS(Sprite, _cardBGIcon);
    FIELD(Label, Label_UseSkillName);
    FIELD(Object, _useSkillInfoPanel);
    FIELD(Label, _useSkillInfoLabel);
    FIELD(Sprite, _useSkillInfoBG);
    FIELD(Toggle, Button_2x);
    FIELD(Toggle, Button_3x);
    FIELD(Object, _2xTimeScaleEffect);
    FIELD(Object, _3xTimeScaleEffect);
    PROPERTY(std::string, _useSkillMoveIconRes, "UseSkillMoveIcon");

    bool _bAuto = true;
    // Cleared while a queued skill is in the use-skill slot.
    bool _bSelectedAuto = true;
    // A choice that is not final yet.
    int _selectSkillIndex = kNoSlot;
    // Slot indices, oldest first.
    std::vector<int> _skillReservationList;
    // A member only so that its memory is reused from frame to frame.
    std::vector<ReadySkill> _readySkills;
};

}  // namespace ff
