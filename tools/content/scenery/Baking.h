// Scenery never moves, so its sunlight, lamplight and haze are worked out once and stored as vertex colours.
#pragma once

#include "tools/content/sculpt/GlbFile.h"
#include "tools/content/sculpt/Recipes.h"

namespace ff::builder {

// Keeps only the faces that are turned to one of the place's `eyes`, cut into slices that are culled apart.
GlbFile BakePlace(const Recipes& recipes, const Element& place);

// A small thing that is lit by whatever scene it appears in, unless it glows.
GlbFile BakeProp(const Recipes& recipes, const Element& prop);

}  // namespace ff::builder
