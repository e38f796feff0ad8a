// An object's life: making, copying, showing and destroying it.
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/scene/World.h"

namespace ff {

Object& Object::Create(std::string name, Object* parent) {
    if (!parent) {
        parent = &World::Current().Root();
    }
    Object& object = *parent->_children.emplace_back(new Object(std::move(name)));
    object._parent = parent;
    object._layer = parent->_layer;
    object._activeInHierarchy = parent->_activeInHierarchy;
    object._building = parent->_building;
    // A child of an ending parent is dead from the start, yet the caller still gets a valid
    // reference to it.
    if (parent->_ending) {
        object._ending = true;
        object.Revoke();
    }
    return object;
}

Object* Object::Build(std::string name, Object* parent, const std::function<void(Object&)>& fill) {
    Object* const object = &Create(std::move(name), parent);
    if (!object->IsAlive()) {
        return nullptr;
    }
    // Create has already copied the parent's `_building`, so true here means an enclosing build.
    // If a screen's `fill` builds a button, the button's components wait for the screen's own
    // ComeToLife.
    const bool nested = std::exchange(object->_building, true);
    try {
        fill(*object);
    } catch (...) {
        ReportEscapedError(object->Path());
        // Components still waiting for ComeToLife get no OnDestroyed, as they never had OnCreated.
        object->Destroy();
    }
    if (object->IsAlive() && !nested) {
        object->ComeToLife(true);
    }
    return object->IsAlive() ? object : nullptr;
}

Object* Object::Copy(Object* parent) const {
    return CopyAs(_name + "(Clone)", parent, {});
}

Object* Object::CopyLooks(Object& parent, const std::function<bool(const Component&)>& keep) const {
    // CopyAs takes an empty `keep` as a full copy, so a missing filter becomes one that accepts
    // nothing.
    return CopyAs(
        _name + "(Look)", &parent, keep ? keep : [](const Component&) { return false; });
}

Object* Object::CopyAs(std::string name, Object* parent, const std::function<bool(const Component&)>& keep) const {
    if (!parent) {
        parent = &World::Current().Root();
    }
    // Put together aside, because the new parent may lie inside the original.
    std::unique_ptr<Object> tree(new Object(std::move(name)));
    tree->_building = true;
    if (keep) {
        tree->_looksOnly = true;
        tree->_layer = parent->_layer;
    }
    CopyMap map;
    tree->CopyTree(*this, map, keep);

    // A second pass, because a member may point to any object in the subtree and the map must know
    // them all first. A component left out by `keep` maps to itself and is skipped.
    const std::vector<Component*> originals = const_cast<Object*>(this)->ComponentsOfSubtree();
    for (Component* original : originals) {
        if (Component* copy = map(original); copy != original) {
            copy->CopyMembers(*original, map);
        }
    }

    // A handle, because handlers in ComeToLife may destroy the copy; it then reads as none and the
    // caller gets null.
    const Handle<Object> copy = tree.get();
    tree->_parent = parent;
    copy->_parent->_children.push_back(std::move(tree));
    copy->MarkMoved();
    // The flags were worked out with no parent above, so they change here only if the new parent
    // is not active.
    copy->RefreshActive();
    if (copy->_parent->_ending) {
        copy->Destroy();
    } else {
        // No linking: CopyMembers has already set the fields from the original's.
        copy->ComeToLife(false);
    }
    return copy;
}

void Object::CopyTree(const Object& original, CopyMap& map, const std::function<bool(const Component&)>& keep) {
    map.Add(original, *this);
    _position = original._position;
    _rotation = original._rotation;
    _scale = original._scale;
    if (!_looksOnly) {
        _layer = original._layer;
    }
    _activeSelf = original._activeSelf;
    _activeInHierarchy = _activeInHierarchy && _activeSelf;
    for (const auto& component : original._components) {
        if (keep && !keep(*component)) {
            continue;
        }
        // Not through AddComponent, which would let a copy take its original's place as the `Instance`.
        Component& copy = *_components.emplace_back(component->_factory());
        copy._owner = this;
        copy._factory = component->_factory;
        map.Add(*component, copy);
    }
    for (const auto& child : original._children) {
        Object& copy = Create(child->_name, this);
        copy._looksOnly = _looksOnly;
        copy.CopyTree(*child, map, keep);
    }
}

void Object::ComeToLife(bool link) {
    // Cleared first, so that a component added by a handler is linked, created and enabled by
    // AddComponent itself, as it is not in the list below.
    ForEach([](Object& object) { object._building = false; });
    // Plain pointers will do: whatever a handler destroys stays in memory until the frame ends, and ignores the rest.
    const std::vector<Component*> components = ComponentsOfSubtree();
    for (Component* component : components) {
        if (link && component->IsAlive()) {
            component->LinkMembers();
        }
    }
    // Create and RefreshRunning need no IsAlive check: the stage kEnding makes both do nothing.
    for (Component* component : components) {
        component->Create();
    }
    for (Component* component : components) {
        component->RefreshRunning();
    }
}

std::vector<Component*> Object::ComponentsOfSubtree() {
    std::vector<Component*> components;
    ForEach([&components](Object& object) {
        for (const auto& component : object._components) {
            components.push_back(component.get());
        }
    });
    return components;
}

Component& Object::AddComponent(ComponentFactory factory, const std::function<void(Component&)>& prepare) {
    Component& component = *_components.emplace_back(factory());
    component._owner = this;
    component._factory = factory;
    // On an ending object the component is ended at once and no handler runs; Discard passes it to
    // the world, so the returned reference still holds.
    if (_ending) {
        component.Destroy();
        return component;
    }
    component.OnAttached();
    // Comes before linking, because attributes applied here set the paths that fields are then
    // looked up by.
    if (prepare) {
        prepare(component);
    }
    if (!_building) {
        component.LinkMembers();
        component.Create();
        component.RefreshRunning();
    }
    return component;
}

void Object::Discard(Component& component) {
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    // Moved out rather than deleted, since the component may be in the middle of one of its own
    // handlers.
    World::Current()._endedComponents.push_back(std::move(*place));
    _components.erase(place);
}

bool Object::Invoke(std::string_view name, const Argument& argument) {
    bool called = false;
    // Listed first, because a callback may add or remove components.
    std::vector<Component*> components(_components.size());
    std::ranges::transform(_components, components.begin(), &std::unique_ptr<Component>::get);
    for (Component* component : components) {
        called |= component->Invoke(name, argument);
    }
    return called;
}

bool Object::HasCallback(std::string_view name) const {
    return std::ranges::any_of(_components, [name](const auto& component) { return component->HasCallback(name); });
}

void Object::SetActive(bool active) {
    if (_activeSelf != active && !_ending) {
        _activeSelf = active;
        RefreshActive();
    }
}

void Object::RefreshActive() {
    // The flags of the whole subtree are right before any handler sees them.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) {
        component->RefreshRunning();
    }
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_ending && (!_parent || _parent->_activeInHierarchy);
    // Nothing below can change either. For example, showing a parent leaves a child with
    // `_activeSelf` false as it was, and the child's whole subtree is skipped.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        // Hiding stops routines here because RefreshRunning does not: a component that is only
        // disabled keeps its routines.
        if (!active) {
            component->StopAllRoutines();
        }
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->SpreadActive(affected);
    }
}

void Object::Destroy() {
    if (_ending) {
        return;
    }
    // Marked before any handler runs, so a nested Destroy of an object in the subtree does
    // nothing, and new objects or components there end at once.
    ForEach([](Object& object) {
        object._ending = true;
        object._activeInHierarchy = false;
    });
    // The last handlers can still use their handles into the subtree.
    World::Current()._endedObjects.push_back(Detach());
    for (Component* component : ComponentsOfSubtree()) {
        component->End();
    }
    ForEach([](Object& object) {
        object.Revoke();
        for (const auto& component : object._components) {
            component->Revoke();
        }
    });
    _parent = nullptr;
}

void Object::DestroyAfter(float gameSeconds) {
    World::Current().DestroyLater(*this, gameSeconds);
}

void Object::DestroyChildren() {
    // Both conditions are checked afresh each time, since handlers may add or remove children or
    // destroy this object.
    while (!_ending && !_children.empty()) {
        _children.back()->Destroy();
    }
}

void Object::KeepAcrossScenes() {
    _kept = true;
    // The world transform is kept, so the object does not shift when it leaves its parent.
    SetParent(nullptr, Keep::kWorldTransform);
}

}  // namespace ff
