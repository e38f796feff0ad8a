/*
 * Runs a component's life as a small state machine and keeps the table of component types by name.
 * Object calls LinkMembers, Create and RefreshRunning when a subtree comes to life, and End when
 * it goes. `_stage` only moves forward, and RefreshRunning alone changes `_running`. Handlers may
 * call back into this code, so `_stage` and `_running` are changed before the handler they lead
 * to.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/base/Guard.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Members.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace ff {
namespace {

std::map<std::string, ComponentFactory, std::less<>>& ComponentTypes() {
    // Made on first use, because REGISTER_COMPONENT fills it from static initialisers, whose order
    // across .cpp files is not fixed.
    static std::map<std::string, ComponentFactory, std::less<>> types;
    return types;
}

Scheduler& Routines() {
    return World::Current().GetScheduler();
}

}  // namespace

ComponentFactory FindComponentType(std::string_view name) {
    const auto type = ComponentTypes().find(name);
    return type == ComponentTypes().end() ? nullptr : type->second;
}

bool RegisterComponentType(std::string_view name, ComponentFactory factory) {
    return ComponentTypes().emplace(name, factory).second;
}

std::vector<ComponentType> ListComponentTypes() {
    std::vector<ComponentType> types;
    for (const auto& [name, factory] : ComponentTypes()) {
        types.push_back({name, factory});
    }
    return types;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (_stage == Stage::kEnding || !_owner->IsActiveInHierarchy()) {
        return {};
    }
    // Set before the start, since the first step runs at once and may hide or destroy the owner,
    // and StopAllRoutines skips a component without the flag.
    _hasRoutines = true;
    return Routines().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    Routines().Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) {
        Routines().Stop(*this, std::nullopt);
    }
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return Routines().IsRunning(*this, name);
}

bool Component::Invoke(std::string_view name, const Argument& argument) {
    const Callback* callback = IsAlive() ? Callback::Find(_members, name) : nullptr;
    if (callback) {
        Guarded(callback->Name(), [&] { callback->Call(*this, argument); });
    }
    return callback != nullptr;
}

bool Component::HasCallback(std::string_view name) const {
    return Callback::Find(_members, name) != nullptr;
}

void Component::ApplyAttributes(const Attributes& attributes) {
    for (Member* member = _members; member; member = member->_next) {
        member->Configure(attributes);
    }
    Configure(attributes);
}

void Component::Destroy() {
    if (_stage != Stage::kEnding) {
        End();
        Revoke();
        _owner->Discard(*this);
    }
}

void Component::RunHandler(void (Component::*handler)()) {
    try {
        (this->*handler)();
    } catch (...) {
        ReportEscapedError(_owner->Path());
    }
}

void Component::LinkMembers() {
    for (Member* member = _members; member; member = member->_next) {
        member->Link(*_owner);
    }
    RunHandler(&Component::Link);
}

void Component::CopyMembers(const Component& original, const CopyMap& map) {
    _enabled = original._enabled;
    // Both lists match link by link, because the copy came from the same factory.
    const Member* source = original._members;
    for (Member* member = _members; member; member = member->_next, source = source->_next) {
        member->CopyFrom(*source, map);
    }
    CopyFrom(original, map);
}

void Component::Create() {
    if (_stage != Stage::kBuilt) {
        return;
    }
    _stage = Stage::kCreating;
    RunHandler(&Component::OnCreated);
    // OnCreated may have destroyed the component; then the stage is kEnding and must stay so.
    if (_stage == Stage::kCreating) {
        _stage = Stage::kCreated;
    }
}

void Component::Start() {
    if (_running && _stage == Stage::kCreated) {
        _stage = Stage::kStarted;
        RunHandler(&Component::OnStarted);
    }
}

void Component::RefreshRunning() {
    const bool ready = _stage == Stage::kCreated || _stage == Stage::kStarted;
    const bool running = ready && _enabled && _owner->IsActiveInHierarchy();
    if (running == _running) {
        return;
    }
    // Changed first, so that SetEnabled(false) called from OnEnabled runs OnDisabled, nested and
    // once.
    _running = running;
    if (running) {
        World::Current().Enlist(*this);
    }
    RunHandler(running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::End() {
    // With kEnding set first, RefreshRunning finds the component not ready and runs OnDisabled if
    // it was running, and StartRoutine refuses new work.
    const Stage before = std::exchange(_stage, Stage::kEnding);
    StopAllRoutines();
    RefreshRunning();
    // No OnDestroyed without an OnCreated before it, and none twice when a handler destroys a
    // component that Object::Destroy has still to reach.
    if (before != Stage::kBuilt && before != Stage::kEnding) {
        RunHandler(&Component::OnDestroyed);
    }
}

}  // namespace ff
