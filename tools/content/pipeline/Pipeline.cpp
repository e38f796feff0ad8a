/*
 * Runs the steps whose code or inputs have changed and publishes the files of all of them. Keys
 * guard two levels: one for each step's cached files, and one for the whole build, which ends the
 * work early when nothing has changed. Every step's files are read back from its cache, whether or
 * not it ran, then checked, packed into bundles and mirrored into the published folders.
 */
#include "tools/content/pipeline/Pipeline.h"

#include "tools/content/pipeline/Bundles.h"
#include "tools/content/pipeline/CodeDigests.h"
#include "tools/content/pipeline/Digest.h"

namespace ff::builder {

namespace {

namespace fs = std::filesystem;

// Mirroring deletes whatever else lies in these.
constexpr std::string_view kPublishedFolders[] = {kPackageFolder, kCdnFolder, kServerTablesFolder};

std::string KeyOf(const Step& step, const Sources& sources) {
    Digest digest;
    for (const std::string& prefix : step.code) {
        digest.Add(CodeDigest(prefix));
    }
    for (const std::string& input : step.inputs) {
        // An input can be a single file or a folder. Paths are digested along with contents, so
        // renaming a file also changes the key.
        const bool isFile = fs::is_regular_file(sources.Root() / input);
        for (const std::string& path : isFile ? std::vector{input} : sources.List(input)) {
            digest.Add(path);
            digest.Add(sources.Read(path));
        }
    }
    return std::to_string(digest.Value());
}

// Includes the names of the published files, so that one deleted by hand comes back.
std::string KeyOfBuild(const std::vector<std::string>& stepKeys, const fs::path& out) {
    Digest digest;
    digest.Add(CodeDigest("tools/content/"));
    for (const std::string& key : stepKeys) {
        digest.Add(key);
    }
    for (const std::string_view folder : kPublishedFolders) {
        for (const std::string& path : ListFiles(out, folder)) {
            digest.Add(path);
        }
    }
    return std::to_string(digest.Value());
}

bool Holds(const fs::path& keyFile, const std::string& key) {
    // A missing key file counts as a mismatch, so a first build runs everything.
    return fs::exists(keyFile) && ReadFile(keyFile) == key;
}

// Returns whether the step had to run.
bool Refresh(const Step& step, const std::string& key, const Sources& sources, const fs::path& cache) {
    if (Holds(cache / "key", key)) {
        return false;
    }
    Output output;
    step.run(sources, output);
    // The key goes first and comes back last: an interrupted run leaves no cache that passes for complete.
    fs::remove(cache / "key");
    MirrorFolder(cache / "files", "", output.Take());
    WriteFile(cache / "key", key);
    return true;
}

}  // namespace

std::vector<std::string> Pipeline::Build(const Sources& sources, const fs::path& out) const {
    const fs::path cache = out / ".cache";
    std::vector<std::string> keys;
    for (const Step& step : steps) {
        keys.push_back(KeyOf(step, sources));
    }
    std::vector<std::string> ran;
    if (Holds(cache / "key", KeyOfBuild(keys, out))) {
        return ran;
    }

    Output all;
    for (size_t index = 0; index < steps.size(); ++index) {
        const fs::path stepCache = cache / "steps" / steps[index].name;
        if (Refresh(steps[index], keys[index], sources, stepCache)) {
            ran.push_back(steps[index].name);
        }
        for (auto& [path, bytes] : ReadFolder(stepCache / "files")) {
            all.Add(path, std::move(bytes));
        }
    }
    FileSet files = all.Take();
    // Sees the files before they are zipped and before anything is published. If it throws, the
    // published folders stay as they were, and the refreshed step caches are kept for the next
    // build.
    if (check) {
        check(sources, files);
    }

    PackBundles(files, cache / "bundles");
    // As in Refresh, the key is gone while the folders change, so an interrupted build is
    // published again.
    fs::remove(cache / "key");
    for (const std::string_view folder : kPublishedFolders) {
        MirrorFolder(out, folder, files);
    }
    // Computed afresh, because the mirroring may have changed the published names that go into it.
    WriteFile(cache / "key", KeyOfBuild(keys, out));
    return ran;
}

}  // namespace ff::builder
