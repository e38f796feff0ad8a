// An object's place in the tree and in space.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace ff {
namespace {

// So that 0 differs from -0, which a matrix keeps, and a NaN is the same as itself.
template <class Value>
bool IsSameBits(const Value& a, const Value& b) {
    for (typename Value::length_type i = 0; i < Value::length(); ++i) {
        if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Goes up the tree by recursion and joins the names on the way back, so the outermost name comes
// first.
std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Object::SetLayerRecursively(int layer) {
    ForEach([layer](Object& object) { object._layer = layer; });
}

// Takes the object out of its parent's list and hands ownership to the caller. _parent is left as
// it was, so the caller has to put the object into a list again and, if that is another object's,
// set _parent to match. It needs a parent to start from.
std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) {
        parent = &World::Current().Root();
    }
    // IsWithin counts the object itself, so this refuses to hang an object under itself or under
    // one of its descendants, which would close a loop.
    if (_ending || parent->IsWithin(*this)) {
        return;
    }
    if (parent->_ending) {
        Destroy();
        return;
    }
    // Read before the move, because Rotation and Scale multiply up through _parent, which is about
    // to change.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();

    // This runs even if the parent stays the same, and then moves the object to the end of the
    // list.
    parent->_children.push_back(Detach());
    _parent = parent;
    MarkMoved();
    if (keep == Keep::kWorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent->Scale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 2 gives 3. Under 0 no local value could
            // keep the world scale, so the local one stays. Writing past Change is enough here,
            // since the object is still marked from MarkMoved above.
            _scale[axis] = parentScale[axis] != 0.0f ? scale[axis] / parentScale[axis] : _scale[axis];
        }
    }
    RefreshActive();
}

int Object::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (_ending) {
        return;
    }
    auto& siblings = _parent->_children;
    std::unique_ptr<Object> self = Detach();
    // The range is that of the list without this object: for A in A, B, C, an index of 5 is
    // clamped to 2, which gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Searches depth first, the object itself before its children in their order, and ends at the
// first match. An object that is skipped hides all below it, and an empty name matches nothing.
Object* Object::Find(std::string_view name, Hidden hidden) {
    if ((hidden == Hidden::kSkipped && !_activeInHierarchy) || _looksOnly) {
        return nullptr;
    }
    Object* found = _name == name && !name.empty() ? this : nullptr;
    for (size_t i = 0; !found && i < _children.size(); ++i) {
        found = _children[i]->Find(name, hidden);
    }
    return found;
}

// A part may lie at any depth below the one before it. "Panel/Title" settles on the first Panel
// and looks for Title in that one alone, without going back to try a second Panel. An empty part
// finds nothing.
Object* Object::FindPath(std::string_view path, Hidden hidden) {
    const size_t slash = path.find('/');
    Object* found = Find(path.substr(0, slash), hidden);
    return found && slash != std::string_view::npos ? found->FindPath(path.substr(slash + 1), hidden) : found;
}

// Tries the object's own subtree, then its parent's and so on up to the root, so the match in the
// smallest enclosing subtree wins.
Object* Object::FindNear(std::string_view path) {
    Object* found = FindPath(path);
    return found || !_parent ? found : _parent->FindNear(path);
}

Object* Object::FindActive(std::string_view name) {
    return World::Current().Root().Find(name, Hidden::kSkipped);
}

void Object::ForEach(const std::function<void(Object&)>& visit, Hidden hidden) {
    if (hidden == Hidden::kSkipped && !_activeInHierarchy) {
        return;
    }
    visit(*this);
    // The visit may change the children of the object it is given, as this loop has not begun yet,
    // but not the list that holds that object, which a caller is still walking.
    for (const auto& child : _children) {
        child->ForEach(visit, hidden);
    }
}

// Clips write every channel that they hold in every frame, most of them as they stood. Only a value that differs in
// some bit marks the object and all below it moved, so that their world matrices are made again, to the same bits.
template <class Value>
void Object::Change(Value& field, const Value& value) {
    if (!IsSameBits(field, value)) {
        field = value;
        MarkMoved();
    }
}

void Object::SetLocalPosition(Vec3 position) {
    Change(_position, position);
}

void Object::SetLocalRotation(Quat rotation) {
    Change(_rotation, rotation);
}

void Object::SetLocalScale(Vec3 scale) {
    Change(_scale, scale);
}

Quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

// Multiplied axis by axis, without regard to rotation: (2, 1, 1) under (3, 3, 1) is (6, 3, 1).
Vec3 Object::Scale() const {
    return _parent ? _parent->Scale() * _scale : _scale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->WorldToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Rotation() puts the parent's rotation on the left, so its inverse goes on the left here and
    // the two cancel.
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

Vec3 Object::WorldToLocal(Vec3 point) const {
    const glm::mat3 axes(WorldMatrix());
    // With a scale of 2 and no rotation at (10, 0, 0), the point (14, 0, 0) becomes (2, 0, 0). A
    // flattened object has a determinant of 0 and no inverse, so the zero vector stands in; the
    // same goes for one that is subnormal, infinite or NaN.
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * (point - Position()) : Vec3(0.0f);
}

// A moved object's descendants are always marked too, so a marked one needs no second visit.
void Object::MarkMoved() {
    if (std::exchange(_moved, true)) {
        return;
    }
    for (const auto& child : _children) {
        child->MarkMoved();
    }
}

const Mat4& Object::WorldMatrix() const {
    // Made only when asked for. The recursion into the parent clears the marks all the way up, so
    // an unmarked object has no marked ancestor, which is what lets MarkMoved stop early.
    if (std::exchange(_moved, false)) {
        Mat4 local = glm::mat4_cast(_rotation);
        // Scaling the columns of the rotation equals multiplying by a scale matrix on its right:
        // scale applies first, then rotation, then position.
        local[0] *= _scale.x;
        local[1] *= _scale.y;
        local[2] *= _scale.z;
        local[3] = Vec4(_position, 1.0f);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    }
    return _worldMatrix;
}

}  // namespace ff
