// A zip file of assets, held in memory.
#pragma once

#include "engine/assets/Asset.h"

namespace ff {

// Null, with a logged error that names it, when the bytes are no zip file.
std::shared_ptr<const AssetSource> OpenBundle(std::string name, std::string bytes);
// The same, but every entry is read once and checked against its checksum first, which the directory alone does not
// catch. For bundles that are about to be kept, or that were kept.
std::shared_ptr<const AssetSource> OpenCheckedBundle(std::string name, std::string bytes);

}  // namespace ff
