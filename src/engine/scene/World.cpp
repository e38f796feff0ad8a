/*
 * Drives the one living world: Step advances the clocks, then emits the phase signals, calls
 * component handlers and wakes routines in a fixed order. Lists hold handles that read as null
 * once their target is gone, so they are walked by index and pruned after the walk. Ended objects
 * and components wait in lists of their own until FreeEnded. Services sit in numbered slots, with
 * a second list recording the order in which they were provided.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/Random.h"
#include "engine/scene/Scheduler.h"

namespace ff {
namespace {

World* currentWorld = nullptr;

}  // namespace

namespace detail {

// The count is never reset, so a slot number stays valid from one world to the next.
size_t NewServiceSlot() {
    static size_t count = 0;
    return count++;
}

void* ServiceIn(size_t slot) {
    return currentWorld && slot < currentWorld->_services.size() ? currentWorld->_services[slot].get() : nullptr;
}

void PutService(size_t slot, std::shared_ptr<void> service) {
    World& world = World::Current();
    world._services.resize(std::max(world._services.size(), slot + 1));
    // Erasing first keeps a slot in the order at most once, and a service provided again counts as
    // the newest. Putting null only removes.
    std::erase(world._serviceOrder, slot);
    if (service) {
        world._serviceOrder.push_back(slot);
    }
    // The replaced one ends when this function returns, with the lists in order again.
    world._services[slot].swap(service);
}

void ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(std::string("no service was provided for ") + type.name());
}

}  // namespace detail

World::World(const WorldOptions& options) : _scheduler(std::make_unique<Scheduler>()), _root(new Object("")) {
    if (currentWorld) {
        throw std::logic_error("there is a world already");
    }
    // Set before the first service is provided, because PutService finds the world through
    // Current().
    currentWorld = this;
    _clocks.calendarStart = options.calendarStart;
    ProvideService(std::make_shared<Random>(options.seed));
}

World::~World() {
    DestroyAllObjects();
    FreeEnded();
    // Newest first, so a service that is ending can still reach those provided before it.
    // PutService needs currentWorld, which is therefore cleared last.
    while (!_serviceOrder.empty()) {
        detail::PutService(_serviceOrder.back(), nullptr);
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) {
        throw std::logic_error("there is no world");
    }
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::Step(float realSeconds) {
    _clocks.Advance(realSeconds);
    RunPhase(Phase::kBegin);
    while (_clocks.TakeFixedStep()) {
        RunTick(Component::kFixedUpdate, &Component::FixedUpdate);
        _scheduler->ResumeDue(Scheduler::Moment::kFixedStep);
    }
    RunPhase(Phase::kInput);
    RunTick(Component::kUpdate, &Component::Update);
    _scheduler->ResumeDue(Scheduler::Moment::kAfterUpdate);
    // Comes before the late updates, so an object whose time is up is destroyed before they run.
    DestroyDue();
    RunPhase(Phase::kAnimate);
    RunTick(Component::kLateUpdate, &Component::LateUpdate);
    _scheduler->ResumeDue(Scheduler::Moment::kEndOfFrame);
    RunPhase(Phase::kEnd);
    RunPendingStarts();
    FreeEnded();
}

void World::RunPhase(Phase phase) {
    RunPendingStarts();
    On(phase).Emit();
}

void World::Enlist(Component& component) {
    if (component._stage == Component::Stage::kCreated) {
        _unstarted.emplace_back(&component);
    }
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        // The exchange sets the flag and tells whether it was set already, so enlisting twice
        // lists a component once per tick.
        if (!component._ignores[tick] && !std::exchange(component._listed[tick], true)) {
            _ticking[tick].emplace_back(&component);
        }
    }
}

void World::RunPendingStarts() {
    // The cursor is a member because a start handler may get here again.
    while (_nextToStart < _unstarted.size()) {
        // The cursor moves on before Start runs, so a nested call continues with the next
        // component. That call empties the list and resets the cursor, which also ends the outer
        // loop.
        if (Component* component = _unstarted[_nextToStart++]) {
            component->Start();
        }
    }
    _unstarted.clear();
    _nextToStart = 0;
}

void World::RunTick(Component::Tick tick, void (Component::*handler)()) {
    std::vector<Handle<Component>>& list = _ticking[tick];
    // Those that join during the pass wait for the next, so a handler that keeps making objects cannot hang it.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // Repeated before every handler, so what one handler creates has started by the time the
        // next one runs.
        RunPendingStarts();
        Component* component = list[i];
        if (component && component->_running) {
            component->RunHandler(handler);
        }
    }
    // Clearing the flag of a component that leaves the list is what lets Enlist add it again
    // later.
    std::erase_if(list, [tick](const Handle<Component>& component) {
        if (!component) {
            return true;
        }
        component->_listed[tick] = component->_running && !component->_ignores[tick];
        return !component->_listed[tick];
    });
}

void World::DestroySceneObjects() {
    const auto& objects = _root->_children;
    const auto next = [&objects] { return std::ranges::find(objects, false, &Object::_kept); };
    // Searches from the beginning each time, since Destroy changes the list being searched. The
    // loop relies on Destroy taking the object out of the root's children.
    for (auto object = next(); object != objects.end(); object = next()) {
        (*object)->Destroy();
    }
}

void World::DestroyAllObjects() {
    _root->DestroyChildren();
}

void World::DestroyLater(Object& object, float gameSeconds) {
    _doomed.push_back({&object, _clocks.now + gameSeconds});
}

void World::DestroyDue() {
    // Walks by index because Destroy may lead to further DestroyLater calls, which can move the
    // list's storage.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].object && _doomed[i].time <= _clocks.now + kTimeSlackSeconds) {
            _doomed[i].object->Destroy();
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void World::FreeEnded() {
    _scheduler->Sweep();
    // A destructor may destroy more.
    while (!_endedObjects.empty() || !_endedComponents.empty()) {
        // Moving the lists out lets destructors add to fresh ones, which the next round empties.
        // Components, being declared last, are freed before the objects.
        const auto objects = std::exchange(_endedObjects, {});
        const auto components = std::exchange(_endedComponents, {});
    }
}

}  // namespace ff
