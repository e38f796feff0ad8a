// What a unit shows in each of its states, and when it leaves one by itself.
#pragma once

#include "battle/rules/Fighter.h"

namespace ff {

class Character;

class CharacterState {
public:
    explicit CharacterState(Character& characterObj) : _characterObj(characterObj) {}
    virtual ~CharacterState() = default;

    // The state has become the current one.
    virtual void Execute() = 0;
    // Each frame while it is.
    virtual void Update() {}

protected:
    Character& _characterObj;
};

// What attacks and skills share. Their clips end them, except that one with missiles ends when the last has landed.
class CharacterActionState : public CharacterState {
public:
    using CharacterState::CharacterState;

    void Update() override;
};

class CharacterSkillState final : public CharacterActionState {
public:
    using CharacterActionState::CharacterActionState;

    // Before the state is entered.
    void SetSkillAni(int skillNumber);
    void Execute() override;

private:
    std::string _skillAniName;
};

std::map<CharacterStateType, std::unique_ptr<CharacterState>> MakeCharacterStates(Character& unit);

}  // namespace ff
