// The recipe elements that stand for a shape: <Ball>, <Tube>, <Ground> and the rest.
#pragma once

#include "tools/content/sculpt/Recipes.h"
#include "tools/content/sculpt/Surface.h"

namespace ff::builder {

// The element's shape about its own origin, at its `size`. Refuses an element that is no shape.
Surface ShapeOf(const Element& element);

}  // namespace ff::builder
