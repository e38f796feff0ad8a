// One stage of the content build: it reads sources and emits files. A step runs again only when its inputs or its
// code changed; otherwise what it emitted last time is used.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/pipeline/Files.h"
#include "tools/content/pipeline/Problems.h"

namespace ff::builder {

// The content/ folder. Paths are relative to it.
class Sources {
public:
    explicit Sources(std::filesystem::path root) : _root(std::move(root)) {}

    // Every file below a folder that ends in `suffix`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix = "") const;
    std::string Read(std::string_view path) const { return ReadFile(_root / path); }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

// Where emitted files go, as the first part of their paths in a FileSet.
inline constexpr std::string_view kPackageFolder = "package/";
inline constexpr std::string_view kCdnFolder = "cdn/";
inline constexpr std::string_view kServerTablesFolder = "tables/";
// These are zipped into the cdn folder.
inline constexpr std::string_view kBundledFolder = "bundled/";

// Collects a step's files. Safe to call from several threads. Emitting one path twice is an error.
class Output {
public:
    // Ships with the app: "art/cards/H01_1.png".
    void AddToPackage(std::string_view path, std::string bytes);
    // Downloaded at start-up: "BundleData/Sounds/Hit.wav". The files of one folder make one bundle.
    void AddToBundle(std::string_view path, std::string bytes);
    // Served as it is: "png/guide/eng/Battle_0.png".
    void AddToCdn(std::string_view path, std::string bytes);
    // The path begins with one of the folders above.
    void Add(std::string path, std::string bytes);

    FileSet Take() { return std::move(_files); }

private:
    std::mutex _mutex;
    FileSet _files;
};

struct Step {
    // Also names the step's folder in the cache.
    std::string name;
    // Every folder or file of the sources that the step reads.
    std::vector<std::string> inputs;
    // How the paths of the C++ files begin that decide what it emits: "tools/content/sound/", "src/engine/render/".
    std::vector<std::string> code;
    // Runs on the main thread, and throws ContentError to refuse.
    std::function<void(const Sources&, Output&)> run;
};

// Calls `work` with 0 to count - 1 on all cores, then rethrows the first error, if any.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace ff::builder
