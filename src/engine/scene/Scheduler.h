// Keeps the started routines and resumes them when their wait is over, oldest first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace ff {

class Component;

struct RunningRoutine {
    RunningRoutine(const Component& owner, std::string_view name, Routine routine);

    // Runs up to the next wait.
    void Resume();

    const Component* owner;  // Only compared: the routine is stopped before its owner goes.
    std::string name;
    Routine routine;
    Routine::Frame innermost;
    bool stopped = false;

    std::optional<Wait::Kind> waitingFor;
    int64_t waitFrame = 0;
    double wakeTime = 0.0;
};

class Scheduler {
public:
    enum class Moment { kFixedStep, kAfterUpdate, kEndOfFrame };

    RoutineHandle Start(const Component& owner, std::string_view name, Routine routine);
    // Without a name, all of the owner's.
    void Stop(const Component& owner, std::optional<std::string_view> name);
    bool IsRunning(const Component& owner, std::string_view name) const;

    void ResumeDue(Moment moment);
    // Frees the routines that have ended. None may be running.
    void Sweep();

private:
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace ff
