/*
 * Maps lowercased names and paths to the source's real paths, so lookups ignore case while reads
 * use the original spelling. Extensions are tried in order, and the first hit wins.
 */
#include "engine/assets/AssetIndex.h"

#include "engine/text/Strings.h"

namespace ff {

AssetIndex::AssetIndex(std::shared_ptr<const AssetSource> source) : _source(std::move(source)) {
    for (const std::string& path : _source->List("")) {
        const std::string lower = ToLower(path);
        // For "Art/Hero.PNG" the keys are "art/hero.png" and "hero.png". Without a slash, rfind
        // gives npos, and adding 1 wraps to 0, so the whole path is the name.
        _byPath.emplace(lower, path);
        // emplace keeps the first entry, so of files sharing a name in different folders, the one
        // listed first is found.
        _byName.emplace(lower.substr(lower.rfind('/') + 1), path);
    }
}

Asset AssetIndex::FindByName(std::string_view name, Extensions extensions) const {
    return Find(_byName, name, extensions);
}

Asset AssetIndex::FindByPath(std::string_view path, Extensions extensions) const {
    return Find(_byPath, path, extensions);
}

Asset AssetIndex::Find(const Paths& paths, std::string_view key, Extensions extensions) const {
    for (const std::string_view extension : extensions) {
        if (const auto found = paths.find(ToLower(key).append(extension)); found != paths.end()) {
            return {_source, found->second};
        }
    }
    return {};
}

}  // namespace ff
