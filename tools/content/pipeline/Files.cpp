/*
 * Reads and writes files whole, and lists or mirrors folders of them. Paths in a FileSet are
 * relative to a root with forward slashes, just as ListFiles returns them, so the two can be
 * compared as text.
 */
#include "tools/content/pipeline/Files.h"

#include <algorithm>
#include <fstream>

#include "tools/content/pipeline/Problems.h"

namespace ff::builder {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // After an error the size is a huge number that must not be allocated.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(bytes.data(), std::ssize(bytes))) {
        throw ContentError({path.string()}, "cannot be read");
    }
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Next to its target and so on the same file system, where a rename can replace the old file
    // in one go.
    const fs::path partial = path.string() + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so a full disk shows in the check below.
    file.close();
    if (!file) {
        throw ContentError({path.string()}, "cannot be written");
    }
    fs::rename(partial, path);
}

std::vector<std::string> ListFiles(const fs::path& root, std::string_view folder) {
    std::vector<std::string> paths;
    if (!fs::is_directory(root / folder)) {
        return paths;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file()) {
            paths.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Directories are walked in no particular order, and digests made from this list depend on it.
    std::ranges::sort(paths);
    return paths;
}

FileSet ReadFolder(const fs::path& root) {
    FileSet files;
    for (const std::string& path : ListFiles(root)) {
        files[path] = ReadFile(root / path);
    }
    return files;
}

void MirrorFolder(const fs::path& root, std::string_view folder, const FileSet& files) {
    // Old files go first, so that a file "a" doesn't stand in the way of a new "a/b".
    for (const std::string& path : ListFiles(root, folder)) {
        if (!files.contains(path)) {
            fs::remove(root / path);
        }
    }
    for (const auto& [path, bytes] : files) {
        // Paths outside the folder are skipped, so the same set can be passed for several folders.
        if (path.starts_with(folder) && (!fs::exists(root / path) || ReadFile(root / path) != bytes)) {
            WriteFile(root / path, bytes);
        }
    }
}

}  // namespace ff::builder
