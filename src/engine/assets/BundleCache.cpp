/*
 * Stores a bundle as a file named by its version, in a folder named by the SHA-256 digest of its
 * address. An empty root folder means the cache is not open, and loading and storing then do
 * nothing.
 */
#include "engine/assets/BundleCache.h"

#include "engine/base/Files.h"
#include "engine/platform/Cipher.h"

namespace ff {

void BundleCache::Open(std::filesystem::path folder) {
    _folder = std::move(folder);
}

// Addresses come from a server, so only their digest may become a path.
std::filesystem::path BundleCache::FolderOf(std::string_view address) const {
    return _folder / Sha256Hex(address);
}

std::optional<std::string> BundleCache::Load(std::string_view address, int version) const {
    return _folder.empty() ? std::nullopt : ReadFile(FolderOf(address) / std::to_string(version));
}

std::optional<std::filesystem::path> BundleCache::FileOf(std::string_view address, int version) const {
    if (_folder.empty()) {
        return std::nullopt;
    }
    std::filesystem::path file = FolderOf(address) / std::to_string(version);
    std::error_code failure;
    // With the error code, a missing file gives false instead of an exception.
    return std::filesystem::is_regular_file(file, failure) ? std::optional(std::move(file)) : std::nullopt;
}

bool BundleCache::Store(std::string_view address, int version, std::string_view bytes) {
    if (_folder.empty()) {
        return false;
    }
    // The old versions go first, so a failed write leaves the address with none. ReplaceFile makes
    // the folder again.
    Drop(address);
    return ReplaceFile(FolderOf(address) / std::to_string(version), bytes);
}

void BundleCache::Drop(std::string_view address) {
    if (_folder.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(FolderOf(address), ignored);
}

// The root path itself is remembered, so a later Store can fill the cache again.
void BundleCache::Clear() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

}  // namespace ff
