/*
 * Checks the battle rules for skills without any screen: what a cast changes, whom an attacker
 * aims at and which skill the enemies choose. Fighters are added to either side, given health,
 * buffs or skills, and then a rule runs on them and their state is compared. Choices that involve
 * dice are measured as a share of many rolls, so those expectations carry a tolerance, while a
 * share of exactly 0 or 1 means that the dice have no say.
 */
#include "battle/rules/SkillChoice.h"
#include "tests/battle/RulesFixture.h"

namespace ff {
namespace {

using enum SkillSubType;
using enum SkillTargetType;
using enum SkillType;
using testing::ElementsAre;
using SkillTest = RulesTest;
using TargetTest = RulesTest;

TEST_F(SkillTest, CoolsDownAfterUseExceptInThePreview) {
    Fighter& caster = AddPlayer();
    const auto skill = NewBuff(eSkill_DodgeUp);
    skill->CoolTime = 20;
    Cast(caster, skill);
    caster.CoolDown(19.5f);
    // 19.5 of 20 seconds is not enough, and the last half second makes the skill usable. Index 1
    // was given no skill here and stays unusable.
    EXPECT_FALSE(caster.IsUseSkill(0));
    caster.CoolDown(0.5f);
    EXPECT_TRUE(caster.IsUseSkill(0));
    EXPECT_FALSE(caster.IsUseSkill(1));

    _battleType = eBattle_PreViewMode;
    Cast(caster, skill);
    EXPECT_TRUE(caster.IsUseSkill(0));
}

// Each case is a string with one character for each fighter, x where the cast changed something
// and a dot where it did not. Three kinds aimed at the caster itself, the debuff, the clearing of
// debuffs and the resurrection, change nobody.
TEST_F(SkillTest, ReachesTheRightFighters) {
    // In order: the caster, a hurt ally, a debuffed ally, a dead ally, the chosen enemy, a buffed enemy, a dead enemy.
    const std::tuple<SkillType, SkillTargetType, std::string> cases[] = {
        {eSkill_Attack, eSingleTarget, "....x.."},    {eSkill_Attack, eAllTarget, "....xx."},
        {eSkill_Heal, eSingleTarget, ".x....."},      {eSkill_Heal, eAllTarget, "xxx...."},
        {eSkill_Heal, eSelfTarget, "x......"},        {eSkill_Buff, eAllTarget, "xxx...."},
        {eSkill_Buff, eSelfTarget, "x......"},        {eSkill_Buff, eSingleTarget, "....x.."},
        {eSkill_DeBuff, eAllTarget, "....xx."},       {eSkill_DeBuff, eSingleTarget, "....x.."},
        {eSkill_DeBuff, eSelfTarget, "......."},      {eSkill_ClearBuff, eSingleTarget, ".....x."},
        {eSkill_ClearBuff, eAllTarget, ".....x."},    {eSkill_ClearDeBuff, eSingleTarget, "..x...."},
        {eSkill_ClearDeBuff, eSelfTarget, "......."}, {eSkill_Resurrection, eSingleTarget, "...x..."},
        {eSkill_Resurrection, eAllTarget, "...x..."}, {eSkill_Resurrection, eSelfTarget, "......."},
    };
    for (const auto& [type, target, expected] : cases) {
        const Fighters all{&AddPlayer(), &AddPlayer(), &AddPlayer(), &AddPlayer(),
                           &AddEnemy(),  &AddEnemy(),  &AddEnemy()};
        // Below full health a heal leaves a visible trace. The ally at 100 is the lowest by far,
        // which is why the single heal goes to it.
        all[0]->_hp = all[2]->_hp = 9000;
        all[1]->_hp = 100;
        all[2]->AddBuff(NewBuff(eSkill_DefenceDown, 0.1f, 3.0f, eSkill_DeBuff));
        all[5]->AddBuff(NewBuff(eSkill_DefenceUp, 0.1f));
        Kill(*all[3]);
        Kill(*all[6]);
        // Taken after the wounds, buffs and deaths above, so that the comparison shows the cast's
        // work alone.
        std::vector<std::pair<int, size_t>> before;
        for (const Fighter* fighter : all) {
            before.emplace_back(fighter->_hp, fighter->_buffList.size());
        }

        Cast(*all[0], NewSkill(type, target, 0.5f), all[4]);

        std::string changed;
        for (size_t i = 0; i < all.size(); ++i) {
            // Attacks, heals and resurrections move the health, and buffs and their removal move
            // the list's size. A cast that altered neither would count as no change.
            changed += before[i] == std::pair(all[i]->_hp, all[i]->_buffList.size()) ? '.' : 'x';
            // Fighters must leave before the next case, or its casts on all targets and its choice
            // of targets would take in the old ones.
            all[i]->LeaveBattlefield();
        }
        EXPECT_EQ(changed, expected) << EnumName(type) << " " << EnumName(target);
    }
}

TEST_F(SkillTest, HealsAndResurrectsByAShareOfMaximumHp) {
    // With 999 as the maximum the shares are not whole numbers, so truncation shows.
    RecordingFighter& fighter = AddPlayer({._maxHp = 999});
    Kill(fighter);
    fighter.AddBuff(NewBuff(eSkill_DefenceDown));  // As the follow-up of a killing blow does.
    fighter.Resurrection(*NewSkill(eSkill_Resurrection, eSingleTarget, 0.5f));
    // The fighter already lives, so the larger share of 0.9 has no effect. Half of 999 is 499.5,
    // cut to 499.
    fighter.Resurrection(*NewSkill(eSkill_Resurrection, eSingleTarget, 0.9f));
    EXPECT_EQ(std::tuple(fighter._hp, fighter.IsDead()), std::tuple(499, false));
    // Resurrection also removes the buff that was added after death.
    EXPECT_TRUE(fighter._buffList.empty());

    const auto heal = NewSkill(eSkill_Heal, eSelfTarget, 0.3f);
    fighter.Heal(*heal);
    EXPECT_EQ(fighter._hp, 798);
    fighter.Heal(*heal);
    // 0.3 of 999 is cut to 299, so 499 becomes 798. The second heal would reach 1097 and stops at
    // the maximum, yet the number shown is still the full 299.
    EXPECT_EQ(fighter._hp, 999);
    EXPECT_THAT(fighter.numbers, ElementsAre(299, 299));
}

// Three hits leave at most one entry. Bosses take no ailment, in the tower enemies take none from
// level 45 on, and players there take none at all. Level 60 in a mission shows that the level
// limit belongs to the tower.
TEST_F(SkillTest, AnAttackInflictsItsAilmentOnceAndOnlyWhereItMay) {
    const struct {
        BattleType type;
        float chance;
        bool onEnemy, onBoss;
        int level;
        size_t entries;
    } cases[] = {
        {eBattle_Mission, 1.0f, true, false, 60, 1}, {eBattle_Mission, 0.0f, true, false, 1, 0},
        {eBattle_Mission, 1.0f, true, true, 1, 0},   {eBattle_Tower, 1.0f, true, false, 44, 1},
        {eBattle_Tower, 1.0f, true, false, 45, 0},   {eBattle_Tower, 1.0f, false, false, 1, 0},
    };
    for (const auto& test : cases) {
        _battleType = test.type;
        const auto skill = NewAttack(1.0f, 3);
        skill->SubType = eSkill_Silence;
        skill->SubPoint2 = test.chance;
        Fighter& target = test.onEnemy ? AddEnemy(kPlain, test.onBoss ? BossHero() : Hero{}) : AddPlayer();
        target._level = test.level;
        Cast(test.onEnemy ? AddPlayer() : AddEnemy(), skill, &target);
        EXPECT_EQ(target._buffList.size(), test.entries) << "case " << &test - cases;
    }
}

TEST_F(SkillTest, FollowUpsComeAfterTheLastHitAndAnAttackAmongThemEndsTheChain) {
    Fighter& caster = AddPlayer();
    RecordingFighter& target = AddEnemy();
    const auto skill = NewAttack(1.0f, 3);
    skill->SubSkillID_1 = skill->SubSkillID_2 = NewBuff(eSkill_DodgeUp)->ID;
    Cast(caster, skill, &target);
    // Both follow-ups are the same buff and each adds its own entry. Three hits do not multiply
    // them.
    EXPECT_EQ(caster._buffList.size(), 2u);

    skill->SubSkillID_1 = NewAttack(100.0f)->ID;
    Cast(caster, skill, &target);
    // The attack now comes first in the chain, so the buff behind it is not applied. Otherwise the
    // caster would have three entries.
    EXPECT_EQ(caster._buffList.size(), 2u);
    EXPECT_EQ(target._hp, 0);
    // Health of 0 does not yet make a fighter dead. That happens in this separate call.
    FellTheBeaten();
    EXPECT_TRUE(target.IsDead());
    EXPECT_FALSE(caster.IsDead());
}

TEST_F(TargetTest, AttackersFavourTheFrontUnlessJudgmentOrAProvokeSaysOtherwise) {
    Fighter& attacker = AddPlayer();
    // A dead fighter at the head of the line must not count as the front.
    Kill(AddEnemy());
    Fighter& front = AddEnemy();
    Fighter& weakest = AddEnemy();
    Fighter& last = AddEnemy();
    weakest._hp = 1;
    const auto shareOn = [&](Fighter& target) {
        return ShareOf([&] { return GetTargetCharacter(attacker) == &target; });
    };

    // Each of the two living enemies behind the front displaces it in 10 of 99 rolls, so it keeps
    // its place with 89/99 twice over.
    EXPECT_NEAR(shareOn(front), 0.808, 0.015);  // (89/99)^2
    // At 100 the judgment always picks the enemy with the least health.
    attacker._judgmentRaito = 100;
    EXPECT_EQ(shareOn(weakest), 1.0);
    last.AddBuff(NewBuff(eSkill_Provoke));
    // A provoke outranks even a judgment of 100. With two provokers the one nearer the front wins,
    // although its provoke came later.
    EXPECT_EQ(shareOn(last), 1.0);
    front.AddBuff(NewBuff(eSkill_Provoke));
    EXPECT_EQ(shareOn(front), 1.0);
}

TEST_F(TargetTest, NobodyKeepsAFighterThatHasLeft) {
    Fighter& attacker = AddPlayer();
    attacker.AddTarget(&AddEnemy());
    // Leaving must clear the attacker's target as well, or it would keep pointing at a fighter
    // outside the battle. A side with nobody left counts as all dead.
    attacker.FirstTarget()->LeaveBattlefield();
    EXPECT_EQ(attacker.FirstTarget(), nullptr);
    EXPECT_EQ(GetTargetCharacter(attacker), nullptr);
    EXPECT_TRUE(CheckEnemyAllDead());
}

class SkillChoiceTest : public RulesTest {
protected:
    // How often the enemies choose the second skill of their first fighter.
    double ShareOfSecond() {
        // Only the caster is ever taught skills, so the skill index alone identifies the pick. A
        // roll without any pick counts as a miss.
        return ShareOf([&] {
            const auto pick = ChooseSkill(*this, ReadySkillsOf(Side(false)));
            return pick && pick->skillIdx == 1;
        });
    }

    // Members are built in the order declared, so the caster stands before its ally among the
    // enemies.
    Fighter& player = AddPlayer();
    Fighter& caster = AddEnemy();
    Fighter& ally = AddEnemy();
};

TEST_F(SkillChoiceTest, ALaterKindDisplacesAnEarlierOneAboutHalfTheTime) {
    Teach(caster, 0, NewAttack());
    Teach(caster, 1, NewBuff(eSkill_DodgeUp));
    // The buff is looked at after the attack and replaces it in 49 of 99 rolls.
    EXPECT_NEAR(ShareOfSecond(), 49.0 / 99, 0.015);
    caster.AddBuff(NewBuff(eSkill_Silence));
    // Silence leaves no choice at all, not even the plain attack skill.
    EXPECT_FALSE(ChooseSkill(*this, ReadySkillsOf(Side(false))));
}

TEST_F(SkillChoiceTest, SkillsWaitUntilThereIsAUseForThem) {
    // Each function creates the one situation that its kind of skill waits for. A single missing
    // point of health is enough for the heal.
    const std::pair<SkillType, std::function<void()>> cases[] = {
        {eSkill_Heal, [&] { ally._hp = 9999; }},
        {eSkill_ClearBuff, [&] { player.AddBuff(NewBuff(eSkill_DodgeUp)); }},
        {eSkill_ClearDeBuff, [&] { ally.AddBuff(NewBuff(eSkill_Stun)); }},
        {eSkill_Resurrection, [&] { Kill(ally); }},
    };
    for (const auto& [type, giveUse] : cases) {
        // Teaching index 1 again replaces the previous skill. Earlier situations stay in place, so
        // the 0 below also shows that another kind's reason does not count.
        Teach(caster, 1, NewSkill(type, eAllTarget, 0.5f));
        EXPECT_EQ(ShareOfSecond(), 0.0) << EnumName(type);
        giveUse();
        EXPECT_EQ(ShareOfSecond(), 1.0) << EnumName(type);
    }
}

TEST_F(SkillChoiceTest, ASelfHealNeedsItsCasterBelowFourFifthsAndMostlyYieldsToOtherHeals) {
    Teach(caster, 1, NewSkill(eSkill_Heal, eSelfTarget, 0.5f));
    // The maximum is 10000, so 8000 is exactly four fifths and not yet below it.
    caster._hp = 8000;
    EXPECT_EQ(ShareOfSecond(), 0.0);
    caster._hp = 7999;
    EXPECT_NEAR(ShareOfSecond(), 79.0 / 99, 0.015);
    Teach(caster, 0, NewSkill(eSkill_Heal, eSingleTarget, 0.5f));
    // The self heal must first pass its own 79 of 99 and then displace the other heal in 20 of 99,
    // which gives 0.798 x 0.202.
    EXPECT_NEAR(ShareOfSecond(), 0.161, 0.015);  // 79/99 x 20/99
}

}  // namespace
}  // namespace ff
