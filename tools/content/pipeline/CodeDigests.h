// Fingerprints of the C++ files that this program was compiled from, so that a step's cache outlives a mere relink.
#pragma once

#include <string>
#include <string_view>

namespace ff::builder {

// A text that changes whenever a file changes whose path in the checkout begins with `prefix`.
std::string CodeDigest(std::string_view prefix);

}  // namespace ff::builder
