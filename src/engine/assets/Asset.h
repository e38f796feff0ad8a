// Where files come from. A source is the package or one bundle; an asset is one file in a source.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

// Paths are relative, use '/' and include the extension.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    // Names the source in logs and cache keys.
    virtual const std::string& Name() const = 0;
    virtual bool Contains(std::string_view path) const = 0;
    // None when the file is absent or damaged.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    // Every path below a folder ("" for all), sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

// Cheap to copy, and keeps its source open. A default one is "none".
struct Asset {
    std::shared_ptr<const AssetSource> source;
    std::string path;

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Asset&) const = default;

    std::optional<std::string> Read() const;
    // The file's name without folder or extension.
    std::string Stem() const;
    // Source and path, for logs and cache keys.
    std::string Id() const;
    // A file that this one refers to: beside it, else from the root of its source, else in the package, else none.
    Asset Resolve(std::string_view reference) const;
};

// The files that ship with the app: "package" in the built content, unless the world was given another.
void SetPackage(std::shared_ptr<const AssetSource> package);
std::shared_ptr<const AssetSource> Package();
// None when the package has no such file.
Asset PackagedAsset(std::string_view path);

}  // namespace ff
