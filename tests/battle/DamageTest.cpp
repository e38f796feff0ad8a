/*
 * Checks how much a hit takes from a fighter and what else it does, from the raw formula through
 * spread, criticals and dodges to stuns, stolen health, death and the world boss. A test adds
 * fighters and skills with the RulesTest helpers, and Cast then plays a skill's hits one after
 * another while the target notes the numbers it would show. Most expected values start from the
 * plain stats: 1000 attack against 100 defence gives 1000 x 100 / (100 + 100) = 500 a hit.
 */
#include "tests/battle/RulesFixture.h"

namespace ff {
namespace {

using enum CharacterStateType;
using enum SkillSubType;
using testing::Each;
using testing::ElementsAre;
using DamageTest = RulesTest;

TEST_F(DamageTest, RawDamageFollowsAttackDefenceGradeAndTeamBonus) {
    const auto skill = NewAttack();
    Fighter& attacker = AddPlayer();
    Fighter& target = AddEnemy();
    EXPECT_FLOAT_EQ(target.RawDamage(attacker, *skill), 500.0f);

    // Half of the defence is ignored: 1000 x 100 / (100 x 0.5 + 100) = 666.67.
    attacker._ignoreDefence = 50;
    EXPECT_FLOAT_EQ(target.RawDamage(attacker, *skill), 666.66667f);

    attacker.SetTeamLevelBuff_Attack(20);
    attacker.AddBuff(NewBuff(eSkill_AttackPointUp, 0.5f));
    target.AddBuff(NewBuff(eSkill_DefenceDown, 0.6f));
    EXPECT_FLOAT_EQ(target.RawDamage(attacker, *skill), 1500.0f);  // 1500 x 1.2 x 100 / (40 x 0.5 + 100)

    Hero sixStars;
    sixStars.Grade = 6;
    EXPECT_FLOAT_EQ(AddEnemy().RawDamage(AddPlayer(kPlain, sixStars), *skill), 1000.0f);  // Doubled at level 20.
}

// Twenty hits share 4 x 500, so each is 100, or at most 105 with the spread. The health may lose
// one more per hit, because what remains is cut to a whole number: 10000 - 20 x 106 = 7880.
TEST_F(DamageTest, EachHitTakesItsShareWithUpToFivePercentMore) {
    RecordingFighter& target = AddEnemy();
    Cast(AddPlayer(), NewAttack(4.0f, 20), &target);
    EXPECT_THAT(target.numbers, Each(Between(-105, -100)));
    EXPECT_NE(std::ranges::min(target.numbers), std::ranges::max(target.numbers));
    EXPECT_THAT(target._hp, Between(7880, 8000));
}

TEST_F(DamageTest, CriticalsAndDodgesScaleAHitAndNeverPassNinetyPercent) {
    Fighter& attacker = AddPlayer();
    RecordingFighter& target = AddEnemy();
    const auto skill = NewAttack();
    EXPECT_EQ(ShareOf([&] { return attacker.IsCritical(); }), 0.0);

    // The buff takes the critical chance far past 90, so the cap decides. The dodge chance stays
    // below it at 20 + 30 = 50.
    attacker._criticalRatio = 50;
    attacker.AddBuff(NewBuff(eSkill_CriticalUp, 2.0f));
    target._dodgeRatio = 20;
    target.AddBuff(NewBuff(eSkill_DodgeUp, 0.3f));
    // Indexed by critical, then by dodged: a critical turns 500 into 750, and a dodge halves
    // either.
    const int leastDamage[2][2] = {{500, 250}, {750, 375}};
    const double criticalShare = ShareOf([&] {
        // Without this refill the target would fall long before the 10,000 casts are over.
        target._hp = 10000;
        const int criticals = target.criticals;
        const int dodges = target.dodges;
        Cast(attacker, skill, &target);
        const int least = leastDamage[target.criticals - criticals][target.dodges - dodges];
        EXPECT_THAT(-target.numbers.back(), Between(least, least * 105 / 100));
        return target.criticals > criticals;
    });
    EXPECT_NEAR(criticalShare, 0.9, 0.01);
    EXPECT_NEAR(target.dodges, 5000, 150);
}

TEST_F(DamageTest, ABattleMayShowCriticalsAndDodgesOnlyWhenSomeoneMayRollThem) {
    Fighter& player = AddPlayer();
    Fighter& enemy = AddEnemy();
    Teach(player, 0, NewAttack());
    EXPECT_FALSE(MayStrikeCritical());
    EXPECT_FALSE(MayDodge());

    const auto attack = NewAttack();
    // The attack names its buff by id alone, so MayDodge has to look through the skill table to
    // find the chance.
    attack->SubSkillID_2 = NewBuff(eSkill_DodgeUp, 0.2f)->ID;
    Teach(enemy, 1, attack);
    EXPECT_FALSE(MayStrikeCritical());
    EXPECT_TRUE(MayDodge());

    Teach(enemy, 2, NewBuff(eSkill_CriticalUp, 0.2f));
    EXPECT_TRUE(MayStrikeCritical());
}

TEST_F(DamageTest, AFightersOwnChanceIsEnoughForABattleToShowCriticalsOrDodges) {
    Stats chances = kPlain;
    chances._criticalRatio = 1;
    AddPlayer(chances);
    EXPECT_TRUE(MayStrikeCritical());
    EXPECT_FALSE(MayDodge());

    chances._dodgeRatio = 1;
    AddEnemy(chances);
    EXPECT_TRUE(MayDodge());
}

// The first hit is 500 x (1 + 0.05 x 0.390) = 509.75. Its critical roll of 4 is below 50, which
// makes 764.6, and its dodge roll of 46 is not below 30. The number shown drops the fraction,
// while 10000 - 764.6 is cut to 9235, so the health loses 765. An extra roll, or another order,
// changes all of these values.
TEST_F(DamageTest, EachHitRollsSpreadThenCriticalThenDodgeAndTheRemainingHpIsCut) {
    Fighter& attacker = AddPlayer();
    RecordingFighter& target = AddEnemy();
    attacker._criticalRatio = 50;
    target._dodgeRatio = 30;
    // The fixture's dice give (0.390, 4, 46), (0.583, 74, 5) and (0.468, 82, 85): 764.6, 257.3 and 511.7 out of 500.
    Cast(attacker, NewAttack(3.0f, 3), &target);
    EXPECT_THAT(target.numbers, ElementsAre(-764, -257, -511));
    EXPECT_EQ(target._hp, 10000 - 765 - 258 - 512);
}

TEST_F(DamageTest, OnlyTheLastHitOfAStunningSkillStunsAndAFrozenFighterStaysFrozen) {
    Fighter& attacker = AddPlayer();
    // Hit 1 of 2 leaves even a stunned fighter merely damaged; hit 2 stuns.
    const std::tuple<CharacterStateType, int, std::optional<CharacterStateType>> cases[] = {
        {eIdle, 1, eDamaged}, {eStun, 1, eDamaged}, {eIdle, 2, eStun}, {eDead, 2, eDead}, {eWait, 2, std::nullopt}};
    const auto skill = NewAttack(1.0f, 2);
    skill->SubType = eSkill_Stun;
    for (const auto& [before, hit, after] : cases) {
        Fighter& target = AddEnemy();
        target.ChangeState(before);
        attacker._attackCount = hit;
        target.SD(attacker, *skill);
        EXPECT_EQ(target.StateType(), after) << "state " << static_cast<int>(before) << ", hit " << hit;
    }
}

TEST_F(DamageTest, ImmunityBlocksBySkillId) {
    const std::tuple<SkillSubType, BattleType, int, bool> cases[] = {
        {eSkill_Immune, eBattle_Mission, 10010, true},
        {eSkill_Immune, eBattle_Mission, 10011, false},
        {eSkill_AllImmune, eBattle_Mission, 10010, false},
        {eSkillSubType_None, eBattle_PreViewMode, 10010, false},
    };
    for (const auto& [protection, type, id, hurts] : cases) {
        _battleType = type;
        RecordingFighter& target = AddEnemy();
        target.AddBuff(NewBuff(protection));
        const auto skill = NewAttack();
        skill->ID = id;
        Cast(AddPlayer(), skill, &target);
        EXPECT_EQ(target._hp < 10000, hurts) << id;
        // A blocked hit still shows a number and puts the target in eDamaged; just the health is
        // spared.
        EXPECT_EQ(target.numbers.size(), 1u);
        EXPECT_EQ(target.StateType(), eDamaged);
    }
}

TEST_F(DamageTest, OnlyNormalAttacksStealHp) {
    Hero hero;
    hero.NormalAttackSkill = NewAttack();
    Fighter& attacker = AddPlayer(kPlain, hero);
    Fighter& target = AddEnemy();
    // A fifth of a hit of 500 to 525 gives back 100 to 105, and 1000 of 10000 leaves room for it.
    attacker._hpSteal = 20;
    attacker._hp = 1000;

    Cast(attacker, NewAttack(), &target);
    EXPECT_EQ(attacker._hp, 1000);
    attacker.ChangeState(eAttack);
    attacker.SkillAttackedEvent();
    EXPECT_THAT(attacker._hp, Between(1100, 1105));
}

TEST_F(DamageTest, ATargetFallsAtTheLastHitHoweverHugeTheDamage) {
    Fighter& attacker = AddPlayer();
    RecordingFighter& target = AddEnemy();
    // Each of the two hits is 3e11 x 100 / (150 + 100) / 2 = 6e10, far beyond an int, so the
    // number shown stops at INT32_MIN.
    attacker._attackPoint = 3e11f;
    target.AddBuff(NewBuff(eSkill_DefenceUp, 0.5f));
    Teach(attacker, 0, NewAttack(1.0f, 2));
    attacker.AddTarget(&target);
    attacker.UseSkill(0);

    attacker.SkillAttackedEvent();
    EXPECT_EQ(target._hp, 0);
    EXPECT_FALSE(target.IsDead());
    attacker.SkillAttackedEvent();
    EXPECT_TRUE(target.IsDead());
    EXPECT_TRUE(target._buffList.empty());
    EXPECT_THAT(target.numbers, Each(INT32_MIN));
}

TEST_F(DamageTest, ABossReportsEachSkillOnceAndTheWorldBossNeverFalls) {
    _battleType = eBattle_Boss;
    Fighter& attacker = AddPlayer();
    Fighter& boss = AddEnemy(kPlain, BossHero());
    Cast(attacker, NewAttack(2.0f, 4), &boss);
    Cast(attacker, NewAttack(100.0f), &boss);
    EXPECT_THAT(bossDamage, ElementsAre(testing::FloatNear(-1025, 25), testing::FloatNear(-51250, 1250)));
    EXPECT_EQ(boss._hp, 2000);

    boss.SetHp(0.0f, nullptr, {});
    EXPECT_EQ(boss._hp, 2000);
    // 2000 - 500 leaves 1500, and the boss gets 2000 back instead of sinking further: 3500.
    boss.SetHp(-500.0f, nullptr, {});
    EXPECT_EQ(boss._hp, 3500);
}

TEST_F(DamageTest, OnlyTheWorldBossPowersUpAndNotWithoutLimit) {
    Fighter& boss = AddEnemy();
    boss.BossPowerUp();
    EXPECT_EQ(boss._attackPoint, 1000.0f);

    _battleType = eBattle_Boss;
    // The attack doubles up to a ceiling of 3e11, so 2e11 does not become 4e11. An attack of 0
    // goes straight to the ceiling.
    for (const auto& [before, after] : {std::pair{1000.0f, 2000.0f}, {2e11f, 3e11f}, {0.0f, 3e11f}}) {
        boss._attackPoint = before;
        boss.BossPowerUp();
        EXPECT_EQ(boss._attackPoint, after);
    }
}

TEST_F(DamageTest, NewStatsRefillTheLivingButNotTheDead) {
    Fighter& living = AddPlayer();
    Fighter& dead = AddPlayer();
    living._hp = 1;
    Kill(dead);
    living.SetStats({._maxHp = 12000});
    dead.SetStats({._maxHp = 12000});
    EXPECT_EQ(living._hp, 12000);
    EXPECT_EQ(std::tuple(dead._hp, dead._maxHp, dead.StateType()), std::tuple(0, 12000, eDead));
}

}  // namespace
}  // namespace ff
