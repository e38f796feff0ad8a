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

void BundleCache::Store(std::string_view address, int version, std::string_view bytes) {
    if (_folder.empty()) {
        return;
    }
    Drop(address);
    ReplaceFile(FolderOf(address) / std::to_string(version), bytes);
}

void BundleCache::Drop(std::string_view address) {
    if (_folder.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(FolderOf(address), ignored);
}

void BundleCache::Clear() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

}  // namespace ff
