// Zips the downloadable files into bundles, one for each folder, and writes the table that lists them.
#pragma once

#include "tools/content/pipeline/Files.h"

namespace ff::builder {

// The client asks for bundles below a folder named for its own version.
inline constexpr std::string_view kBundlesFolder = "cdn/bundles/1.0.0/";

// Replaces the files below kBundledFolder by their archives below kBundlesFolder. A version is a fingerprint of the
// content, so it is the same on every machine. Archives are kept in `cache`, as compressing them is slow.
void PackBundles(FileSet& files, const std::filesystem::path& cache);

}  // namespace ff::builder
