// The short names of a character's clips. A clip's full name also holds the model's code.
#pragma once

#include <string_view>

namespace ff::CharacterAnimationName {

constexpr std::string_view Idle = "idle";
constexpr std::string_view Run = "run";
constexpr std::string_view Appear = "appear";
constexpr std::string_view Die = "die";
// The text is "damage", without the final d of the constant, so it cannot be derived from the
// constant's name.
constexpr std::string_view Damaged = "damage";
constexpr std::string_view NormalAttackStart = "attack_start";
// The first attack has its number only in the text, whereas BaseAttack2 has it in both.
constexpr std::string_view BaseAttack = "attack1";
constexpr std::string_view BaseAttack2 = "attack2";
constexpr std::string_view Skill1_Start = "skill1_start";
constexpr std::string_view Skill2_Start = "skill2_start";
// A name of its own beside "skill1" to "skill6", not a prefix that stands for them.
constexpr std::string_view Skill = "skill";
constexpr std::string_view Skill1 = "skill1";
constexpr std::string_view Skill2 = "skill2";
constexpr std::string_view Skill3 = "skill3";
constexpr std::string_view Skill4 = "skill4";
constexpr std::string_view Skill5 = "skill5";
constexpr std::string_view Skill6 = "skill6";
constexpr std::string_view Stun = "stun";
// "stand" and "stand1" are two different names as well.
constexpr std::string_view Stand = "stand";
constexpr std::string_view Stand1 = "stand1";
constexpr std::string_view Dash = "dash";

}  // namespace ff::CharacterAnimationName
