// Works out the size and local position of every element from its anchors, margins, rows, columns and grids. This
// happens once for each file, since the frame never changes size.
#pragma once

#include "engine/ui/layout/Element.h"

namespace ff::layout {

void Arrange(Element& root, Vec2 frameSize);

}  // namespace ff::layout
