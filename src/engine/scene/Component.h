// The base of everything that gives an object behaviour. See docs/engine.md for the life cycle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"

namespace ff {

class Attributes;
class Component;
class Member;
class Object;

// What a named callback is given: nothing, the pressed object, or a clip event's value.
using Argument = std::variant<std::monostate, Object*, std::string, float, int>;
using ComponentFactory = std::unique_ptr<Component> (*)();

// While a subtree is copied: gives the copy of an object or component inside it, and anything else unchanged.
class CopyMap {
public:
    template <class T>
    T* operator()(T* original) const {
        const auto copy = _copies.find(original);
        return copy == _copies.end() ? original : static_cast<T*>(copy->second);
    }

    template <class T>
    T* operator()(const Handle<T>& original) const {
        return (*this)(original.Get());
    }

    void Add(const Tracked& original, Tracked& copy) { _copies[&original] = &copy; }

private:
    std::unordered_map<const Tracked*, Tracked*> _copies;
};

class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Not available in the constructor: use OnCreated.
    Object& Owner() const { return *_owner; }

    // A disabled component gets no updates. Its routines go on, and its callbacks can still be called.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    // Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    // Runs the first step at once. On a hidden owner nothing starts.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Calls a CALLBACK of this component. False, with nothing done, when it has none of that name or is destroyed.
    bool Invoke(std::string_view name, const Argument& argument = {});
    bool HasCallback(std::string_view name) const;

    // Reads a layout element: the FIELDs' and PROPERTYs' attributes, then Configure.
    void ApplyAttributes(const Attributes& attributes);

    // Removes this component from its object.
    void Destroy();

protected:
    // Reads attributes from the layout. The rest of the tree may not be there yet.
    virtual void Configure(const Attributes&) {}
    // The whole tree is built and nothing in it is created yet: turn names into handles here. Not called on copies.
    virtual void Link() {}
    // On a copy, before it is created: takes over what the original (of the same type) holds beyond its FIELDs and
    // PROPERTYs, passing every handle through the map.
    virtual void CopyFrom(const Component& /*original*/, const CopyMap&) {}

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Member;
    friend class Object;
    friend class World;
    template <class>
    friend class Single;

    enum Tick { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };
    enum class Stage { kBuilt, kCreating, kCreated, kStarted, kEnding };

    // These defaults strike the component off that list, so it pays only for the updates it overrides.
    virtual void FixedUpdate() { _ignores[kFixedUpdate] = true; }
    virtual void Update() { _ignores[kUpdate] = true; }
    virtual void LateUpdate() { _ignores[kLateUpdate] = true; }

    virtual void OnAttached() {}

    void RunHandler(void (Component::*handler)());
    void LinkMembers();
    void CopyMembers(const Component& original, const CopyMap& map);
    void Create();
    void Start();
    void RefreshRunning();
    void End();

    Object* _owner = nullptr;
    ComponentFactory _factory = nullptr;
    Member* _members = nullptr;
    Stage _stage = Stage::kBuilt;
    bool _enabled = true;
    bool _running = false;
    bool _hasRoutines = false;
    bool _ignores[kTickCount] = {};
    bool _listed[kTickCount] = {};
};

// A component of which there is one. `Instance` is the newest, from before anything in its layout is created until
// it is destroyed.
template <class T>
class Single : public Component {
public:
    static inline Handle<T> Instance;

private:
    void OnAttached() final { Instance = static_cast<T*>(this); }
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

// Null for an unknown name.
ComponentFactory FindComponentType(std::string_view name);
bool RegisterComponentType(std::string_view name, ComponentFactory factory);

// Lets layouts name the class. Write it once, in the class's .cpp file.
#define REGISTER_COMPONENT(Type)                           \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::ff::RegisterComponentType(#Type, &::ff::MakeComponent<Type>)

}  // namespace ff
