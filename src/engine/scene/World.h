// Everything that lives: the object tree, the services, the clocks and the routines. One world exists at a time, and
// the engine's free functions work on it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Clocks.h"
#include "engine/scene/Object.h"
#include "engine/scene/Services.h"

namespace ff {

class Scheduler;

struct WorldOptions {
    // Of Service<Random>().
    uint64_t seed = 1;
    // Unix seconds at which the calendar starts; it then follows the world's real time, in UTC. Without it the
    // calendar is the system's, in the local time zone.
    std::optional<int64_t> calendarStart;
};

// The moments of a frame at which the engine's systems do their work.
enum class Phase {
    kBegin,    // First of all: finished input and output is delivered.
    kInput,    // After the fixed steps, before the updates.
    kAnimate,  // After the updates and waking routines, before the late updates.
    kEnd,      // After the end-of-frame routines.
};

class World {
public:
    explicit World(const WorldOptions& options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // Runs one frame. Drawing is up to the caller, afterwards.
    void Step(float realSeconds);
    Signal<>& On(Phase phase) { return _phases[static_cast<int>(phase)]; }

    // Starts the components that have been shown for the first time. The world does this before every update;
    // whoever delivers an outside event, such as a message, does it first as well.
    void RunPendingStarts();

    // The unnamed object whose children are the top of the tree.
    Object& Root() { return *_root; }
    void DestroySceneObjects();
    // Also those kept across scenes.
    void DestroyAllObjects();

    Clocks& GetClocks() { return _clocks; }
    Scheduler& GetScheduler() { return *_scheduler; }

private:
    friend class Component;
    friend class Object;
    friend void* detail::ServiceIn(size_t);
    friend void detail::PutService(size_t, std::shared_ptr<void>);

    struct Doomed {
        Handle<Object> object;
        double time;
    };

    void Enlist(Component& component);
    void RunTick(Component::Tick tick, void (Component::*handler)());
    void RunPhase(Phase phase);
    void DestroyLater(Object& object, float gameSeconds);
    void DestroyDue();
    void FreeEnded();

    Clocks _clocks;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<Object> _root;
    Signal<> _phases[4];

    std::vector<std::shared_ptr<void>> _services;
    std::vector<size_t> _serviceOrder;

    std::vector<Handle<Component>> _ticking[Component::kTickCount];
    std::vector<Handle<Component>> _unstarted;
    size_t _nextToStart = 0;

    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _endedObjects;
    std::vector<std::unique_ptr<Component>> _endedComponents;
};

}  // namespace ff
