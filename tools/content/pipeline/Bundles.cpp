/*
 * Takes the files below the bundled folder out of the set, groups them by folder and puts one zip
 * for each back in, along with a zipped table of names and versions. The version, a digest of a
 * bundle's names and bytes, serves both the table and the cache, where it names the zip. Entries
 * are therefore sorted and dates fixed, so that equal content gives equal results.
 */
#include "tools/content/pipeline/Bundles.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <pugixml.hpp>
#include <sstream>

#include "tools/content/pipeline/Digest.h"
#include "tools/content/pipeline/Step.h"

namespace ff::builder {

namespace {

namespace fs = std::filesystem;

struct Bundle {
    // With its final slash.
    std::string resourcePath;
    // By file name alone, without the folder.
    FileSet entries;

    // "BundleData/XML/Korean/" becomes "xml_korean".
    std::string Name() const {
        // Drops the first folder, so the path needs at least one more below it.
        std::string name = resourcePath.substr(resourcePath.find('/') + 1);
        name.pop_back();
        for (char& letter : name) {
            // tolower is defined only for values of an unsigned char, and a plain char can be
            // negative.
            letter = letter == '/' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        return name;
    }
};

int VersionOf(const FileSet& entries) {
    Digest digest;
    for (const auto& [name, bytes] : entries) {
        digest.Add(name);
        digest.Add(bytes);
    }
    // Stays within 1 to 2,000,000,000, which fits a 32-bit int and is never zero.
    return static_cast<int>(digest.Value() % 2'000'000'000) + 1;
}

std::vector<Bundle> TakeBundles(FileSet& files) {
    // Sorted, so "XML/" comes before "XML/Korean/". The reversal at the end relies on it.
    std::map<std::string, FileSet> folders;
    for (auto& [path, bytes] : files) {
        if (path.starts_with(kBundledFolder)) {
            const size_t name = path.rfind('/') + 1;
            const std::string folder = path.substr(0, name).substr(kBundledFolder.size());
            folders[folder][path.substr(name)] = std::move(bytes);
        }
    }
    // The bytes have been moved out by now, and only the emptied entries are left to drop.
    std::erase_if(files, [](const auto& file) { return file.first.starts_with(kBundledFolder); });

    std::vector<Bundle> bundles;
    for (auto& [folder, entries] : folders) {
        bundles.push_back({folder, std::move(entries)});
    }
    // The client stops at the first bundle whose path occurs in a key, so a subfolder must come before its parent.
    std::ranges::reverse(bundles);
    return bundles;
}

void WriteZip(const fs::path& path, const FileSet& entries) {
    // Zip files record local time, so this gives the same bytes in every time zone.
    std::tm fixedDate{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    const std::time_t fixedTime = std::mktime(&fixedDate);

    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) {
        throw ContentError({path.string()}, "cannot be created");
    }
    bool ok = true;
    for (const auto& [name, bytes] : entries) {
        // libzip neither copies nor frees this buffer and reads it only in zip_close, so the
        // entries must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ok = ok && index >= 0 && zip_file_set_mtime(archive, index, fixedTime, 0) == 0 &&
             zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 6) == 0;
    }
    if (!ok || zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded. The reason
        // is copied first, because its text belongs to the archive.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw ContentError({path.string()}, reason);
    }
}

std::string BundleTableXml(const std::vector<Bundle>& bundles) {
    pugi::xml_document document;
    pugi::xml_node rows = document.append_child("BundleTable").append_child("BundleInfo");
    pugi::xml_node header = rows.append_child("Data");
    FileSet versions;
    for (const Bundle& bundle : bundles) {
        const std::string name = bundle.Name();
        versions[name] = std::to_string(VersionOf(bundle.entries));
        pugi::xml_node row = rows.append_child("Data");
        // The map has just grown by this bundle, so the numbers start at 1; 0 is the header's.
        row.append_attribute("ID") = versions.size();
        row.append_attribute("ResourcePath") = bundle.resourcePath.c_str();
        row.append_attribute("BundleFileName") = name.c_str();
        row.append_attribute("Version") = versions[name].c_str();
    }
    header.append_attribute("ID") = 0;
    // A digest of all names and versions, so a change in one bundle changes it too. The row was
    // appended before the loop to stand first, and can be filled only now.
    header.append_attribute("Version") = VersionOf(versions);

    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace

void PackBundles(FileSet& files, const fs::path& cache) {
    std::vector<Bundle> bundles = TakeBundles(files);
    std::vector<std::pair<std::string, FileSet>> archives;
    // The table must be made before the loop below moves the entries away, as their versions are
    // computed from them.
    archives.emplace_back("AndroidBundleTable", FileSet{{"AndroidBundleTable.xml", BundleTableXml(bundles)}});
    for (Bundle& bundle : bundles) {
        archives.emplace_back(bundle.Name(), std::move(bundle.entries));
    }

    Output packed;
    ParallelFor(archives.size(), [&](size_t index) {
        const auto& [name, entries] = archives[index];
        const fs::path cached = cache / name / fmt::format("{}.zip", VersionOf(entries));
        // The file name holds the version, so a zip that exists has the right content. Otherwise
        // the bundle's cache folder is emptied first, which leaves one version of each.
        if (!fs::exists(cached)) {
            fs::remove_all(cached.parent_path());
            fs::create_directories(cached.parent_path());
            WriteZip(cached, entries);
        }
        packed.Add(fmt::format("{}{}.zip", kBundlesFolder, name), ReadFile(cached));
    });
    files.merge(packed.Take());
}

}  // namespace ff::builder
