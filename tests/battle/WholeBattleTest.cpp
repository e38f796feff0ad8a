// Battles that nobody interferes with, over the whole sample content.
#include "core/data/TableQueries.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "net/protocol/messages/Battle.h"
#include "screens/battle/BattleSettings.h"
#include "tests/battle/BattleFixture.h"

namespace ff {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;

// Base for battles that run by themselves. Party and speed are set first, then the battle is
// started, and FightToTheEnd drives the frames until it is over.
class WholeBattleTest : public BattleTest {
protected:
    // The limit of a single wait; FightToTheEnd can use it twice in one battle.
    static constexpr float kLongestBattleSeconds = 900.0f;

    // Takes a plain function pointer, so a lambda passed here cannot capture anything.
    static std::vector<int> HeroIDs(bool (*wanted)(const Hero&)) {
        std::vector<int> ids;
        for (const RowPtr<Hero>& hero : Table<Hero>::TableList()) {
            if (wanted(*hero)) {
                ids.push_back(hero->ID);
            }
        }
        return ids;
    }

    // Five of the ids, going round the list.
    static std::vector<int> FiveFrom(const std::vector<int>& ids, size_t first, size_t stride) {
        std::vector<int> five;
        for (size_t i = 0; i < 5; ++i) {
            // With 20 ids, first 0 and stride 16 the indices are 0, 16, 12, 8 and 4. The list must
            // not be empty, and a short one, or a stride that shares a factor with its size, can
            // repeat ids.
            five.push_back(ids[(first + i * stride) % ids.size()]);
        }
        return five;
    }

    // For the battles that start from now on.
    static void SetSpeed(int speed) { SetBattle2XSpeed(speed - 1); }

    // Answers an adventure's first wave. Gives the number of waves that were fought.
    size_t FightToTheEnd(const std::function<void()>& eachFrame = [] {}) {
        // The callback sits inside the condition, so it runs whenever Until tests it, also in the
        // second wait.
        const auto isOver = [&] {
            eachFrame();
            return Battle().IsBattleState(State::kNone) || Battle().IsBattleState(State::kWaitStepClear);
        };
        Until(isOver, kLongestBattleSeconds);
        // An adventure that has sent its outcome waits for the server, so one reply lets it go on.
        // A later wave that stops at kWaitStepClear gets no reply and counts as the end.
        if (Battle()._battleType == eBattle_Mission && Battle().IsOutcomeSent()) {
            Reply(S2C_StepClear{100});
            Until(isOver, kLongestBattleSeconds);
        }
        SettleRequests();
        // The step counts from 0: a battle that ended in step 1 fought 2 waves.
        return Battle()._step + 1u;
    }

    static size_t ObjectCount() {
        size_t count = 0;
        World::Current().Root().ForEach([&count](Object&) { ++count; });
        return count;
    }
};

TEST_F(WholeBattleTest, EveryActionOfEveryHeroDealsItsHitsAndEnds) {
    Service<Settings>().SetInt("AwakeHeroSkillAcceleration", 1);
    const std::vector<int> ids = HeroIDs([](const Hero&) { return true; });
    // The last party goes round to the start of the list: with 12 ids it takes indices 10, 11, 0,
    // 1 and 2, so no hero is left out.
    for (size_t first = 0; first < ids.size(); first += 5) {
        SetParty(FiveFrom(ids, first, 1), 1);
        SetSpeed(3);
        Begin(eBattle_MiningDungeon);
        for (Fighter* enemy : Battle().Side(false)) {
            enemy->_hp = enemy->_maxHp = 1000000;
        }

        for (Fighter* hero : Battle().Side(true)) {
            // Index -1 stands for the normal attack, the rest for the skill list. The size has to
            // be signed here: against an unsigned one, -1 would become a huge number and the loop
            // would not run at all.
            for (int idx = -1; idx < std::ssize(hero->_skillList); ++idx) {
                idx < 0 ? Battle().StartAttack(*hero) : Battle().StartSkill(*hero, idx);
                // Taken before the wait, while the action is still the current one.
                const RowPtr<Skill> skill = hero->CurrentSkill();
                UntilState(State::kPlayBattle, 4.0f);
                EXPECT_EQ(hero->_attackCount, skill->Type == SkillType::eSkill_Attack ? skill->Count : 0)
                    << "hero " << hero->_baseInfo->ID << " skill " << skill->ID;
                EXPECT_EQ(Time::Scale(), 3.0f);
            }
        }
    }
    // Other errors are let through; only a message that contains "Found" fails the test.
    EXPECT_THAT(TakeErrors(), Each(Not(HasSubstr("Found"))));
}

TEST_F(WholeBattleTest, EveryAttackHasAHitEffectWithASound) {
    for (const RowPtr<Skill>& skill : Table<Skill>::TableList()) {
        const RowPtr<EffectInfo> effect = EffectInfoTable::GetPropertyFromEffectID(skill->HitEffect);
        // Skills that are not attacks pass whatever their effect. The row is tested before its
        // sound because the lookup may find none.
        EXPECT_TRUE(skill->Type != SkillType::eSkill_Attack || (effect && !effect->EffectSound.empty())) << skill->ID;
    }
}

class EveryPaceTest : public WholeBattleTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EveryPaceTest, EveryKindEndsAndReportsAtMostOnceAWave) {
    const auto [framesPerSecond, speed] = GetParam();
    frameSeconds = 1.0f / static_cast<float>(framesPerSecond);
    const std::vector<int> ids = HeroIDs([](const Hero& hero) { return hero.ID < 2000; });
    // Integer division makes 15 / 60 zero, so the six combinations start at 7, 14, 21 and 28, 35,
    // 42. Each then uses the next seven seeds, one for each kind (8 to 14, 15 to 21 and so on),
    // and no seed is used twice.
    size_t seed = static_cast<size_t>(framesPerSecond / 60 * 3 + speed) * 7;

    for (const BattleType type : {eBattle_Mission, eBattle_Tower, eBattle_Arena, eBattle_Boss, eBattle_DailyDungeon,
                                  eBattle_GuildBoss, eBattle_MiningDungeon}) {
        SCOPED_TRACE(testing::Message() << "kind " << int{type} << ", seed " << ++seed);
        Service<Random>() = Random(seed);
        SetParty(FiveFrom(ids, seed, 16), 5);
        rivals.clear();
        for (const int id : FiveFrom(ids, seed + 40, 16)) {
            rivals.push_back({._baseUID = id, ._level = 3});
        }
        SetSpeed(speed);
        Start(type);
        // A boss takes minutes to wear down a fresh party.
        if (type == eBattle_Boss || type == eBattle_GuildBoss) {
            Enemy(0)._attackPoint *= 50.0f;
        }

        const size_t waves = FightToTheEnd();
        // Runs on past the end, so that an outcome sent a second time would be counted below.
        RunFor(2.0f / static_cast<float>(speed), frameSeconds);
        SettleRequests();
        // Outside the arena and the boss battle, a party that is wiped out sends no report for
        // that wave. The bool counts as 1: three waves with the last one lost must give 2
        // outcomes.
        const bool lostInSilence = Battle().CheckPlayerAllDead() && type != eBattle_Arena && type != eBattle_Boss;
        EXPECT_EQ(OutcomeCount(), waves - lostInSilence);
        ForgetSent();
    }

    // The preview has no end: it goes on until the player leaves.
    Begin(eBattle_PreViewMode, ids[seed % ids.size()]);
    RunFor(15.0f / static_cast<float>(speed), frameSeconds);
    EXPECT_EQ(Battle().GetHpLossHeroSlot(true), Battlefield::kNobody);
    EXPECT_EQ(Battle().GetHpLossHeroSlot(false), Battlefield::kNobody);
    EXPECT_EQ(OutcomeCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FramesAndSpeed, EveryPaceTest,
                         testing::Combine(testing::Values(15, 60), testing::Values(1, 2, 3)));

TEST_F(WholeBattleTest, TheSameSeedGivesTheSameBattleAndLeavesNothingBehind) {
    const auto play = [this](uint64_t seed) {
        SetSpeed(3);
        Start(eBattle_Mission, 3);
        // Seeded after Start, so the fight draws the same numbers however many were used before
        // it.
        Service<Random>() = Random(seed);
        std::vector<float> course;
        // Packs both sides' health into one number a frame: 300 against 50 becomes 3000050.
        FightToTheEnd([&] { course.push_back(Battle().TotalHp(true).hp * 10000.0f + Battle().TotalHp(false).hp); });
        RunFor(2.0f, frameSeconds);
        return course;
    };
    const std::vector<float> first = play(1);
    EXPECT_NE(play(2), first);
    // Another battle was fought in between, so this also shows that it left no trace in the next
    // one.
    EXPECT_EQ(play(1), first);

    // Counted after three battles, when objects that are made once and kept already exist; a
    // fourth must add none.
    const size_t objects = ObjectCount();
    play(1);
    EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(WholeBattleTest, ANewAccountWinsTheFirstStagesButMustGrowToBeatTheFirstBoss) {
    // The -1 leaves the second place empty; the last attempt fills it with hero 1052.
    const std::vector<int> firstTeam{kKnight, -1, kArcher, kWitch, kPriestess};
    const struct {
        int stage;
        std::vector<int> party;
        int level;
        bool wins;
    } attempts[] = {
        {1, firstTeam, 1, true},
        {3, firstTeam, 1, true},
        {9, firstTeam, 6, false},
        {9, {kKnight, 1052, kArcher, kWitch, kPriestess}, 15, true},
    };
    SetSpeed(3);
    for (const auto& [stage, party, level, wins] : attempts) {
        SetParty(party, level);
        Start(eBattle_Mission, stage);
        FightToTheEnd();
        EXPECT_EQ(Battle().CheckEnemyAllDead(), wins) << "stage " << stage << " at level " << level;
    }
}

}  // namespace
}  // namespace ff
