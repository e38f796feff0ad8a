/*
 * Checks whose turn comes next and how buffs stack, age and end. Both subjects meet in
 * NextNormalAttackSpeed: it moves a fighter on along the timeline and at the same time ages its
 * buffs, so the tests call it to let a turn pass. Expectations that depend on dice are shares of
 * many rolls.
 */
#include "tests/battle/RulesFixture.h"

namespace ff {
namespace {

using enum CharacterStateType;
using enum SkillSubType;
using testing::ElementsAre;
using TimelineTest = RulesTest;
using BuffTest = RulesTest;

// The value is 100 divided by the speed, times the turn, and only then cut. Speed 30 gives 3, 6,
// 10 and 13, where adding up a cut step would give 3, 6, 9 and 12. Speeds of 0 and below count as
// 1.
TEST_F(TimelineTest, ValuesAreTruncatedMultiplesOfTheStep) {
    const std::pair<int, std::vector<float>> cases[] = {
        {100, {1, 2, 3, 4}}, {30, {3, 6, 10, 13}}, {0, {100, 200, 300, 400}}, {-5, {100, 200, 300, 400}}};
    for (const auto& [speed, values] : cases) {
        Fighter& fighter = AddPlayer({._maxHp = 1, ._attackSpeed = speed});
        for (const float value : values) {
            // The value is read before the turn is taken, so the first one expected is already one
            // whole step.
            EXPECT_EQ(fighter.GetAttackSpeed(), value) << speed;
            fighter.NextNormalAttackSpeed();
        }
    }
}

TEST_F(TimelineTest, TheSmallestValueGoesNextAndTiesAreRolled) {
    Fighter& slow = AddPlayer({._maxHp = 1, ._attackSpeed = 9});  // 11, 22
    Fighter& fast = AddEnemy({._maxHp = 1, ._attackSpeed = 25});  // 4, 8, 12, 16, 20, 24
    std::string order;
    for (int turn = 0; turn < 7; ++turn) {
        Fighter* next = GetNormalAttacker();
        order += next == &slow ? 's' : 'f';
        next->NextNormalAttackSpeed();
    }
    // The merged values are 4, 8, 11, 12, 16, 20 and 22.
    EXPECT_EQ(order, "ffsfffs");

    // Equal stats put both on the same value. The tie then goes to the later fighter in 50 of 99
    // rolls, close to an even chance.
    slow.SetStats(kPlain);
    fast.SetStats(kPlain);
    EXPECT_NEAR(ShareOf([&] { return GetNormalAttacker() == &fast; }), 50.0 / 99, 0.015);
}

// Points of the same kind add up before the opposite buff is taken off: 0.5 + 0.5 - 0.25 raises an
// attack of 1000 to 1750. The other cases push past the limits, where attack stops at 4000 and 250
// and defence at 175 and 25.
TEST_F(BuffTest, StackWithinTheirLimits) {
    const struct {
        SkillSubType up, down;
        float upPoint, downPoint;
        float (Fighter::*read)() const;
        float expected;
    } cases[] = {
        {eSkill_AttackPointUp, eSkill_AttackPointDown, 0.5f, 0.25f, &Fighter::GetAttackPoint, 1750.0f},
        {eSkill_AttackPointUp, eSkill_AttackPointDown, 2.0f, 0.0f, &Fighter::GetAttackPoint, 4000.0f},
        {eSkill_AttackPointUp, eSkill_AttackPointDown, 0.0f, 2.0f, &Fighter::GetAttackPoint, 250.0f},
        {eSkill_DefenceUp, eSkill_DefenceDown, 1.0f, 0.0f, &Fighter::GetDefencePoint, 175.0f},
        {eSkill_DefenceUp, eSkill_DefenceDown, 0.0f, 1.0f, &Fighter::GetDefencePoint, 25.0f},
        {eSkill_AttackSpeedUp, eSkill_AttackSpeedDown, 2.5f, 0.0f, &Fighter::GetAttackSpeed, 8.0f},
        {eSkill_AttackSpeedUp, eSkill_AttackSpeedDown, 0.0f, 1.0f, &Fighter::GetAttackSpeed, 0.5f},
    };
    for (const auto& test : cases) {
        // A new fighter for each case, so buffs do not pile up from one case to the next.
        Fighter& fighter = AddPlayer();
        fighter.AddBuff(NewBuff(test.up, test.upPoint));
        fighter.AddBuff(NewBuff(test.up, test.upPoint));
        fighter.AddBuff(NewBuff(test.down, test.downPoint));
        EXPECT_EQ((fighter.*test.read)(), test.expected);
    }
}

TEST_F(BuffTest, AgeWithTheBearersTurnsAndOneWithoutTurnsLastsForEver) {
    Fighter& fighter = AddPlayer();
    // Turns count in whole numbers: 1.9 is gone after one turn, like 1.0. The 0.5 comes to no turn
    // at all, which means that the buff has no end.
    for (const float turns : {1.0f, 1.9f, 2.0f, 0.5f}) {
        fighter.AddBuff(NewBuff(eSkill_DodgeUp, 0.1f, turns));
    }
    // The four buffs differ only in their turns, so the serial, counted from 1 in the order added,
    // tells them apart.
    const auto hasSerial = [](int serial) { return testing::Field(&BuffInfo::serial, serial); };
    fighter.NextNormalAttackSpeed();
    EXPECT_THAT(fighter._buffList, ElementsAre(hasSerial(3), hasSerial(4)));
    fighter.NextNormalAttackSpeed();
    fighter.NextNormalAttackSpeed();
    EXPECT_THAT(fighter._buffList, ElementsAre(hasSerial(4)));
}

TEST_F(BuffTest, AnExpiringDeathKillsExceptInThePreview) {
    for (const BattleType type : {eBattle_Mission, eBattle_PreViewMode}) {
        _battleType = type;
        Fighter& fighter = AddPlayer();
        fighter.AddBuff(NewBuff(eSkill_Death, 0.0f, 2.0f));
        fighter.NextNormalAttackSpeed();
        EXPECT_FALSE(fighter.IsDead());
        // The second turn ends the buff. In a mission that kills its bearer and takes the health
        // to 0, while in the preview the fighter stays at its full 10000.
        fighter.NextNormalAttackSpeed();
        EXPECT_EQ(fighter.IsDead(), type == eBattle_Mission);
        EXPECT_EQ(fighter._hp, type == eBattle_Mission ? 0 : 10000);
    }
}

TEST_F(BuffTest, TheLastStunToGoWakesItsBearerAndBossesShrugStunsOff) {
    Fighter& fighter = AddPlayer();
    fighter.AddBuff(NewBuff(eSkill_Stun, 0.0f, 1.0f));
    fighter.AddBuff(NewBuff(eSkill_Stun, 0.0f, 2.0f));
    // The state is entered by hand, so what follows shows only how the end of the buffs leaves it.
    fighter.ChangeState(eStun);
    fighter.NextNormalAttackSpeed();
    // The shorter stun is gone, but the longer one still holds the fighter. Waking at the first
    // expiry would cut the second stun short.
    EXPECT_EQ(fighter.StateType(), eStun);
    fighter.NextNormalAttackSpeed();
    EXPECT_EQ(fighter.StateType(), eIdle);

    Fighter& boss = AddEnemy(kPlain, BossHero());
    boss.AddBuff(NewBuff(eSkill_Stun));
    // The stun is refused when it is added, so no entry is left to age.
    EXPECT_TRUE(boss._buffList.empty());
}

// The kind is decided by the sub type before the skill's own type: a provoke from an attack is a
// buff, and a stun from an attack is a debuff.
TEST_F(BuffTest, ProvokeCountsAsABuffAndAilmentsAsDebuffsWhateverTheirSkill) {
    using enum SkillType;
    const std::tuple<SkillType, SkillSubType, bool> cases[] = {
        {eSkill_Buff, eSkill_DefenceUp, true},      {eSkill_Attack, eSkill_Provoke, true},
        {eSkill_DeBuff, eSkill_DefenceDown, false}, {eSkill_Attack, eSkill_Stun, false},
        {eSkill_Attack, eSkill_Blindness, false},   {eSkill_Attack, eSkill_Silence, false},
        {eSkill_Attack, eSkill_Death, false},
    };
    for (const auto& [type, subType, isBuff] : cases) {
        SCOPED_TRACE(EnumName(subType));
        Fighter& fighter = AddPlayer();
        fighter.AddBuff(NewBuff(subType, 0.0f, 3.0f, type));
        // Added twice, so that clearing has to remove every matching entry and not just the first.
        fighter.AddBuff(NewBuff(subType, 0.0f, 3.0f, type));
        EXPECT_EQ(fighter.IsInBuff(), isBuff);
        EXPECT_EQ(fighter.IsInDeBuff(), !isBuff);
        fighter.ClearBuff();
        // Clearing buffs must leave both debuffs untouched. The next call then removes them, or
        // finds the list already empty.
        EXPECT_EQ(fighter._buffList.size(), isBuff ? 0u : 2u);
        fighter.ClearDeBuff();
        EXPECT_TRUE(fighter._buffList.empty());
    }
}

}  // namespace
}  // namespace ff
