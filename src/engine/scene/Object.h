// A node of the world's one tree: a name, ordered children, a transform, a layer and components.
// Keep a Handle, never a pointer, beyond the current frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace ff {

enum class Hidden { kIncluded, kSkipped };

class Object final : public Tracked {
public:
    // Without a parent it stands at the top of the tree, and goes with the current scene. It takes its parent's layer.
    static Object& Create(std::string name, Object* parent = nullptr);

    // Makes a whole subtree as one step. Nothing that `fill` adds comes to life until it returns; then every
    // component is linked, then every one created, then every one enabled. Inside another build, that one does this.
    // Null when `fill` throws or the object destroys itself.
    static Object* Build(std::string name, Object* parent, const std::function<void(Object&)>& fill);

    // A copy of this subtree as it is now, named "<name>(Clone)", with the same local transform.
    Object* Copy(Object* parent = nullptr) const;
    // A stand-in that shows this subtree over something else: only the components that `keep` accepts come along,
    // every object takes the new parent's layer, the top is named "<name>(Look)", and no look-up by name sees into it.
    Object* CopyLooks(Object& parent, const std::function<bool(const Component&)>& keep) const;

    // Handles read as none and look-ups miss at once; the memory lasts until the frame ends.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyChildren();
    // Moves it to the top of the tree, where scene loads leave it alone.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "Outer/Inner/Name", for messages.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    // Made by CopyLooks, and so out of reach of look-ups by name.
    bool IsLooksOnly() const { return _looksOnly; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    // --- The tree

    enum class Keep { kLocalTransform, kWorldTransform };

    // Null at the top of the tree.
    Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    // Becomes the last child. A move below itself is ignored.
    void SetParent(Object* parent, Keep keep = Keep::kLocalTransform);
    // Destroying or moving a child changes this list at once.
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // True for itself too.
    bool IsWithin(const Object& ancestor) const;

    // By exact name, depth first, this object first.
    Object* Find(std::string_view name, Hidden hidden = Hidden::kIncluded);
    // "Outer/Inner": each name is looked for anywhere below the one before.
    Object* FindPath(std::string_view path, Hidden hidden = Hidden::kIncluded);
    // The same path below this object, else below its parent, and so on upwards.
    Object* FindNear(std::string_view path);
    // Among all active objects, in tree order.
    static Object* FindActive(std::string_view name);

    // Depth first, this object first. The visitor must not add, move or destroy objects.
    void ForEach(const std::function<void(Object&)>& visit, Hidden hidden = Hidden::kIncluded);

    // --- Transform

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    // In the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Scale() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(Facing(point - Position())); }

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1.0f)); }
    // The origin when a scale of zero makes this impossible.
    Vec3 WorldToLocal(Vec3 point) const;

    // --- Components

    // `prepare` runs before the component is created.
    Component& AddComponent(ComponentFactory factory, const std::function<void(Component&)>& prepare = {});

    template <class T>
    T& Add() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }

    // As if from a layout: Add<Label>({{"text", "Hello"}}).
    template <class T>
    T& Add(const Attributes& attributes) {
        return static_cast<T&>(AddComponent(&MakeComponent<T>, [&](Component& c) { c.ApplyAttributes(attributes); }));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The first component that is a T, or null. T may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // These three start with this object.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            found = _children[i]->GetInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Hidden hidden = Hidden::kIncluded) {
        std::vector<T*> all;
        const auto collect = [&all](Object& object) {
            for (const auto& component : object._components) {
                if (T* found = dynamic_cast<T*>(component.get())) {
                    all.push_back(found);
                }
            }
        };
        ForEach(collect, hidden);
        return all;
    }

    // Calls that callback on each component that has it, hidden or not. False when none has.
    bool Invoke(std::string_view name, const Argument& argument = {});
    bool HasCallback(std::string_view name) const;

private:
    friend class Component;
    friend class World;

    explicit Object(std::string name) : _name(std::move(name)) {}

    std::vector<Component*> ComponentsOfSubtree();
    void ComeToLife(bool link);
    Object* CopyAs(std::string name, Object* parent, const std::function<bool(const Component&)>& keep) const;
    void CopyTree(const Object& original, CopyMap& map, const std::function<bool(const Component&)>& keep);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void MarkMoved();
    // Sets a part of the local transform.
    template <class Value>
    void Change(Value& field, const Value& value);
    std::unique_ptr<Object> Detach();
    void Discard(Component& component);

    std::string _name;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0.0f};
    Quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 _scale{1.0f};
    mutable Mat4 _worldMatrix{1.0f};
    mutable bool _moved = true;

    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _building = false;
    bool _ending = false;
    bool _kept = false;
    bool _looksOnly = false;
};

}  // namespace ff
