/*
 * Answers lookups from a sorted list of paths, and leaves reading the bytes to the derived class,
 * which is asked only for listed paths.
 */
#include "engine/assets/ListedSource.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace ff {

ListedSource::ListedSource(std::string name, std::vector<std::string> paths)
    : _name(std::move(name)), _paths(std::move(paths)) {
    // The binary searches in Contains and List need this order.
    std::ranges::sort(_paths);
}

bool ListedSource::Contains(std::string_view path) const {
    return std::binary_search(_paths.begin(), _paths.end(), path);
}

std::optional<std::string> ListedSource::Read(std::string_view path) const {
    if (!Contains(path)) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadListed(std::string(path));
    if (!bytes) {
        Log::Error("{} in {} is damaged", path, _name);
    }
    return bytes;
}

std::vector<std::string> ListedSource::List(std::string_view folder) const {
    std::string prefix(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) {
        prefix += '/';
    }
    // Paths with the same prefix are neighbours once sorted. "art" becomes "art/", which leaves
    // out "art.png" and "artist/a.png"; an empty prefix matches every path.
    const auto first = std::ranges::lower_bound(_paths, prefix);
    const auto isInside = [&](const std::string& path) { return path.starts_with(prefix); };
    return {first, std::find_if_not(first, _paths.end(), isInside)};
}

}  // namespace ff
