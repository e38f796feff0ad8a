/*
 * Plays single actions in a real tower battle and checks what they do to places, clips, hit
 * points, turns, effects and cameras. The constructor runs the battle up to kPlayBattle. From
 * there StartAttack or StartSkill sets an action going, and the return to kPlayBattle marks its
 * end. Other tests stop the loop first and raise animation events by hand through Raise, so that
 * one event's effect can be seen alone. The rows of a table share one battle, so a later row
 * starts from what the earlier ones left behind.
 */
#include "battle/manager/BattleStage.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "tests/battle/BattleFixture.h"

namespace ff {
namespace {

using enum CharacterStateType;
using testing::Contains;
using testing::HasSubstr;

// A knight, an archer and a witch against five monsters, between two actions.
class ActionTest : public BattleTest {
protected:
    // The high hit points leave room for many hits, and equal _hp and _maxHp make the damage start
    // at zero. Tests compare against the same 100000 to see whether a unit was hurt.
    ActionTest() {
        Begin(eBattle_Tower, 2);
        for (Fighter* fighter : Battle().Everyone()) {
            fighter->_hp = fighter->_maxHp = 100000;
        }
    }

    // So that nobody acts unasked.
    static void HoldTheLoop() { Battle().ChangeBattleState(State::kWaitStart); }

    // Compares world positions with a small tolerance, since a place reached by moving is a sum of
    // float steps.
    static bool IsAt(const Character& unit, Vec3 place) {
        return glm::distance(unit.Owner().Position(), place) < 0.001f;
    }
    // The object must exist and be active, because the result of the search is used unchecked.
    static Vec3 PositionOf(std::string_view name) { return Object::FindActive(name)->Position(); }
    // Adds up what all the enemies have lost since the constructor filled them, so a test of one
    // action compares the sum before and after it.
    static float DamageToEnemies() { return Battle().TotalHp(false).maxHp - Battle().TotalHp(false).hp; }

    // An event that Invoke does not accept fails the test here, so a misspelt name cannot pass as
    // an event without effect.
    static void Raise(Character& unit, std::string_view event, const Argument& argument = {}) {
        EXPECT_TRUE(unit.MeshObj->Invoke(event, argument)) << event;
    }

    // One letter for each unit, the players first: whether it is drawn.
    static std::string Visibility() {
        // A unit counts as drawn when its mesh's layer is in the main camera's mask. With three
        // players and five monsters, "xxx.x..." means the whole party and the second monster.
        std::string letters;
        for (const Character& unit : Characters(Battle().Everyone())) {
            letters += Camera::Main()->layers & MaskOf(unit.MeshObj->Layer()) ? 'x' : '.';
        }
        return letters;
    }

    // Builds a skill row in memory, outside the loaded table. Only the loop effect is set, so a
    // buff made from it adds no hit or one-time effect that would upset a count of child objects.
    static RowPtr<Skill> Ailment(SkillSubType subType, float turns) {
        auto skill = std::make_shared<Skill>();
        skill->SubType = subType;
        skill->SubPoint = turns;
        skill->HitEffect = skill->BuffEffect_Once = EffectID::kNone;
        skill->BuffEffect_Loop = EffectID::kCommon_Stun;
        return skill;
    }
};

TEST_F(ActionTest, AStrikeDashesOutHitsAndComesHomeAndASecondPassesBeforeTheNext) {
    Character& knight = Player(0);
    // Kept from before the strike, because the knight must face the same way again once he is
    // home.
    const Vec3 facing = knight.Owner().Forward();
    Battle().StartAttack(knight);
    // The target is fetched while the action runs; at its end the knight has none, as checked
    // below.
    Character& target = AsCharacter(*knight.FirstTarget());
    Until([&] { return target._hp < 100000; });
    // At the first frame with damage the knight must already stand at the marker beside the
    // target, so the hit cannot come before the dash is over.
    EXPECT_TRUE(IsAt(knight, target.Owner().Parent()->Find("AttackPosition")->Position()));
    EXPECT_TRUE(target.IsPlayAnimation("damage"));

    UntilState(State::kPlayBattle);
    EXPECT_TRUE(IsAt(knight, knight.DefaultPos));
    EXPECT_GT(glm::dot(knight.Owner().Forward(), facing), 0.999f);
    EXPECT_EQ(knight.FirstTarget(), nullptr);

    // Frames last 1/15 second, so a pause of one second ends after 15 or 16 of them, at 1.0 or
    // 1.067. Both lie within 0.06 of 1.05, while 14 or 17 frames do not.
    const double endTime = Time::Now();
    UntilState(State::kWaitAnimation);
    EXPECT_NEAR(Time::Now() - endTime, 1.05, 0.06);
}

TEST_F(ActionTest, AVolleyEndsWhenItsLastMissileLands) {
    // Slow missiles outlast the archer's clip. At 2.9 seconds she is idle again and nothing is hit
    // yet, so an action that ended with the clip would be caught.
    Edit<Skill>(Player(1)._skillList[0]->ID).MissileSpeed = 3.0f;
    Battle().StartSkill(Player(1), 0);
    RunFor(2.9f, frameSeconds);
    EXPECT_TRUE(Player(1).IsPlayAnimation("idle"));
    EXPECT_EQ(DamageToEnemies(), 0.0f);
    UntilState(State::kPlayBattle);
    EXPECT_EQ(Player(1)._attackCount, 3);
    EXPECT_TRUE(Player(1).IsAllRemoveMissile());
    // She turned towards her targets to shoot; at the end she must face the way her place in the
    // team does.
    EXPECT_GT(glm::dot(Player(1).Owner().Forward(), Player(1).Owner().Parent()->Forward()), 0.9999f);
}

TEST_F(ActionTest, BrokenContentNeverHangsTheBattle) {
    Character& archer = Player(1);
    Skill& shot = Edit<Skill>(archer._baseInfo->AttackSkillID);
    const auto emptyClip = [](Character& unit, const char* name) {
        // A clip of a tenth of a second with no events in it, so the hit cannot be set off by the
        // clip.
        unit.MeshObj->Get<ClipPlayer>()->AddClip(std::make_shared<Clip>(Clip{.name = name, .length = 0.1f}));
    };
    // The damage done to the content stays for the later rows. The archer's row without a skill
    // therefore comes last of hers, as she cannot hit after it; the knight and the witch are still
    // whole when their turn comes.
    const struct {
        Character& actor;
        std::function<void()> damage;
        size_t faults;
        bool hits;
    } cases[] = {
        {archer, [&] { shot.MissileSpeed = 0.0f; }, 0, true},
        {archer, [&] { shot.Missile = "Nothing"; }, 1, true},
        {archer, [&] { Edit<Hero>(kArcher).NormalAttackSkill = nullptr; }, 1, false},
        {Player(0), [&] { emptyClip(Player(0), "H01_attack1"); }, 1, true},
        {Player(2), [&] { Player(2).MeshObj->Get<ClipPlayer>()->Destroy(); }, 1, true},
    };
    for (const auto& test : cases) {
        // Names the row by its index, since the rows have no text of their own.
        SCOPED_TRACE(&test - cases);
        test.damage();
        const float before = DamageToEnemies();
        Battle().StartAttack(test.actor);
        // Three seconds instead of the usual twenty, so an action that hangs shows up soon.
        UntilState(State::kPlayBattle, 3.0f);
        EXPECT_EQ(DamageToEnemies() > before, test.hits);
        EXPECT_TRUE(IsAt(test.actor, test.actor.DefaultPos));
        // Faults are taken in each round, so that the number belongs to this row alone.
        EXPECT_EQ(TakeFaults().size(), test.faults);
    }
}

TEST_F(ActionTest, WhoeverIsLeftWithoutHpDiesWhenTheActionEnds) {
    Battle().StartAttack(Player(0));
    // Only the number changes here, while Kill also sets the state. The death must therefore come
    // from the battle's own check at the end of the knight's action.
    Player(2)._hp = 0;
    UntilState(State::kPlayBattle);
    EXPECT_TRUE(Player(2).IsPlayAnimation("die"));
    EXPECT_TRUE(Player(2).IsDead());
}

TEST_F(ActionTest, ThoseWhoCannotAttackLoseTheirTurnAndKeepNoTarget) {
    for (Fighter* fighter : Battle().Everyone()) {
        // Ten times the monsters' speed brings the three players' turns first. The dead knight and
        // the stunned archer start no action, so the first kWaitAnimation must belong to the
        // witch, whose blindness does not stop her from attacking.
        fighter->_attackSpeed = fighter->IsPlayer() ? 100 : 10;
        fighter->ResetAttackSpeed();
    }
    Player(0).AddBuff(Ailment(SkillSubType::eSkill_Death, 1));
    Player(1).AddBuff(Ailment(SkillSubType::eSkill_Stun, 5));
    Player(2).AddBuff(Ailment(SkillSubType::eSkill_Blindness, 2));
    UntilState(State::kWaitAnimation, 2.0f);
    EXPECT_TRUE(Player(0).IsDead());
    EXPECT_EQ(Player(0).FirstTarget(), nullptr);
    EXPECT_TRUE(Player(1).IsStun());
    EXPECT_TRUE(Player(2).IsInState(eAttack));
}

TEST_F(ActionTest, EnemiesUseASkillEveryTenSecondsAndNeverFromTheGrave) {
    std::vector<double> times;
    // The condition does work as well: it notes the time of a skill, plays that action to its end
    // and kills the caster, so each time comes from another monster. Frames spent in the inner
    // wait do not count towards the 80 seconds of the outer one.
    Until(
        [&] {
            for (Character& enemy : Characters(Battle().Side(false))) {
                if (enemy.IsInState(eSkill)) {
                    EXPECT_FALSE(enemy.IsDead());
                    times.push_back(Time::Now());
                    UntilState(State::kPlayBattle);
                    Kill(enemy);
                }
            }
            return times.size() == 3;
        },
        80.0f);
    // at() throws if the wait ran out with fewer than three times, where an index would read past
    // the end.
    EXPECT_GT(times.at(0), 10.0);
    // The 9.99 forgives rounding in the summed frame times. The upper bound leaves eight seconds
    // for the actions that may come between two skills.
    EXPECT_GE(times.at(2) - times.at(1), 9.99);
    EXPECT_LT(times.at(2) - times.at(1), 18.0);
}

TEST_F(ActionTest, WhenBothSidesHaveASkillReadyTheOneThatWentLastWaits) {
    for (const bool playerWentLast : {true, false}) {
        // This action settles which side went last before the loop is stopped.
        Battle().StartSkill(playerWentLast ? Player(0) : Enemy(0), 0);
        UntilState(State::kPlayBattle);
        HoldTheLoop();
        // Twelve seconds exceed the ten that a skill takes to get ready, so both sides have one
        // when the loop goes on.
        RunFor(12.0f, frameSeconds);
        Battle().ChangeBattleState(State::kPlayBattle);
        UntilState(State::kWaitAnimation);
        const auto isCasting = [](const Fighter* fighter) { return fighter->IsInState(eSkill); };
        // The other side has to cast: after a player's skill, Side(false) is searched, which is
        // the monsters.
        EXPECT_TRUE(std::ranges::any_of(Battle().Side(!playerWentLast), isCasting));
        UntilState(State::kPlayBattle);
    }
}

TEST_F(ActionTest, ALoopEffectLastsAsLongAsAnyBuffOfItsKind) {
    Character& unit = Player(0);
    // The bone may have children of its own, so the effects are counted on top of these.
    const size_t bare = unit.TopBone->Children().size();
    unit.AddBuff(Ailment(SkillSubType::eSkill_Stun, 1));
    unit.AddBuff(Ailment(SkillSubType::eSkill_Stun, 2));
    EXPECT_EQ(unit.TopBone->Children().size(), bare + 1);
    // Each call uses up a turn. The first ends the stun of one turn while that of two keeps the
    // shared effect; the second ends that one too, and the effect goes with it.
    unit.NextNormalAttackSpeed();
    EXPECT_EQ(unit.TopBone->Children().size(), bare + 1);
    unit.NextNormalAttackSpeed();
    EXPECT_EQ(unit.TopBone->Children().size(), bare);
}

TEST_F(ActionTest, MoveEventsGoWhereTheySayAndPlayTheNextClipThere) {
    HoldTheLoop();
    // Places are relative to the unit: the enemy's centre is Team_Right for a player and Team_Left
    // for a monster. A move takes 7 frames of 1/15 second, about 0.47, whatever the distance, and
    // a warp takes one, about 0.07.
    const struct {
        Character& unit;
        const char* event;
        const char* place;
        float seconds;
    } moves[] = {
        {Player(0), "Evt_MoveToEnemyCenter", "Team_Right", 0.47f},
        {Enemy(0), "Evt_WarpToEnemyCenter", "Team_Left", 0.07f},
        {Player(0), "Evt_WarpToBattleRoot", "Team_Root", 0.07f},
        {Enemy(0), "Evt_MoveToBattleRoot", "Team_Root", 0.47f},
        {Player(0), "Evt_MoveToPlayerTeamRoot", "Team_Left", 0.47f},
        {Enemy(0), "Evt_WarpToPlayerTeamRoot", "Team_Right", 0.07f},
    };
    for (const auto& move : moves) {
        const double start = Time::Now();
        // The next clip is named before the move starts, because the arrival is what plays it.
        Raise(move.unit, "NextAnimation", "stun");
        Raise(move.unit, move.event);
        Until([&] { return move.unit.IsPlayAnimation("stun"); });
        EXPECT_TRUE(IsAt(move.unit, PositionOf(move.place))) << move.event;
        EXPECT_NEAR(Time::Now() - start, move.seconds, 0.01) << move.event;
    }
}

TEST_F(ActionTest, AWarpLandsAtOnceAndWithoutAMarkerTheNextClipPlaysOnTheSpot) {
    HoldTheLoop();
    Object& marker = *Enemy(0).Owner().Parent()->Find("AttackPosition");
    // Copied now, since the marker is gone by the time the place is compared.
    const Vec3 place = marker.Position();
    for (Character* unit : {&Player(0), &Player(1)}) {
        unit->AddTarget(&Enemy(0));
        Raise(*unit, "NextAnimation", "stun");
        Raise(*unit, "WarpToTarget");
        Step();
        EXPECT_TRUE(unit->IsPlayAnimation("stun"));
        if (unit == &Player(0)) {
            // The first unit has warped by now, so only the second one meets the missing marker.
            // It must still play its clip, and stay where it is.
            marker.Destroy();
        }
    }
    EXPECT_TRUE(IsAt(Player(0), place));
    EXPECT_TRUE(IsAt(Player(1), Player(1).DefaultPos));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Now Found AttackPosition")));
}

TEST_F(ActionTest, EffectEventsPutTheirEffectWhereTheySay) {
    HoldTheLoop();
    const auto centreOf = [](bool isPlayer) { return Battle().Stage().PlaceOf(isPlayer)->Find("Center"); };
    const int hit = static_cast<int>(EffectID::kHit);
    const struct {
        Character& unit;
        const char* event;
        Argument argument;
        const Object* parent;
        // The number of children that the parent gains; rows that leave it out expect one.
        size_t added = 1;
    } cases[] = {
        {Player(0), "AddAttachEffect", hit, Player(0).HitBone},
        {Player(0), "AddAttachEffectOnTop", hit, Player(0).HitBone},
        {Player(0), "AddEffect", hit, Player(0).HitBone, 0},
        {Player(0), "AddEffectToEnemyPlace", "kH002_skill02", centreOf(false)},
        {Enemy(0), "AddEffectToEnemyPlace", "kH002_skill02", centreOf(true)},
        {Enemy(0), "AddEffectToOwnerTeamPlace", "kH002_skill02", centreOf(false)},
        {Enemy(0), "AddEffectToOwnerTeamPlace", "kNoSuchEffect", centreOf(false), 0},
        {Player(0), "AddEffectToTeamRoot", "kHit", Battle().Stage()._teamRoot},
        {Player(0), "AddEffectToTeamRoot", "", Battle().Stage()._teamRoot, 0},
    };
    for (const auto& test : cases) {
        // Effects of earlier rows may still hang on the same parent, so only the difference
        // counts.
        const size_t before = test.parent->Children().size();
        Raise(test.unit, test.event, test.argument);
        EXPECT_EQ(test.parent->Children().size() - before, test.added) << &test - cases;
    }
}

TEST_F(ActionTest, AMissileAimedAtAnObjectOfTheTargetsSideFliesThereAndHitsTheTarget) {
    HoldTheLoop();
    Character& archer = Player(1);
    archer.AddTarget(&Enemy(0));
    // The state makes this a real attack that can end, and stopping the clip keeps its own events
    // from shooting, so the arrow found below comes from the raised event.
    archer.ChangeState(eAttack);
    archer.StopAnimation();
    Raise(archer, "MissileTargetObject", "Center");
    const Object& arrow = *Object::FindActive("Arrow(Clone)");
    const Vec3 centre = Battle().Stage().PlaceOf(false)->Find("Center")->Position();
    // Checked before any frame passes, while the arrow still points along its first course: to the
    // centre of the place, and not to the target that it will hurt.
    EXPECT_GT(glm::dot(arrow.Forward(), glm::normalize(centre - arrow.Position())), 0.9999f);
    UntilState(State::kPlayBattle, 1.0f);
    EXPECT_LT(Enemy(0)._hp, 100000);
}

TEST_F(ActionTest, WhatAnActionStagesIsUndoneWhenItEnds) {
    Character& witch = Player(2);
    // One target on each side, so that both of the events that spare targets have somebody to
    // spare.
    witch.AddTarget(&Enemy(1));
    witch.AddTarget(&Player(1));
    // Each string builds on the one before. After the first event only the second monster is left
    // of its side; the second event then hides the knight but keeps the archer, a target, and the
    // witch herself. MyTeamHide spares the witch alone.
    const std::pair<const char*, std::string> events[] = {
        {"EnemyTeamHideWithOutTargets", "xxx.x..."},
        {"MyTeamHideWithOutTargets", ".xx.x..."},
        {"EnemyTeamShow", ".xxxxxxx"},
        {"MyTeamShow", "xxxxxxxx"},
        {"MyTeamHide", "..xxxxxx"},
        {"EnemyTeamHide", "..x....."},
    };
    for (const auto& [event, visibility] : events) {
        Raise(witch, event);
        EXPECT_EQ(Visibility(), visibility) << event;
    }
    Raise(witch, "HideBG");
    Raise(witch, "SetTimeScale", 0.5f);
    EXPECT_EQ(Object::FindActive("BG_Mesh"), nullptr);
    EXPECT_EQ(Time::Scale(), 0.5f);

    // One event has to undo all three kinds of change: the hidden units, the background and the
    // time scale.
    Raise(witch, "EndAnimationEvent");
    EXPECT_EQ(Visibility(), "xxxxxxxx");
    EXPECT_NE(Object::FindActive("BG_Mesh"), nullptr);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(ActionTest, TheCameraGlidesToWhatAnEventNamesAndIgnoresMalformedOnes) {
    HoldTheLoop();
    const Object& camera = *Object::FindActive("Position_Camera");
    // The second and third texts are malformed, so the camera must stay 4 from the knight, where
    // the first put it. The last lacks a number and must not leave the camera at L1_02: it ends 10
    // from Team_Root.
    const struct {
        const char* event;
        const char* text;
        const Object* target;
        float distance;
    } shots[] = {
        {"SetCameraTargetThis", "4,0.3", Player(0).CameraTargetBone, 4.0f},
        {"SetCameraTargetThis", "6,0.3,1", Player(0).CameraTargetBone, 4.0f},
        {"SetCameraTargetCenter", "far,0.3", Player(0).CameraTargetBone, 4.0f},
        {"SetCameraTargetEnemyPlaceObject", "R1_02,-7,0", Object::FindActive("R1_02"), 7.0f},
        {"SetCameraTargetOwnerTeamPlaceObject", "L1_02,5,0.5", Object::FindActive("L1_02"), 5.0f},
        {"SetCameraTargetOwnerTeamPlaceObject", "L1_02,5", Object::FindActive("Team_Root"), 10.0f},
    };
    for (const auto& shot : shots) {
        Raise(Player(0), shot.event, shot.text);
        // Longer than any glide in the table, so the camera is at rest when it is measured.
        RunFor(1.3f, frameSeconds);
        // The point that far ahead of the camera must be the target, which checks the place and
        // the direction together.
        EXPECT_LT(glm::distance(camera.Position() + camera.Forward() * shot.distance, shot.target->Position()), 0.001f)
            << shot.text;
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SetCameraTargetThis animation event error ObjectName[H01")));
}

TEST_F(ActionTest, AUnitsOwnCameraTakesOverForTheLengthOfItsClip) {
    HoldTheLoop();
    const Camera* battleCamera = Camera::Main();
    // The knight has no camera of that name to play, so the battle's camera must stay the main
    // one.
    Raise(Player(0), "PlayCharacterCameraAni", "Shot");
    Step(2);
    EXPECT_EQ(Camera::Main(), battleCamera);

    // A unit built by hand, with its camera under the animated rig and the rig under the mesh
    // object. All of it is in place before SetCardInfo sets the unit up.
    Character& unit = Object::Create("Enemy", Enemy(0).Owner().Parent()).Add<Character>();
    unit.MeshObj = &Object::Create("M01", &unit.Owner());
    Object& rig = Object::Create("CH_CameraAni", unit.MeshObj);
    // The event says "Shot" but this unit plays "Shot_R". At 0.4 seconds the half-second clip is
    // still running; at 0.6 it is over and the battle's camera is back.
    rig.Add<ClipPlayer>().AddClip(std::make_shared<Clip>(Clip{.name = "Shot_R", .length = 0.5f}));
    const Camera& ownCamera = Object::Create("CH_Camera", &rig).Add<Camera>();
    unit.SetCardInfo(Enemy(0)._baseInfo, true, Enemy(0)._info, std::nullopt);

    Raise(unit, "PlayCharacterCameraAni", "Shot");
    RunFor(0.4f);
    EXPECT_EQ(Camera::Main(), &ownCamera);
    RunFor(0.2f);
    EXPECT_EQ(Camera::Main(), battleCamera);
}

}  // namespace
}  // namespace ff
