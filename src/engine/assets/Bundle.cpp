/*
 * Opens zip files through libzip and serves their entries as a listed source. Both ways of opening
 * fill an Archive, from memory or from disk, and hand it to a Bundle, which takes its paths from
 * the zip directory and unpacks an entry at each read. Checking reads every listed entry once and
 * gives up the whole bundle at the first failure.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>

#include "engine/assets/ListedSource.h"
#include "engine/base/Log.h"

namespace ff {
namespace {

// 256 MiB, compared with the size the directory declares, before that much memory is allocated.
constexpr zip_uint64_t kMaxEntryBytes = 256 << 20;

// Owns the zip handle and, for a bundle in memory, the bytes it reads from. The destructor's body
// runs before the members go, so the handle is discarded while the bytes still exist.
struct Archive {
    ~Archive() {
        if (zip) {
            zip_discard(zip);
        }
    }

    std::string bytes;
    zip_t* zip = nullptr;
};

std::vector<std::string> FilesIn(zip_t* zip) {
    std::vector<std::string> paths;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        const char* path = zip_get_name(zip, static_cast<zip_uint64_t>(index), 0);
        // Entries ending in a slash are folders, and libzip gives null for a name it cannot
        // deliver.
        if (path && !std::string_view(path).ends_with('/')) {
            paths.emplace_back(path);
        }
    }
    return paths;
}

class Bundle final : public ListedSource {
public:
    // The base is initialised before the member, so FilesIn still sees the archive that is moved
    // afterwards.
    Bundle(std::string name, std::unique_ptr<Archive> archive)
        : ListedSource(std::move(name), FilesIn(archive->zip)), _archive(std::move(archive)) {}

private:
    std::optional<std::string> ReadListed(const std::string& path) const override {
        zip_stat_t entry;
        if (zip_stat(_archive->zip, path.c_str(), 0, &entry) != 0 || entry.size > kMaxEntryBytes) {
            return std::nullopt;
        }
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive->zip, entry.index, 0),
                                                                      &zip_fclose);
        std::string bytes(entry.size, '\0');
        // A short read or an error, which is -1, fails the entry; partial bytes are never
        // returned.
        if (!file || zip_fread(file.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size)) {
            return std::nullopt;
        }
        // The checksum is only compared on reading past the end.
        char beyond = 0;
        if (zip_fread(file.get(), &beyond, 1) != 0) {
            return std::nullopt;
        }
        return bytes;
    }

    std::unique_ptr<Archive> _archive;
};

}  // namespace

std::shared_ptr<const AssetSource> OpenBundle(std::string name, std::string bytes) {
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::move(bytes);
    // The 0 tells libzip not to free the buffer. It does not copy it either, so the bytes are
    // first moved to their final place in the Archive.
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, nullptr);
    // To the library, no bytes at all are a new archive.
    if (source && !archive->bytes.empty()) {
        archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    }
    if (!archive->zip) {
        // A successful open hands the source to the zip handle. Only when there is no handle is it
        // still ours to free; null is accepted.
        zip_source_free(source);
        Log::Error("The bundle {} is damaged", name);
        return nullptr;
    }
    return std::make_shared<Bundle>(std::move(name), std::move(archive));
}

namespace {

// A damaged entry is logged, by name, as it is read.
std::shared_ptr<const AssetSource> Checked(std::shared_ptr<const AssetSource> bundle) {
    if (!bundle) {
        return nullptr;
    }
    for (const std::string& path : bundle->List("")) {
        if (!bundle->Read(path)) {
            return nullptr;
        }
    }
    return bundle;
}

}  // namespace

std::shared_ptr<const AssetSource> OpenCheckedBundle(std::string name, std::string bytes) {
    return Checked(OpenBundle(std::move(name), std::move(bytes)));
}

std::shared_ptr<const AssetSource> OpenBundleFile(std::string name, const std::filesystem::path& file, bool checked) {
    auto archive = std::make_unique<Archive>();
    std::error_code failure;
    // To the library, an empty file is a new archive.
    if (std::filesystem::file_size(file, failure) > 0 && !failure) {
        archive->zip = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    }
    // Covers a missing or empty file as well as one that libzip refuses, since the handle stays
    // null in each case.
    if (!archive->zip) {
        Log::Error("The bundle {} is damaged", name);
        return nullptr;
    }
    auto bundle = std::make_shared<Bundle>(std::move(name), std::move(archive));
    return checked ? Checked(std::move(bundle)) : bundle;
}

}  // namespace ff
