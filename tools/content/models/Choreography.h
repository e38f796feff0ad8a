// Every clip of a figure, with the events that carry an attack or a skill from its start to its end.
#pragma once

#include "tools/content/models/Skeleton.h"

namespace ff::builder {

// The clips go by their short names, such as "idle".
std::vector<GlbClip> Choreograph(const Recipes& recipes, const Element& figure, const Skeleton& skeleton, float size);

}  // namespace ff::builder
