/*
 * Finds files in sources and turns references between them into assets. Lookups go through
 * AssetIn, which yields an asset only if the source contains the path, so a failed search is an
 * empty asset that callers can test.
 */
#include "engine/assets/Asset.h"

#include <filesystem>

#include "engine/assets/FolderSource.h"
#include "engine/base/Files.h"
#include "engine/scene/World.h"

namespace ff {
namespace {

struct CurrentPackage {
    std::shared_ptr<const AssetSource> source = std::make_shared<FolderSource>(ContentFolder() / "package");
};

Asset AssetIn(const std::shared_ptr<const AssetSource>& source, const std::filesystem::path& path) {
    // Sources are asked for plain paths only: "units/../icons/a.png" becomes "icons/a.png". One
    // file thus also gets one Id, however it was referred to.
    std::string normal = path.lexically_normal().generic_string();
    return source && source->Contains(normal) ? Asset{source, std::move(normal)} : Asset{};
}

}  // namespace

std::optional<std::string> Asset::Read() const {
    return source ? source->Read(path) : std::nullopt;
}

std::string Asset::Stem() const {
    return std::filesystem::path(path).stem();
}

std::string Asset::Id() const {
    return source ? source->Name() + "/" + path : "(no asset)";
}

Asset Asset::Resolve(std::string_view reference) const {
    // The nearest file wins, so a bundle can carry its own version of a file that the package has
    // too.
    if (Asset beside = AssetIn(source, std::filesystem::path(path).parent_path() / reference)) {
        return beside;
    }
    if (Asset fromRoot = AssetIn(source, reference)) {
        return fromRoot;
    }
    return PackagedAsset(reference);
}

void SetPackage(std::shared_ptr<const AssetSource> package) {
    Service<CurrentPackage>().source = std::move(package);
}

std::shared_ptr<const AssetSource> Package() {
    return Service<CurrentPackage>().source;
}

Asset PackagedAsset(std::string_view path) {
    // Without a world the answer is none, and the service is not asked for.
    return World::Exists() ? AssetIn(Package(), path) : Asset{};
}

}  // namespace ff
