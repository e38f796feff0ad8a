// Finds the files of a source as the game names them: without an extension, and in any case.
#pragma once

#include <map>
#include <span>

#include "engine/assets/Asset.h"

namespace ff {

class AssetIndex {
public:
    // With their dots, in lower case, and the preferred one first.
    using Extensions = std::span<const std::string_view>;

    explicit AssetIndex(std::shared_ptr<const AssetSource> source);

    // By the last name alone, in whatever folder.
    Asset FindByName(std::string_view name, Extensions extensions) const;
    Asset FindByPath(std::string_view path, Extensions extensions) const;

private:
    using Paths = std::map<std::string, std::string>;

    Asset Find(const Paths& paths, std::string_view key, Extensions extensions) const;

    std::shared_ptr<const AssetSource> _source;
    Paths _byName;
    Paths _byPath;
};

}  // namespace ff
