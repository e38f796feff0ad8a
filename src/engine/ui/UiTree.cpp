/*
 * Walks UI trees to answer what is painted in which order, what lies under a point, and where an
 * object is on the screen. Flatten goes down from a root with a context that each element may
 * change for itself and its children, and lists widgets and models for painting or hit areas for
 * geometry. Hit tests read that list backwards, so the topmost comes first. ContextOf works out
 * the same context for a single object by going up to the nearest root instead.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <ranges>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Shown.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace ff {
namespace {

// What a component is to the walk below. The casts that tell it are made once for each type of component, not for
// every component in every frame.
enum class Role { kNone, kElement, kRoot, kDrawable };

Role RoleOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Role> roles;
    // The reference is to a polymorphic class, so this is the actual type of the component, not
    // Component.
    const std::type_info* type = &typeid(component);
    auto found = roles.find(type);
    if (found == roles.end()) {
        Role role = Role::kNone;
        if (dynamic_cast<const UiElement*>(&component)) {
            role = Role::kElement;
        } else if (*type == typeid(UiRoot)) {
            role = Role::kRoot;
        } else if (dynamic_cast<const Drawable*>(&component)) {
            role = Role::kDrawable;
        }
        found = roles.emplace(type, role).first;
    }
    return found->second;
}

// One walk over a tree. The elements of all objects on the way down share one stack: each visit
// pushes its own on top and cuts the stack back before it returns, so a parent finds its elements
// at the same indexes after every child.
class Flattener {
public:
    Flattener(UiPurpose purpose, std::vector<UiItem>& items) : items(items), _purpose(purpose) { items.clear(); }

    // Shapes the context, which is this object's own copy. Below the tree's own root, an object that holds another
    // tree's root ends the branch: that tree paints itself.
    void Visit(const Object& object, UiContext& context, bool insideModel, bool isRoot = false) {
        const size_t first = _elements.size();
        Drawable* model = nullptr;
        for (const auto& component : object.Components()) {
            switch (RoleOf(*component)) {
                case Role::kElement:
                    _elements.push_back(static_cast<UiElement*>(component.get()));
                    break;
                case Role::kRoot:
                    if (!isRoot) {
                        // Elements found before the foreign root are already on the stack and must
                        // go before the early return.
                        _elements.resize(first);
                        return;
                    }
                    break;
                case Role::kDrawable:
                    // One drawable stands for its object, and nothing drawable below it is listed
                    // on its own.
                    if (!model && !insideModel) {
                        model = static_cast<Drawable*>(component.get());
                    }
                    break;
                case Role::kNone:
                    break;
            }
        }
        const size_t end = _elements.size();
        // All elements shape the context before any is collected, so the order of components on an
        // object does not change what each of them gets.
        for (size_t i = first; i < end; ++i) {
            _elements[i]->Shape(context, _purpose);
        }
        // A branch that is fully transparent, or takes no input, ends here with its children;
        // nothing further down can bring it back.
        if (IsPainting() ? context.tint.a > 0.0f : context.takesInput) {
            for (size_t i = first; i < end; ++i) {
                Collect(*_elements[i], context);
            }
            if (model && IsPainting()) {
                items.push_back({model, context});
            }
            // Children come after their parent in the list and later siblings after earlier ones,
            // which puts them on top.
            VisitChildren(object, context, first, insideModel || model);
        }
        _elements.resize(first);
    }

    std::vector<UiItem>& items;

private:
    bool IsPainting() const { return _purpose == UiPurpose::kPainting; }

    // Painting wants widgets that are not fully transparent, geometry wants hit areas. A disabled
    // element is left out here, though it has already shaped the context.
    void Collect(UiElement& element, const UiContext& context) {
        Widget* widget = IsPainting() ? element.AsWidget() : nullptr;
        const bool wanted = IsPainting() ? widget && widget->GetColor().a > 0.0f : !!dynamic_cast<HitArea*>(&element);
        if (wanted && element.IsRunning()) {
            items.push_back({&element, context, widget});
        }
    }

    void VisitChildren(const Object& object, const UiContext& context, size_t firstElement, bool insideModel) {
        for (const auto& child : object.Children()) {
            if (!child->IsActiveSelf()) {
                continue;
            }
            // A fresh copy for each child, so that what is done for one does not reach its
            // siblings.
            UiContext inherited = context;
            bool shown = true;
            // Goes by index, because visiting a child may make the vector grow and move. The first
            // element to refuse the child ends the loop.
            for (size_t i = firstElement; i < _elements.size() && shown; ++i) {
                shown = _elements[i]->ShapeChild(*child, inherited);
            }
            if (shown) {
                Visit(*child, inherited, insideModel);
            }
        }
    }

    UiPurpose _purpose;
    // Those of the objects on the way down, the current one's last.
    std::vector<UiElement*> _elements;
};

template <class Call>
void ForEachElement(const Object& object, Call call) {
    for (const auto& component : object.Components()) {
        if (const auto* element = dynamic_cast<const UiElement*>(component.get())) {
            call(*element);
        }
    }
}

HitArea* HitInTree(const UiRoot& root, Vec2 point) {
    const std::vector<UiItem> items = Flatten(root, UiPurpose::kGeometry);
    for (const auto& [component, context, widget] : items | std::views::reverse) {
        // The cast holds because a geometry walk lists nothing but hit areas.
        auto* area = static_cast<HitArea*>(component);
        // Both tests are needed: a row scrolled out of its list still has a rectangle, but the
        // clip no longer contains the point.
        if (Contains(context.clip, point) && Contains(area->ScreenRect(context), point)) {
            return area;
        }
    }
    return nullptr;
}

// For cameras without a UI root: there is no tree order, so the smallest depth from the camera
// wins, and on a tie the area met first.
HitArea* HitInWorld(const Camera& camera, Vec2 point) {
    const auto distance = [&](const HitArea& area) { return camera.WorldToViewport(area.Owner().Position()).z; };
    HitArea* nearest = nullptr;
    for (HitArea* area : Shown<HitArea>::All()) {
        const bool hit = area->IsSeenBy(camera) && Contains(area->ScreenRect(camera), point);
        if (hit && (!nearest || distance(*area) < distance(*nearest))) {
            nearest = area;
        }
    }
    return nearest;
}

}  // namespace

HitArea* TopmostHit(Vec2 screenPoint) {
    const std::vector<Camera*> cameras = Camera::All();
    // The last camera in the list is asked first, and the first hit ends the search, so a UI in
    // front shields what is behind it.
    for (const Camera* camera : cameras | std::views::reverse) {
        const auto* root = camera->Owner().Get<UiRoot>();
        if (HitArea* area = root ? HitInTree(*root, screenPoint) : HitInWorld(*camera, screenPoint)) {
            return area;
        }
    }
    return nullptr;
}

// Recurses up to the nearest root, then applies on the way back what Flattener applies on the way
// down: the parent's Shape, its ShapeChild for this object, then the object's own Shape. Without a
// root above, the result is empty.
std::optional<UiContext> ContextOf(const Object& object) {
    std::optional<UiContext> context;
    if (const auto* root = object.Get<UiRoot>()) {
        context = root->Context();
    } else if (const Object* parent = object.Parent(); parent && (context = ContextOf(*parent))) {
        // The answer is ignored: a child that its parent leaves out still has a position.
        ForEachElement(*parent, [&](const UiElement& element) { element.ShapeChild(object, *context); });
    }
    if (context) {
        ForEachElement(object, [&](const UiElement& element) { element.Shape(*context, UiPurpose::kGeometry); });
    }
    return context;
}

Vec2 ScreenPosition(const Object& object) {
    return ContextOf(object).value_or(UiContext()).worldToScreen * Vec4(object.Position(), 1.0f);
}

void SetScreenPosition(Object& object, Vec2 screenPoint) {
    const Mat4 worldToScreen = ContextOf(object).value_or(UiContext()).worldToScreen;
    // The screen point is taken at z 0, so the object's former depth is not kept.
    object.SetPosition(glm::inverse(worldToScreen) * Vec4(screenPoint, 0.0f, 1.0f));
}

// The box around a subtree in its parent's coordinates, or nothing if it is switched off or has no
// boxes. An object's own widgets and hit areas settle it; the children are asked only when it has
// none that is not empty.
std::optional<Box2> BoundsInParent(const Object& subtree) {
    std::optional<Box2> bounds;
    if (!subtree.IsActiveSelf()) {
        return bounds;
    }
    const auto include = [&bounds](const Box2& box) { bounds = bounds ? Union(*bounds, box) : box; };
    ForEachElement(subtree, [&](const UiElement& element) {
        const auto* box = dynamic_cast<const UiBox*>(&element);
        // An element that is no UiBox gives a null box, and both casts then give null too.
        const bool counts = dynamic_cast<const Widget*>(box) || dynamic_cast<const HitArea*>(box);
        if (counts && !IsEmpty(box->LocalRect())) {
            include(box->LocalRect());
        }
    });
    if (!bounds) {
        for (const auto& child : subtree.Children()) {
            if (const std::optional<Box2> box = BoundsInParent(*child)) {
                include(*box);
            }
        }
    }
    // Built from the local transform, since a parent that is scaled to nothing has no usable world matrix.
    const Mat4 placed = glm::translate(Mat4(1.0f), subtree.LocalPosition()) * glm::mat4_cast(subtree.LocalRotation());
    // Scale, then rotation, then translation: a box from -10 to 10, scaled by 2 at x = 100,
    // reaches from 80 to 120.
    return bounds ? std::optional(Transformed(glm::scale(placed, subtree.LocalScale()), *bounds)) : std::nullopt;
}

std::vector<UiItem> Flatten(const UiRoot& root, UiPurpose purpose) {
    std::vector<UiItem> items;
    Flatten(root, purpose, items);
    return items;
}

void Flatten(const UiRoot& root, UiPurpose purpose, std::vector<UiItem>& items) {
    Flattener flattener(purpose, items);
    UiContext context = root.Context();
    flattener.Visit(root.Owner(), context, false, true);
    const auto depth = [](const UiItem& item) { return item.context.depth; };
    // The sort must be stable to keep tree order within a depth. Depths 0, 1, 0 put the third item
    // second, still after the first.
    if (!std::ranges::is_sorted(items, {}, depth)) {
        std::ranges::stable_sort(items, {}, depth);
    }
}

}  // namespace ff
