// A zip file of assets, held in memory or read from disk as its entries are.
#pragma once

#include <filesystem>

#include "engine/assets/Asset.h"

namespace ff {

// Null, with a logged error that names it, when the bytes are no zip file.
std::shared_ptr<const AssetSource> OpenBundle(std::string name, std::string bytes);
// The same, but every entry is read once and checked against its checksum first, which the directory alone does not
// catch. For bundles that are about to be kept, or that were kept.
std::shared_ptr<const AssetSource> OpenCheckedBundle(std::string name, std::string bytes);
// The same for a zip file on disk, which then stays open; checked or not.
std::shared_ptr<const AssetSource> OpenBundleFile(std::string name, const std::filesystem::path& file, bool checked);

}  // namespace ff
