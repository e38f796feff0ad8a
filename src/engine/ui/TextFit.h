// Finds the labels on the screen whose text does not sit where the layout means it to: past the label's own box when
// it should have shrunk or wrapped into it, partly off the screen, or over another label or a button's face that it
// does not belong to (words wholly on a button are its caption). Only what a frame would paint counts, and where
// something opaque painted between them hides all of where the two meet (a pop-up's panel over a screen), they do not
// overlap.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/render/Picture.h"

namespace ff {

class Label;
class Object;

struct Misfit {
    enum class Kind { kPastBox, kOffScreen, kOverLabel, kOverButton };

    Kind kind;
    Handle<Label> label;
    // The other label, or the button's object; none for the first two kinds.
    Handle<Object> other;
    // The printed text, in screen points.
    Box2 printed;
};

// Over every UI tree, in the order in which they are painted.
std::vector<Misfit> FindMisfits();

// "Label_Title runs past its box: 'Some text'", with the paths of the objects.
std::string Describe(const Misfit& misfit);

}  // namespace ff
