/*
 * Drives a component's coroutines through the world's frames and counts how far each one gets.
 * StartRoutine runs a routine at once up to its first wait, and Step or RunFor then brings the
 * later resumptions. The loops add to the runner's count before they wait, so a count of 1 means
 * started and not yet resumed. Routines are ended here by name, by handle, through their owner or
 * from inside themselves.
 */
#include <stdexcept>

#include "engine/scene/Time.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Runner : public Component {
public:
    Routine Count(Wait wait) {
        for (;;) {
            ++count;
            co_await wait;
        }
    }

    Routine CountAndThen(std::function<void()> action) {
        for (;;) {
            ++count;
            co_await NextFrame();
            action();
        }
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine Nest(int depth) {
        if (depth > 0) {
            co_await Nest(depth - 1);
        } else {
            co_await NextFrame();
        }
        ++count;
    }

    Routine CountAfterFailing() {
        co_await Fail();
        ++count;
    }

    int count = 0;
};

class Routines : public WorldTest {
protected:
    static Runner& NewRunner() { return Object::Create("runner").Add<Runner>(); }

    Runner& runner = NewRunner();
};

TEST_F(Routines, EachWaitFollowsItsOwnClock) {
    // One count comes from the start and the rest from resumptions: at scale 3 a second holds 3
    // game seconds, so 3 / 0.25 + 1 = 13. Scale 0 halts game time and fixed steps, but neither
    // frames nor real time.
    const struct {
        Wait wait;
        float scale;
        int countAfterOneSecond;
    } cases[] = {
        {GameSeconds(0.25f), 1.0f, 5}, {GameSeconds(0.25f), 3.0f, 13}, {GameSeconds(0.25f), 0.0f, 1},
        {RealSeconds(0.25f), 0.0f, 5}, {NextFrame(), 0.0f, 61},        {NextFixedStep(), 2.0f, 101},
        {NextFixedStep(), 0.0f, 1},    {EndOfFrame(), 0.0f, 61},
    };
    for (const auto& test : cases) {
        Runner& counter = NewRunner();
        Time::SetScale(test.scale);
        counter.StartRoutine(counter.Count(test.wait));
        EXPECT_EQ(counter.count, 1);
        RunFor(1.0f);
        EXPECT_EQ(counter.count, test.countAfterOneSecond) << test.wait.kind << " at " << test.scale;
    }
}

TEST_F(Routines, StartedInAFrameOnlyTheEndOfFrameComesInThatFrame) {
    Runner& late = NewRunner();
    Connections connections;
    world.On(Phase::kInput).Connect(connections, [&] {
        // A wait of zero game seconds still lets this frame go by, whereas the frame's end is yet
        // to come when input is handled.
        runner.StartRoutine(runner.Count(GameSeconds(0.0f)));
        late.StartRoutine(late.Count(EndOfFrame()));
    });
    Step();
    EXPECT_EQ(runner.count, 1);
    EXPECT_EQ(late.count, 2);
}

TEST_F(Routines, StopByNameEndsAllOfThatNameAndNoOthers) {
    runner.StartRoutine("twice", runner.Count(NextFrame()));
    runner.StartRoutine("twice", runner.Count(NextFrame()));
    const RoutineHandle other = runner.StartRoutine("other", runner.Count(NextFrame()));
    // All three have counted once by now, and only the other one counts again, which makes 4.
    runner.StopRoutine("twice");
    Step();
    EXPECT_EQ(runner.count, 4);
    other.Stop();
    Step();
    EXPECT_EQ(runner.count, 4);
    EXPECT_FALSE(other.IsRunning() || runner.IsRoutineRunning("twice"));
}

TEST_F(Routines, EndedFromInsideTheyRunToTheirNextWaitAndNoFurther) {
    const std::function<void(Runner&)> endings[] = {
        [](Runner& self) { self.StopAllRoutines(); },
        [](Runner& self) { self.Owner().Destroy(); },
        [](Runner& self) {
            // Showing the owner again within the same call does not revive what hiding it ended.
            self.Owner().SetActive(false);
            self.Owner().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Runner& self = NewRunner();
        int calls = 0;
        self.StartRoutine(self.CountAndThen([&] {
            ++calls;
            end(self);
        }));
        Step(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Routines, NoneStartsOnAHiddenOwner) {
    runner.Owner().SetActive(false);
    // The routine is not even run to its first wait, hence the count of 0.
    EXPECT_FALSE(runner.StartRoutine(runner.Count(NextFrame())).IsRunning());
    EXPECT_EQ(runner.count, 0);
}

TEST_F(Routines, NestedOnesReturnInTheSameFrameAndPassErrorsUp) {
    runner.StartRoutine(runner.Nest(2));
    runner.StartRoutine("outer", runner.CountAfterFailing());
    Step();
    // Nest(2) counts at depths 0, 1 and 2 as it unwinds after its single wait. The failing routine
    // never reaches its own count.
    EXPECT_EQ(runner.count, 3);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("outer: broken")));
}

}  // namespace
}  // namespace ff
