// What the scripted player sees of the current world.
//
// A name is an object's name, with or without "(Clone)", or "Outer/Inner". "Name[2]" is the third shown object of that
// name, and "@Callback" is a control that runs that callback.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace ff {
class HitArea;
class Object;
}  // namespace ff

namespace ff::drive {

// In tree order.
std::vector<Object*> FindShown(std::string_view name);
bool IsShown(std::string_view name);

// A screen point at which a tap reaches the area, as near its middle as can be; through the tutorial's hole too.
std::optional<Vec2> ReachablePoint(const HitArea& area);
// The same for the first object of that name that has one. Throws Failure, saying why, when none has.
Vec2 TapPoint(std::string_view name);
// Whether TapPoint would find one.
bool IsReachable(std::string_view name);
// The same, except that a scroll area may be taken by any of its rows.
Vec2 DragPoint(std::string_view name);

// The text of the first label or text list shown at or below the object, without colour tags.
std::optional<std::string> TextOf(Object& object);

// Whether the tutorial's overlay is up.
bool IsTutorialShown();
// Whether `hit` is the tutorial's hole and `area` belongs to the control under it, to which the hole passes a tap on.
bool IsTutorialHoleOver(const HitArea* hit, const HitArea& area);

// What is visible, indented, with rectangles (left, bottom, width and height in screen points), texts and states.
std::string DescribeScreen();

}  // namespace ff::drive
