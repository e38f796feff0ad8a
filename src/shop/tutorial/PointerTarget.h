// Where the tutorial's pointer goes: the object a step names, looked up the way pages are built, and the shift that
// puts a top-left sprite's centre under the pointer.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/ui/Boxes.h"

namespace ff {

class Object;
class DragCamera;

namespace PointerTarget {

// "Outer/Inner" names an object inside another; names after the second are ignored. Each name is looked for as a
// shown object inside the one before it (the page for the first), else among the shown objects anywhere. When that
// finds nothing, the whole text is looked for as a shown object inside the top bar. Null while nothing matches.
Object* Find(std::string_view targetUI, Object* page, Object* topBar);

// Whether a target that lies in a scroll area stands wholly inside its view; true for any other.
bool InListView(const Object& target);

// Asks the windowed lists that run to bring the row that the first of the names takes into view. The camera of the
// list that has it; null when none has.
DragCamera* ShowListRow(std::string_view targetUI);

// Whether a windowed list that runs names its rows as the first of the names does and holds no such row: what the
// step points at is not there to press, and will not come while the list stays as it is.
bool ListLacksRow(std::string_view targetUI);

// A target that itself carries a sprite pivoted at its top-left corner moves by half its size, in whole units, so
// that its centre lies where its corner was.
void CentreTopLeftSprite(Object& target);

// Whether a rectangle of the screen lies over a shown control or printed text below the roots, other than the target's
// own and what the target lies on (a backdrop, a list, a card), whose rectangles hold the target's centre.
bool CoversAnother(const Box2& screenRect, std::initializer_list<Object*> roots, const Object& target);

// Whether a rectangle lies wholly on the screen.
bool OnScreen(const Box2& screenRect);

}  // namespace PointerTarget
}  // namespace ff
