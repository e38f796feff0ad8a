/*
 * Lists the regular files below a folder once, on construction, and reads their contents from disk
 * on demand. Files added later are not found.
 */
#include "engine/assets/FolderSource.h"

#include "engine/base/Files.h"

namespace ff {
namespace fs = std::filesystem;
namespace {

std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    // If the folder cannot be opened, the error code is set and the iterator equals the end, so
    // the list is empty.
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, error)) {
        if (entry.is_regular_file(error)) {
            // Relative and with forward slashes, such as "art/hero.png".
            paths.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    return paths;
}

}  // namespace

FolderSource::FolderSource(fs::path folder)
    : ListedSource(folder.string(), FilesBelow(folder)), _folder(std::move(folder)) {}

std::optional<std::string> FolderSource::ReadListed(const std::string& path) const {
    return ReadFile(_folder / path);
}

}  // namespace ff
