// A battlefield without a scene, whose fighters write down what they would have shown.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "battle/rules/Battlefield.h"

namespace ff {

// Replaces the fighter's display hooks with notes that a test can read. Numbers keep their sign,
// so damage is negative.
class RecordingFighter : public Fighter {
public:
    std::vector<int> numbers;
    int criticals = 0;
    int dodges = 0;

private:
    void CreateDamageFont(int value, int) override { numbers.push_back(value); }
    void OnHit(bool critical, bool dodged) override {
        criticals += critical;
        dodges += dodged;
    }
};

// The test is itself the battlefield, so a test body can set _battleType directly and its fighters
// find dice and skills through the overrides below.
class RulesTest : public testing::Test, public Battlefield {
protected:
    // Never critical, never dodging, never seeking the weakest.
    static constexpr Stats kPlain{._maxHp = 10000, ._attackPoint = 1000, ._defencePoint = 100, ._attackSpeed = 50};

    RulesTest() { _battleType = eBattle_Mission; }

    RecordingFighter& AddPlayer(const Stats& stats = kPlain, const Hero& hero = {}) { return Add(false, stats, hero); }
    RecordingFighter& AddEnemy(const Stats& stats = kPlain, const Hero& hero = {}) { return Add(true, stats, hero); }

    // Its id is not that of a normal attack, and it goes into the skill table.
    std::shared_ptr<Skill> NewSkill(SkillType type, SkillTargetType target, float point, int count = 1) {
        auto skill = std::make_shared<Skill>();
        // Gives 1, 11, 21 and so on; ids stay distinct because the table only grows.
        skill->ID = 10 * static_cast<int>(_skills.size()) + 1;
        skill->Type = type;
        skill->Target = target;
        skill->Point = point;
        skill->Count = count;
        _skills.push_back(skill);
        return skill;
    }

    std::shared_ptr<Skill> NewAttack(float point = 1.0f, int count = 1) {
        return NewSkill(SkillType::eSkill_Attack, SkillTargetType::eSingleTarget, point, count);
    }

    std::shared_ptr<Skill> NewBuff(SkillSubType subType, float point = 0.0f, float turns = 3.0f,
                                   SkillType type = SkillType::eSkill_Buff) {
        auto skill = NewSkill(type, SkillTargetType::eSelfTarget, point);
        skill->SubType = subType;
        skill->SubPoint = turns;
        return skill;
    }

    static void Teach(Fighter& fighter, int idx, RowPtr<Skill> skill) {
        // The cooldown has to be read first, since the next line moves the skill away and leaves
        // the pointer null.
        fighter._skillCoolTimeList[idx].SetCoolTime(static_cast<float>(skill->CoolTime));
        fighter._skillList[idx] = std::move(skill);
    }

    // Starts the skill and plays its hit moments.
    static void Cast(Fighter& caster, const RowPtr<Skill>& skill, Fighter* target = nullptr) {
        Teach(caster, 0, skill);
        // Replaces the targets of an earlier cast; without a target the list is empty.
        caster._targets = target ? Fighters{target} : Fighters{};
        caster.UseSkill(0);
        for (int hit = 0; hit < skill->Count; ++hit) {
            caster.SkillAttackedEvent();
        }
    }

    static void Kill(Fighter& fighter) {
        // Health and state are set together, because a fighter at 0 health is not dead until its
        // state says so.
        fighter._hp = 0;
        fighter.ChangeState(CharacterStateType::eDead);
    }

    // The share of 10,000 tries in which it holds.
    static double ShareOf(const std::function<bool()>& happens) {
        int count = 0;
        for (int trial = 0; trial < 10000; ++trial) {
            count += happens();
        }
        return count / 10000.0;
    }

    std::vector<float> bossDamage;

private:
    // The hero is copied, so a caller may pass a temporary. Stats follow Bind, and the fighter is
    // enlisted once it is complete. Its card is level 20, on which the grade bonus in the damage
    // tests depends.
    RecordingFighter& Add(bool isEnemy, const Stats& stats, const Hero& hero) {
        RecordingFighter& fighter = _fighters.emplace_back();
        fighter.Bind(std::make_shared<Hero>(hero), isEnemy, std::make_shared<CardInfo>(CardInfo{._level = 20}));
        fighter.SetStats(stats);
        Enlist(fighter);
        return fighter;
    }

    Random& Dice() override { return _dice; }
    void AddBossDamage(float damage, int) override { bossDamage.push_back(damage); }
    void ArenaUpdateHP(const Fighter&) override {}
    // Returns null for an unknown id. Ids are compared at the time of the call, so a skill whose
    // id a test changes is found under the new one.
    RowPtr<Skill> FindSkill(int id) const override {
        const auto found = std::ranges::find(_skills, id, &Skill::ID);
        return found == _skills.end() ? nullptr : *found;
    }

    // The fixed seed gives each test the same rolls from the start, and all fighters of a test
    // draw from this one sequence.
    Random _dice{7};
    // A deque keeps references to earlier fighters valid as more are added; in a vector they would
    // dangle when it grows.
    std::deque<RecordingFighter> _fighters;
    std::vector<RowPtr<Skill>> _skills;
};

inline Hero BossHero() {
    Hero hero;
    hero.IsBoss = true;
    return hero;
}

// Both ends are included.
inline auto Between(int low, int high) {
    return testing::AllOf(testing::Ge(low), testing::Le(high));
}

}  // namespace ff
