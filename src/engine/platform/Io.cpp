/*
 * Advances the living tasks and then makes the posted calls when a frame begins; Settle advances
 * the tasks alone, so posted calls still wait for the frame.
 */
#include "engine/platform/Io.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/scene/World.h"

namespace ff {

// Sharing the list lets a task that outlives the Io still take itself off it.
IoTask::IoTask() : _tasks(Service<Io>()._tasks) {
    _tasks->push_back(this);
}

IoTask::~IoTask() {
    std::erase(*_tasks, this);
}

Io::Io() {
    World::Current().On(Phase::kBegin).Connect(*this, &Io::Poll);
}

void Io::PollTasks() {
    for (IoTask* task : *_tasks) {
        task->Poll();
    }
}

void Io::Poll() {
    PollTasks();
    // The list is emptied before the calls run, so a call that posts again is heard in the next
    // frame.
    for (const std::function<void()>& call : std::exchange(_posted, {})) {
        Guarded("a posted call", call);
    }
}

void Io::Post(std::function<void()> call) {
    _posted.push_back(std::move(call));
}

bool Io::IsBusy() const {
    return std::ranges::any_of(*_tasks, &IoTask::IsBusy);
}

bool Io::Settle(std::chrono::milliseconds patience) {
    constexpr std::chrono::microseconds kPause(100);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (PollTasks(); IsBusy(); PollTasks()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPause);
    }
    return true;
}

}  // namespace ff
