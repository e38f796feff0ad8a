// Questions about where things are on the screen. Screen points run from (0, 0) at the bottom left to (1280, 720).
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/UiElement.h"

namespace ff {

class HitArea;
class UiRoot;

// The hit area that a tap at this point would reach, or null.
HitArea* TopmostHit(Vec2 screenPoint);

// What an object inherits; none outside every UI tree.
std::optional<UiContext> ContextOf(const Object& object);

// Where an object of a UI tree is seen. Inside a scroll area this differs from what its world position says.
Vec2 ScreenPosition(const Object& object);
void SetScreenPosition(Object& object, Vec2 screenPoint);

// The box around the widgets and hit areas shown in a subtree, in the space of its parent. It looks no further
// down than the first one on each branch.
std::optional<Box2> BoundsInParent(const Object& subtree);

// A widget, a hit area or the root of a 3D model.
struct UiItem {
    Component* component = nullptr;
    UiContext context;
    // The component, when it is a widget.
    Widget* widget = nullptr;
};

// What is shown of a tree, from back to front: widgets and models for painting, hit areas for geometry.
std::vector<UiItem> Flatten(const UiRoot& root, UiPurpose purpose);
// The same into `items`, which keeps its room from one frame to the next.
void Flatten(const UiRoot& root, UiPurpose purpose, std::vector<UiItem>& items);

}  // namespace ff
