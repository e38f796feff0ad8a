// Lets a model from an ordinary 3D tool, which knows nothing of loops, events and shadows, stand in for a generated
// one.
#pragma once

#include <string>

namespace ff::builder {

// Both are .glb files. Each clip of the hand-made one that has no events and does not say whether it loops takes both
// from the generated clip of its name, stretched to its own length. A file that lacks nothing comes back unchanged.
std::string WithCuesOf(const std::string& generated, const std::string& handMade);

}  // namespace ff::builder
