/*
 * Checks tweens, springs and scenery motions by stepping the world through exact times and
 * comparing where the object ends up. Its parent exists so that world and local targets can differ
 * and so that the object can be hidden from above. Many tests double the time scale to tell
 * motions that follow game time from those that do not.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/Motions.h"
#include "engine/anim/Spring.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Time.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

class TweenTest : public WorldTest {
protected:
    float X() const { return object.LocalPosition().x; }

    Object& parent = Object::Create("Parent");
    Object& object = Object::Create("Object", &parent);
};

TEST_F(TweenTest, AttributesShapeTheMotion) {
    struct Case {
        const char* name;
        const char* value;
        float seconds;
        float x;
    };
    Time::SetScale(2.0f);
    for (const Case& test : std::initializer_list<Case>{
             {"ease", "linear", 0.25f, 2.0f},
             {"ease", "in", 0.5f, 2.0f},
             {"ease", "out", 0.5f, 6.0f},
             {"ease", "inOut", 0.25f, 1.25f},
             {"ease", "back", 0.75f, 8.5125f},
             {"ease", "bounce", 1.0f, 8.0f},
             {"delay", "0.5", 0.25f, 0.0f},
             {"delay", "0.5", 0.75f, 2.0f},
             {"repeat", "once", 1.25f, 8.0f},
             {"repeat", "loop", 1.25f, 2.0f},
             {"repeat", "pingPong", 1.25f, 6.0f},
             {"gameTime", "true", 0.25f, 4.0f},
         }) {
        // Each tween starts from 0, wherever the last one left the object. With 8 as the target,
        // "in" at half time gives 8 * 0.25 = 2, "inOut" at a quarter gives 8 * 0.15625 = 1.25, and
        // "pingPong" at 1.25 s is on its way back at 6. Only "gameTime" feels the doubled scale.
        Tween& tween = object.Add<PositionTween>({{"to", "8 0 0"}, {test.name, test.value}});
        RunFor(test.seconds, 0.25f);
        EXPECT_NEAR(X(), test.x, 1e-4f) << test.name << "=" << test.value;
        tween.Destroy();
    }
}

TEST_F(TweenTest, FinishesOnceOnTimeAndCanRunBack) {
    parent.SetLocalPosition({100, 0, 0});
    // With the parent at 100, the world target 107 is 7 in local terms, which is what X reads.
    Tween& tween = PositionTween::BeginInWorld(object, 1.0f, {107, 0, 0});
    int finishes = 0;
    tween.finished.Connect(object, [&] { ++finishes; });
    Step(59);
    EXPECT_TRUE(tween.IsPlaying());
    Step();
    EXPECT_FALSE(tween.IsEnabled());
    // Extra frames after the end must neither move the object nor signal again.
    Step(5);
    EXPECT_EQ(X(), 7.0f);
    EXPECT_EQ(finishes, 1);

    tween.PlayReverse();
    Step(60);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenTest, BeginReusesTheTweenAndKeepsItsClock) {
    const Model& model = object.Add<Model>({{"tint", "#ff0000"}});
    Tween& first = object.Add<AlphaTween>({{"gameTime", "true"}, {"repeat", "loop"}});
    Time::SetScale(2.0f);
    // Begin takes over the tween already there and its game clock, so 0.25 s counts as 0.5. The
    // loop is not kept: after another 0.25 s the tween has ended.
    EXPECT_EQ(&AlphaTween::Begin(object, 1.0f, 0.0f), &first);
    world.Step(0.25f);
    EXPECT_EQ(model.GetColor(), (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    world.Step(0.25f);
    EXPECT_FALSE(first.IsPlaying());

    // A tween of no duration applies its target at once and never plays.
    EXPECT_FALSE(ScaleTween::Begin(object, 0.0f, Vec3(3.0f)).IsPlaying());
    EXPECT_EQ(object.LocalScale(), Vec3(3.0f));
}

TEST_F(TweenTest, AReplayingTweenStartsOverWhenShown) {
    const Tween& tween = object.Add<PositionTween>({{"to", "8 0 0"}, {"replay", "true"}});
    RunFor(1.5f);
    EXPECT_FALSE(tween.IsPlaying());
    // Hiding the parent is enough to restart the object's tween.
    parent.SetActive(false);
    parent.SetActive(true);
    world.Step(0.25f);
    EXPECT_EQ(X(), 2.0f);
}

TEST_F(TweenTest, ASpringsTimeDependsOnStrengthAndSpaceButNotOnDistance) {
    struct Case {
        bool inWorld;
        float distance;
        float strength;
        float scale;
        int frames;
    };
    // A frame counts as 10 ms. 0.995^460 is the first to fall below a tenth, and 0.99^580 below the root of 1e-5.
    for (const Case& test : std::initializer_list<Case>{
             {true, 20.0f, 5.0f, 1.0f, 46},
             {true, 2.0f, 5.0f, 1.0f, 46},
             {true, 2.0f, 5.0f, 2.0f, 23},
             {true, 20.0f, 1000.0f, 1.0f, 1},
             {true, 0.0f, 5.0f, 1.0f, 1},
             {false, 50.0f, 10.0f, 1.0f, 58},
         }) {
        Time::SetScale(test.scale);
        object.SetLocalPosition(Vec3(0.0f));
        // Strength 5 leaves 0.995 of the distance per millisecond and strength 10 leaves 0.99. At
        // 10 ms a frame, 460 ms take 46 frames, or 23 at double scale; strength 1000 leaves
        // nothing after the first.
        const Spring& spring =
            (test.inWorld ? Spring::BeginInWorld : Spring::Begin)(object, {test.distance, 0, 0}, test.strength);
        int frames = 0;
        for (; spring.IsMoving() && frames < 100; ++frames) {
            world.Step(0.0102f);
        }
        EXPECT_EQ(frames, test.frames) << test.distance << " at " << test.strength;
        // Exact equality: the spring sets the target itself at the end and does not stop just
        // short of it.
        EXPECT_EQ(X(), test.distance);
    }
}

TEST_F(TweenTest, SceneryMotionsFollowGameTime) {
    // A handle, because the object is destroyed during the test and a reference could not tell.
    const Handle<Object> handle = &object;
    object.SetLocalPosition({5, 0, 0});
    object.Add<Bob>({{"sway", "2 0 0"}, {"period", "4"}});
    object.Add<Spin>();
    object.Add<Lifetime>({{"seconds", "2"}});
    Time::SetScale(2.0f);
    // 0.5 s at double scale is 1 s, a quarter of the period, so the sway is at its peak: 5 + 2 =
    // 7. After 0.6 s more, 2.2 s have passed and the lifetime of 2 s is over.
    RunFor(0.5f);
    EXPECT_NEAR(X(), 7.0f, 1e-3f);
    EXPECT_NEAR(object.Forward().x, 1.0f, 1e-3f);
    RunFor(0.6f);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace ff
