/*
 * Numbers layer names by their place in one shared list, adding a name when it is first asked for.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Services.h"

namespace ff {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

}  // namespace

int LayerNamed(std::string_view name) {
    std::vector<std::string>& names = Service<LayerNames>().names;
    const int layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // Reached only by a new name when all 32 numbers, 0 to 31, are taken; known names are still
    // found.
    if (layer == std::numeric_limits<LayerMask>::digits) {
        Log::Fault("There is no room for the layer \"{}\"", name);
        return kDefaultLayer;
    }
    if (layer == std::ssize(names)) {
        names.emplace_back(name);
    }
    return layer;
}

}  // namespace ff
