/*
 * Checks what the screen shows for the fighters: health bars, buff icons, labels, effects, marks
 * and missiles. A test starts a battle through the fixture, changes a fighter or a table row
 * directly, then looks for the resulting objects in the scene tree by name or component. Tests
 * that pair the last bar with the last enemy fetch the bar first, since a hit adds newer children
 * to the same screen.
 */
#include <gmock/gmock.h>

#include "battle/hud/HPBarUI.h"
#include "battle/unit/Missile.h"
#include "core/inventory/CardInven.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "tests/battle/HudFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitDisplayTest : public HudTest {
protected:
    static constexpr int kShieldBash = 10111;
    static constexpr int kRekindle = 10412;
    static constexpr int kStoneskin = 10612;

    static RowPtr<Skill> SkillRow(int id) { return Table<Skill>::GetProperty(id); }

    // The last enemy's bar is the screen's newest child until somebody is hit.
    static Object& LastBar() { return *Hud().Owner().Children().back(); }
    static Character& LastEnemy() { return AsCharacter(*Battle().Side(false).back()); }

    static std::vector<std::string> SpritesNamed(Object& root, std::string_view name) {
        std::vector<std::string> sprites;
        root.ForEach([&](Object& object) {
            if (object.Name() == name) {
                sprites.push_back(object.Get<Sprite>()->SpriteName());
            }
        });
        return sprites;
    }

    // Null when none flies.
    static Object* FlyingMissile() {
        // The walk does not stop at a match, so if several missiles fly, the one visited last is
        // returned.
        Object* missile = nullptr;
        World::Current().Root().ForEach([&](Object& object) { missile = object.Get<Missile>() ? &object : missile; });
        return missile;
    }
};

TEST_F(UnitDisplayTest, ABarIsOverItsUnitFromTheFirstFrameItIsDrawn) {
    // Where each bar stands when the frame is drawn, the first time that it is.
    std::vector<std::pair<Handle<Object>, Vec3>> firstDrawn;
    // Connected before the first battle begins, so the screen may not exist yet when this runs. A
    // bar is recorded once, and later movement cannot replace its first position.
    world.On(Phase::kEnd).Connect(connections, [&] {
        if (!BattleUI::Instance) {
            return;
        }
        for (const auto& owned : Hud().Owner().Children()) {
            Object* child = owned.get();
            const bool seen = std::ranges::any_of(firstDrawn, [&](const auto& bar) { return bar.first == child; });
            if (child->Get<HPBarUI>() && child->IsActiveInHierarchy() && !seen) {
                firstDrawn.emplace_back(child, child->LocalPosition());
            }
        }
    });
    // The tower's fighters stand ready; the adventure's enemies run in once the heroes have marched.
    for (const BattleType type : {eBattle_Tower, eBattle_Mission}) {
        // The handler stays connected over both rounds; without this the first battle's bars would
        // be counted in the second.
        firstDrawn.clear();
        Begin(type);
        Step(2);
        // One bar for each fighter of both sides, so a bar that is still inactive after two frames
        // makes the count fall short.
        EXPECT_EQ(firstDrawn.size(), Battle().Side(true).size() + Battle().Side(false).size())
            << static_cast<int>(type);
        for (const auto& [bar, position] : firstDrawn) {
            EXPECT_GT(glm::length(Vec2(position)), 50.0f)
                << static_cast<int>(type) << ": a bar was drawn at the middle of the screen";
            // The tower's fighters stand still, so their bars stay where they first were.
            if (bar && type == eBattle_Tower) {
                EXPECT_LT(glm::distance(Vec2(position), Vec2(bar->LocalPosition())), 50.0f) << static_cast<int>(type);
            }
        }
        Battle().ChangeBattleState(State::kNone);
    }
}

TEST_F(UnitDisplayTest, EachBuffIsAnnouncedOnceAndKeepsAnIconWhileItLasts) {
    Hold();
    Object& bar = LastBar();
    // A buff that is added again gets a label and an icon of its own instead of sharing the first,
    // hence three names in the order of adding.
    for (const int id : {kStoneskin, kShieldBash, kStoneskin}) {
        LastEnemy().AddBuff(SkillRow(id));
    }
    EXPECT_THAT(SpritesNamed(bar, "_effectNameSprite"), ElementsAre("DefenceUP", "Stun", "DefenceUP"));
    RunFor(2.0f);
    EXPECT_THAT(SpritesNamed(bar, "_effectNameSprite"), IsEmpty());

    EXPECT_THAT(SpritesNamed(bar, "_icon"), ElementsAre("DefenceUP", "Stun", "DefenceUP"));
    // Index 0 is the oldest buff, the first kStoneskin; the other two keep their order.
    LastEnemy().RemoveBuff(0);
    EXPECT_THAT(SpritesNamed(bar, "_icon"), ElementsAre("Stun", "DefenceUP"));
    Kill(LastEnemy());
    EXPECT_THAT(SpritesNamed(bar, "_icon"), IsEmpty());
}

TEST_F(UnitDisplayTest, TheBarOfTheFallenReturnsOnlyByResurrectionAndWithoutOldLabels) {
    Hold();
    Object& bar = LastBar();
    // These values make the single blow both critical and deadly: the critical label must be on
    // the bar, and the unit must fall.
    Player(0)._criticalRatio = 100;
    Player(0)._attackPoint = 1e6f;
    Player(0)._attackCount = 1;
    LastEnemy().SD(Player(0), *Player(0)._baseInfo->NormalAttackSkill);
    ASSERT_NE(bar.Find("CriticalLabelUI(Clone)"), nullptr);
    // Showing the fallen unit again must not bring its bar back.
    LastEnemy().SetCharacterVisible(true);
    RunFor(2.0f);
    EXPECT_FALSE(bar.IsActiveSelf());

    // No frame runs between this call and the checks, so the bar must be back at once, already
    // without the label of the deadly blow.
    LastEnemy().Resurrection(*SkillRow(kRekindle));
    EXPECT_TRUE(bar.IsActiveSelf());
    EXPECT_EQ(bar.Find("CriticalLabelUI(Clone)"), nullptr);
}

TEST_F(UnitDisplayTest, AFreeEffectIsSeenInFrontOfItsBoneEvenOnAHiddenUnit) {
    Hold();
    Character& unit = Player(0);
    unit.SetCharacterVisible(false);
    const Object& effect = *unit.CharacterAddEffectOnTop(EffectID::kHit, false);
    // A vector of length 1, so the effect is expected exactly one unit from the hit bone on the
    // camera's side.
    const Vec3 towardsCamera = glm::normalize(Camera::Main()->Owner().Position() - unit.Owner().Position());
    EXPECT_LT(glm::distance(effect.Position(), unit.HitBone->Position() + towardsCamera), 0.001f);
    // The camera draws the layers whose bits are set in its mask, so the effect is drawn although
    // its unit was hidden above.
    EXPECT_TRUE(Camera::Main()->layers & MaskOf(effect.Layer()));

    // The handle turns empty when the effect is destroyed: with a duration of 15 it must outlast
    // 0.4 seconds and be gone by 0.6.
    const Handle<Object> timed = unit.CharacterAddEffectOnTime(EffectID::kCommon_Stun, true, 15);
    RunFor(0.4f);
    EXPECT_TRUE(timed);
    RunFor(0.2f);
    EXPECT_FALSE(timed);
}

TEST_F(UnitDisplayTest, RaisesBeyondTheLevelLimitEarnAMark) {
    const std::pair<uint8_t, int> raisesAndMarks[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {7, 3}};
    SetParty({kKnight, kKnight, kKnight, kKnight, kKnight}, 5);
    for (int position = 0; position < 5; ++position) {
        CardInven::Instance->GetCardInfo(10 + position)->_beyond = raisesAndMarks[position].first;
    }
    Start(eBattle_Tower);
    for (Character& hero : Characters(Battle().Side(true))) {
        // A hero wears one mark at most, not the lower ones as well: 4 raises give mark 2 without
        // mark 1, and 0 raises match none of the three.
        for (int mark = 1; mark <= 3; ++mark) {
            const bool wears = hero.Owner().Find(fmt::format("FX_HeroTranscend0{}(Clone)", mark)) != nullptr;
            EXPECT_EQ(wears, mark == raisesAndMarks[hero._battlePos].second) << hero._battlePos;
        }
    }
}

TEST_F(UnitDisplayTest, AMissileFliesToANamedObjectOfTheTargetsSideHoweverShortItsFlight) {
    Hold();
    Character& archer = Player(1);
    const Vec3 place = Object::FindActive("Team_Right")->Find("Center")->Position();
    // A flight of 0 seconds is the edge case: the missile must still be seen at the place and deal
    // its damage.
    for (const float seconds : {1.0f, 0.0f}) {
        Edit<Skill>(archer._baseInfo->AttackSkillID).MissileSpeed = seconds;
        // Filled up again each round, so the loss checked below belongs to this round's missile.
        Enemy(0)._hp = Enemy(0)._maxHp = 100000;
        archer.AddTarget(&Enemy(0));
        archer.ChangeState(CharacterStateType::eAttack);
        archer.StopAnimation();
        archer.AddMissileTargetObject("Center");

        Vec3 lastSeen{0.0f};
        // The handle turns empty once the missile is destroyed, which ends the loop and leaves its
        // last position in lastSeen. If none was launched, the loop is skipped and lastSeen stays
        // zero.
        for (const Handle<Object> missile = FlyingMissile(); missile; Step()) {
            lastSeen = missile->Position();
        }
        EXPECT_LT(glm::distance(lastSeen, place), 0.2f) << seconds;
        EXPECT_LT(Enemy(0)._hp, 100000);
        archer.ClearTarget();
    }
}

TEST_F(UnitDisplayTest, AnAwakenedHerosSkillRunsAtTripleSpeedIfThePlayerWantsIt) {
    Service<Settings>().SetInt("AwakeHeroSkillAcceleration", 1);
    Edit<Hero>(kKnight).IsAwakeHero = true;
    Begin(eBattle_Tower);
    // The setting alone is not enough: it is on for both heroes, but only the one whose row was
    // made awakened gets scale 3.
    for (const auto& [hero, scale] : {std::pair{0, 3.0f}, {1, 1.0f}}) {
        Battle().StartSkill(Player(hero), 0);
        EXPECT_EQ(Time::Scale(), scale);
        UntilState(State::kPlayBattle);
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

}  // namespace
}  // namespace ff
