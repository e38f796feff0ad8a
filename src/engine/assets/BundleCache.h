// Downloaded bundles on disk, one version of each address. Reach it as Service<BundleCache>().
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ff {

class BundleCache {
public:
    // Until this is called the cache keeps nothing.
    void Open(std::filesystem::path folder);

    std::optional<std::string> Load(std::string_view address, int version) const;
    // Where the version is kept, if it is.
    std::optional<std::filesystem::path> FileOf(std::string_view address, int version) const;
    // Whole or not at all. Drops the address's other versions. False when nothing was kept.
    bool Store(std::string_view address, int version, std::string_view bytes);
    // Forgets every version of the address.
    void Drop(std::string_view address);
    void Clear();

private:
    std::filesystem::path FolderOf(std::string_view address) const;

    std::filesystem::path _folder;
};

}  // namespace ff
