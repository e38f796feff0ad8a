/*
 * Checks the order in which components are created, enabled, started, updated and destroyed, and
 * that this order survives handlers which hide or destroy things midway. Probes write a line to a
 * shared diary for each event, and a test may attach a reaction to such a line to act at just that
 * moment. Taking the diary's lines between steps splits the story into parts. Later tests cover
 * copies, time and signals.
 */
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LifeCycle : public WorldTest {
protected:
    // "a" with the child "b".
    static Handle<Object> BuildPair() {
        // The child is added inside the callback, so the pair is complete before either half is
        // enabled.
        return Object::Build("a", nullptr, [](Object& a) {
            a.Add<Probe>();
            Object::Create("b", &a).Add<Probe>();
        });
    }

    Diary& diary = Service<Diary>();
};

TEST_F(LifeCycle, AllAreCreatedThenEnabledAndStartBeforeTheirFirstUpdate) {
    BuildPair();
    EXPECT_THAT(diary.Take(), ElementsAre("a created", "b created", "a enabled", "b enabled"));
    // A scale of zero stops game time, but the updates must still come.
    Time::SetScale(0.0f);
    Step(2);
    EXPECT_THAT(diary.Take(), ElementsAre("a started", "b started", "a update", "b update", "a update", "b update"));
}

TEST_F(LifeCycle, HidingWhenCreatedPutsOffEverythingButTheChildsCreation) {
    diary.reactions["a created"] = [](Component& a) { a.Owner().SetActive(false); };
    const Handle<Object> a = BuildPair();
    Step();
    EXPECT_THAT(diary.Take(), ElementsAre("a created", "b created"));
    EXPECT_TRUE(a->Find("b")->IsActiveSelf());
    EXPECT_FALSE(Object::FindActive("b"));

    a->SetActive(true);
    EXPECT_THAT(diary.Take(), ElementsAre("a enabled", "b enabled"));
    // Runs the starts without an update, so that hiding and showing again can prove that a start
    // is not repeated.
    world.RunPendingStarts();
    a->SetActive(false);
    a->SetActive(true);
    Step();
    EXPECT_THAT(diary.Take(), ElementsAre("a started", "b started", "a disabled", "b disabled", "a enabled",
                                          "b enabled", "a update", "b update"));
}

TEST_F(LifeCycle, AHandlerMayDestroyItsOwnObjectAndGoOn) {
    const Handle<Object> a = BuildPair();
    const Handle<Probe> child = a->Find("b")->Get<Probe>();
    diary.reactions["a update"] = [&](Component& self) {
        world.DestroyAllObjects();
        // The handles turn false at once, yet the component that is running must stay usable until
        // its handler returns.
        EXPECT_FALSE(a || child || Object::FindActive("a"));
        EXPECT_EQ(self.Owner().Name(), "a");
    };
    world.RunPendingStarts();
    diary.Take();
    Step(2);
    EXPECT_THAT(diary.Take(), ElementsAre("a update", "a disabled", "a destroyed", "b disabled", "b destroyed"));
}

TEST_F(LifeCycle, AnErrorEndsOnlyThatHandler) {
    // Using an empty handle raises a fault, which ends this handler and must leave the child's
    // update alone.
    diary.reactions["a update"] = [](Component&) { Handle<Object>()->SetActive(true); };
    BuildPair();
    Step();
    EXPECT_EQ(diary.lines.back(), "b update");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("absent or destroyed")));
}

TEST_F(LifeCycle, DelayedDestructionCountsGameTimeEvenWhenHidden) {
    const Handle<Object> a = BuildPair();
    a->SetActive(false);
    a->DestroyAfter(1.0f);
    Time::SetScale(0.5f);
    // At half speed 120 steps make one second of game time, so each step is a sixtieth of a second
    // and the 119th must come too early.
    Step(119);
    EXPECT_TRUE(a);
    Step();
    EXPECT_FALSE(a);
}

TEST_F(LifeCycle, ReparentingFollowsTheNewParentsVisibilityAndCanKeepThePlace) {
    Object& a = *BuildPair();
    Object& hidden = Object::Create("hidden");
    hidden.SetActive(false);
    hidden.SetLocalScale(Vec3(2.0f));
    hidden.SetLocalEuler({0, 90, 0});
    a.SetLocalPosition({4, 0, 0});
    diary.Take();

    a.SetParent(&hidden, Object::Keep::kWorldTransform);
    EXPECT_THAT(diary.Take(), ElementsAre("a disabled", "b disabled"));
    // The parent's turn takes its +Z to world +X and its scale doubles lengths, so a local z of 2
    // keeps the object at x = 4.
    EXPECT_LT(glm::distance(a.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    hidden.SetLocalPosition({0, 1, 0});
    EXPECT_LT(glm::distance(a.Find("b")->Position(), Vec3(4, 1, 0)), 1e-5f);

    // This would hang the parent below its own grandchild, a loop that has to be refused.
    hidden.SetParent(a.Find("b"));
    EXPECT_EQ(hidden.Parent(), nullptr);
}

class Counter : public Screen<Counter> {
public:
    CALLBACK(Add, int amount);
    FIELD(Object, _inside);
    PROPERTY(int, _total, 0);
};

void Counter::Add(int amount) {
    _total += amount;
    if (_total < 0) {
        Destroy();
    }
}

TEST_F(LifeCycle, ACallbackThatRemovesItsComponentDoesNotCheatTheNextOne) {
    Object& object = Object::Create("_inside");
    const Handle<Counter> first = &object.Add<Counter>();
    const Counter& second = object.Add<Counter>({{"total", "5"}});
    // The first counter drops to -1 and destroys itself during the call. The second must still get
    // its turn: 5 - 1 = 4.
    object.Invoke("Add", -1);
    EXPECT_FALSE(first);
    EXPECT_EQ(second._total, 4);
}

TEST_F(LifeCycle, AfterAStallOnlyRealTimeHasPassedInFull) {
    world.Step(600.0f);
    EXPECT_EQ(Time::RealNow(), 600.0);
    // Game time takes in only a small part of the stall, so nothing that moves with it can leap
    // ten minutes ahead.
    EXPECT_LT(Time::Now(), 0.5);
    EXPECT_LT(Time::RealDelta(), 0.5f);
}

TEST_F(LifeCycle, ACopyKeepsItsStateAndPointsIntoItself) {
    Object& original = Object::Create("counter");
    Object::Create("_inside", &original);
    original.Add<Counter>({{"total", "5"}}).Hide();
    EXPECT_TRUE(original.Invoke("Add", 2));
    EXPECT_FALSE(original.Invoke("Unknown"));

    // The copy is placed inside the tree being copied, and must not end up containing itself.
    const Handle<Object> copy = original.Copy(original.Find("_inside"));
    EXPECT_EQ(copy->Name(), "counter(Clone)");
    const Counter& copied = *copy->Get<Counter>();
    EXPECT_EQ(copied._total, 7);
    EXPECT_EQ(copied._inside->Parent(), copy);
    EXPECT_THAT(copied._inside->Children(), IsEmpty());
    // Making a copy must not take the instance over from the original.
    EXPECT_EQ(Counter::Instance, original.Get<Counter>());

    original.Destroy();
    EXPECT_FALSE(Counter::Instance);
    EXPECT_FALSE(original.Invoke("Add", 2));
}

TEST(Signal, ListenersEndWithTheirOwnerEvenDuringAnEmission) {
    Signal<int> signal;
    std::vector<int> heard;
    Connections first;
    auto second = std::make_unique<Connections>();
    signal.Connect(first, [&](int value) {
        heard.push_back(value);
        // Ends the second listener before its turn in this same emission, so 10 must never be
        // heard.
        second.reset();
        signal.Disconnect(first);
        // The running listener has just been disconnected but still uses its captures here, so the
        // signal has to keep it alive until it returns. The new one must wait for the next
        // emission, or 100 would be heard.
        signal.Connect(first, [&](int later) { heard.push_back(later * 100); });
    });
    signal.Connect(*second, [&](int value) { heard.push_back(value * 10); });
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_THAT(heard, ElementsAre(1, 200));
}

}  // namespace
}  // namespace ff
