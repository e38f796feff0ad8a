/*
 * Runs coroutines in steps, each up to its next wait. Start wraps a routine in a RunningRoutine
 * and runs its first step at once; ResumeDue later continues those whose moment has come. Nested
 * routines form a chain through caller, and innermost is the frame to resume next. Stopping only
 * sets a flag, and Sweep frees the frames later, so a routine can stop itself or others while it
 * runs.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/scene/Clocks.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace ff {
namespace {

bool IsDue(const RunningRoutine& routine, Scheduler::Moment moment, const Clocks& clocks) {
    if (routine.waitingFor == Wait::kFixedStep) {
        return moment == Scheduler::Moment::kFixedStep;
    }
    if (routine.waitingFor == Wait::kEndOfFrame) {
        return moment == Scheduler::Moment::kEndOfFrame;
    }
    const double now = routine.waitingFor == Wait::kGameSeconds ? clocks.now : clocks.realNow;
    // The frame test makes a wait of 0 seconds last: begun in frame 10, its wakeTime has already
    // come, yet it is due only from frame 11.
    return moment == Scheduler::Moment::kAfterUpdate && clocks.frame > routine.waitFrame &&
           now + kTimeSlackSeconds >= routine.wakeTime;
}

}  // namespace

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

// Does not run the nested routine, only makes it innermost. Control returns to the loop in Resume,
// which finds no wait set and resumes it from there.
void Routine::await_suspend(Frame caller) {
    promise_type& promise = _frame.promise();
    promise.caller = caller;
    promise.running = caller.promise().running;
    promise.running->innermost = _frame;
}

// Runs in the caller once the nested routine has ended, so an exception passes up the chain one
// routine at a time.
void Routine::await_resume() const {
    if (_frame.promise().error) {
        std::rethrow_exception(_frame.promise().error);
    }
}

void Wait::await_suspend(Routine::Frame frame) const {
    RunningRoutine& running = *frame.promise().running;
    running.waitingFor = kind;
    running.waitFrame = Time::FrameCount();
    running.wakeTime = (kind == kGameSeconds ? Time::Now() : Time::RealNow()) + seconds;
}

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto running = _running.lock()) {
        running->stopped = true;
    }
}

// innermost has to read the member, as the move has emptied the parameter of the same name. It
// also relies on routine being declared before innermost. The frame keeps a pointer to this
// object, which therefore must not change its address.
RunningRoutine::RunningRoutine(const Component& owner, std::string_view name, Routine routine)
    : owner(&owner), name(name), routine(std::move(routine)), innermost(this->routine._frame) {
    innermost.promise().running = this;
}

void RunningRoutine::Resume() {
    waitingFor.reset();
    // Entering and leaving nested routines comes back to this loop, so the stack stays flat.
    while (!waitingFor && !stopped) {
        // A copy, because entering a nested routine changes innermost during resume. If A awaits B
        // and B waits, the loop resumes A, then B, and ends; the next Resume starts at B and goes
        // back to A when B is done.
        const Routine::Frame frame = innermost;
        frame.resume();
        if (!frame.done()) {
            continue;
        }
        innermost = frame.promise().caller;
        if (!innermost) {
            stopped = true;
            Guarded(name.empty() ? std::string_view("a routine") : name, [this] { routine.await_resume(); });
        }
    }
}

RoutineHandle Scheduler::Start(const Component& owner, std::string_view name, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, name, std::move(routine));
    // Listed before its first step, so that Stop and IsRunning already find it while that step
    // runs.
    _routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& routine : _routines) {
        if (routine->owner == &owner && (!name || routine->name == *name)) {
            routine->stopped = true;
        }
    }
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(_routines, [&](const auto& routine) {
        return routine->owner == &owner && routine->name == name && !routine->stopped;
    });
}

void Scheduler::ResumeDue(Moment moment) {
    World& world = World::Current();
    // Routines started during this pass have had their first step and wait for the next pass.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        // A step may start routines and make the list reallocate. The reference stays good because
        // it is to the shared object, not to the list's element.
        RunningRoutine& routine = *_routines[i];
        if (!routine.stopped && IsDue(routine, moment, world.GetClocks())) {
            world.RunPendingStarts();
            routine.Resume();
        }
    }
}

void Scheduler::Sweep() {
    // A routine's locals may start or stop others as they are destroyed, so they go only once the list is whole again.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : _routines) {
        if (routine->stopped) {
            ended.push_back(std::move(routine));
        }
    }
    // Moved-out entries are null by now. Erasing them keeps the rest in order, oldest first.
    std::erase(_routines, nullptr);
}

}  // namespace ff
