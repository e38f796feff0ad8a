// The vocabulary of a model's clips: every event that a clip raises is a callback here, under exactly that name.
// Several values in one text are separated by commas.
//
// The same models stand in the screens, where there is no unit; the events that need one then do nothing.
#pragma once

#include "battle/unit/Character.h"
#include "engine/scene/Members.h"

namespace ff {

class CharacterAnimationEvent final : public Component {
public:
    void SetCharacter(Character* chr) { _characterObj = chr; }

private:
    using Text = const std::string&;

    // The course of an action.
    CALLBACK(Evetn_PlayAnimation, Text clip);
    CALLBACK(NextAnimation, Text clip);
    CALLBACK(SkillAttacked);
    CALLBACK(EndAnimationEvent);
    CALLBACK(LookAtTarget);
    CALLBACK(MissileTargetCharacter);
    CALLBACK(MissileTargetObject, Text objectName);

    // Movement.
    CALLBACK(MoveToNormalAttack);
    CALLBACK(WarpToTarget);
    CALLBACK(ReturnPosition);
    CALLBACK(Evt_MoveToEnemyCenter);
    CALLBACK(Evt_WarpToEnemyCenter);
    CALLBACK(Evt_MoveToBattleRoot);
    CALLBACK(Evt_WarpToBattleRoot);
    CALLBACK(Evt_MoveToPlayerTeamRoot);
    CALLBACK(Evt_WarpToPlayerTeamRoot);

    // Effects, by the number or the name of an EffectID, and sound.
    CALLBACK(AddEffect, int effectID);
    CALLBACK(AddAttachEffect, int effectID);
    CALLBACK(AddEffectOnTop, int effectID);
    CALLBACK(AddAttachEffectOnTop, int effectID);
    CALLBACK(AddEffectFromString, Text effectName);
    CALLBACK(AddEffectToEnemyPlace, Text effectName);
    CALLBACK(AddEffectToOwnerTeamPlace, Text effectName);
    CALLBACK(AddEffectToTeamRoot, Text effectName);
    CALLBACK(PlaySound, Text soundName);

    // Cameras and time.
    CALLBACK(SetCameraTargetThis, Text zoom_time);
    CALLBACK(SetCameraTargetCenter, Text zoom_time);
    CALLBACK(SetCameraTargetEnemyPlaceObject, Text objectname_zoom_time);
    CALLBACK(SetCameraTargetOwnerTeamPlaceObject, Text objectname_zoom_time);
    CALLBACK(PlayCharacterCameraAni, Text clip);
    CALLBACK(PlayCameraAni, Text clip);
    CALLBACK(CameraBlandingOn);
    CALLBACK(CameraBlandingOff);
    CALLBACK(SetTimeScale, float scale);

    // Showing and hiding. Everything comes back when the action ends.
    CALLBACK(ShowBG);
    CALLBACK(HideBG);
    CALLBACK(MyTeamShow);
    CALLBACK(MyTeamHide);
    CALLBACK(EnemyTeamShow);
    CALLBACK(EnemyTeamHide);
    CALLBACK(EnemyTeamHideWithOutTargets);
    CALLBACK(MyTeamHideWithOutTargets);

    enum class Whose { kOwn, kOpposing };

    // Calls a method of the unit, if there is one.
    template <class Method, class... Args>
    void Tell(Method method, const Args&... arguments);

    // Null without a unit.
    Object* Place(Whose side) const;
    void AddEffectToPlace(Whose side, Text effectName);
    void AimCameraInPlace(Whose side, const std::vector<std::string_view>& parts);
    bool HasParts(const std::vector<std::string_view>& parts, size_t count, std::string_view event) const;
    void SetTeamVisible(Whose side, bool flag);

    Handle<Character> _characterObj;
    // A model may state it, though no event reads it.
    PROPERTY(float, EffectScale, 1.0f);
};

}  // namespace ff
