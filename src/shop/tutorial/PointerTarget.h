// Where the tutorial's pointer goes: the object a step names, looked up the way pages are built, and the shift that
// puts a top-left sprite's centre under the pointer.
#pragma once

#include <string_view>

namespace ff {

class Object;

namespace PointerTarget {

// "Outer/Inner" names an object inside another; names after the second are ignored. Each name is looked for as a
// shown object inside the one before it (the page for the first), else among the shown objects anywhere. When that
// finds nothing, the whole text is looked for as a shown object inside the top bar. Null while nothing matches.
Object* Find(std::string_view targetUI, Object* page, Object* topBar);

// A target that itself carries a sprite pivoted at its top-left corner moves by half its size, in whole units, so
// that its centre lies where its corner was.
void CentreTopLeftSprite(Object& target);

}  // namespace PointerTarget
}  // namespace ff
