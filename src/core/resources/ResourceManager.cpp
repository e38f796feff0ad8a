/*
 * Looks assets up by lower-case key and remembers each answer, found or not. AddBundle fills the
 * list that FindInBundles walks in order. Both kinds of look-up share one map, so the first one to
 * ask for a key settles its answer for the other as well. Bundles therefore have to be added
 * before their keys are asked for.
 */
#include "core/resources/ResourceManager.h"

#include "core/data/Table.h"
#include "core/platform/BuildConfig.h"
#include "core/tables/BundleProperty.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Services.h"
#include "engine/text/Strings.h"

namespace ff {

REGISTER_COMPONENT(ResourceManager);

void ResourceManager::OnCreated() {
    Owner().KeepAcrossScenes();
    _bUseBundle = Service<BuildConfig>().useBundles;
}

Asset ResourceManager::Retrieve(std::string_view key, AssetIndex::Extensions extensions, Finder find) {
    const auto [entry, isNew] = m_resourceMap.try_emplace(ToLower(key));
    auto& [lowerKey, asset] = *entry;
    if (isNew) {
        asset = (this->*find)(lowerKey, extensions);
        if (!asset) {
            Log::Debug("There isn't resource of named \"{}\".", lowerKey);
        }
    }
    // The remembered asset may have been found for another kind, so its extension is tested on
    // every call: a key first found as a .glb gives nothing to a look-up for TextAsset.
    const auto fits = [path = ToLower(asset.path)](std::string_view extension) { return path.ends_with(extension); };
    return std::ranges::any_of(extensions, fits) ? asset : Asset{};
}

Asset ResourceManager::FindInBundles(const std::string& key, AssetIndex::Extensions extensions) {
    for (const auto& [bundle, path] : _bundleList) {
        if (key.find(path) == key.npos) {
            continue;
        }
        // The key "bundledata/arts/h01_1" is searched as "h01_1". Without a slash, npos + 1 wraps
        // to 0 and the whole key is used.
        Asset asset = bundle.FindByName(key.substr(key.rfind('/') + 1), extensions);
        if (!asset) {
            Log::Error("Bundle Data Not Found \"{}\".", key);
        }
        return asset;
    }
    return {};
}

Asset ResourceManager::FindInPackage(const std::string& key, AssetIndex::Extensions extensions) {
    // The package is indexed at the first look-up that needs it, and the index is then kept.
    if (!_package) {
        _package.emplace(Package());
    }
    return _package->FindByPath(key, extensions);
}

void ResourceManager::AddBundle(std::string_view resourcePath, std::shared_ptr<const AssetSource> bundle) {
    // Keys are in lower case when they are compared with this path, so it must be too.
    _bundleList.push_back({AssetIndex(std::move(bundle)), ToLower(resourcePath)});
}

bool ResourceManager::ReadBundleTable(std::shared_ptr<const AssetSource> bundle) {
    const Asset table = bundle ? AssetIndex(bundle).FindByName(kBundleTableName, TextAsset::kExtensions) : Asset{};
    const std::optional<std::string> document = table.Read();
    // The first row only describes the table.
    const bool isUsable = document && GameTables().Load("BundleTable", *document) && Table<BundleProperty>::Count() > 1;
    if (!isUsable) {
        Log::Error("The bundle table is missing or lists no bundle");
    }
    return isUsable;
}

void ResourceManager::LoadLocalBundles() {
    const BuildConfig build = BuildConfig::Default();
    const auto open = [&](std::string_view name) {
        const auto file =
            ContentFolder() / "cdn/bundles" / build.appVersion / (std::string(name) + build.bundleExtension);
        // A file that cannot be read is passed on as empty content. The loop below leaves out a
        // bundle that did not open.
        return OpenBundle(file.string(), ReadFile(file).value_or(""));
    };
    if (!ReadBundleTable(open(kBundleTableName))) {
        return;
    }
    // Skips the descriptive row. ReadBundleTable has made sure that at least one more follows.
    for (const auto& row : std::span(Table<BundleProperty>::TableList()).subspan(1)) {
        if (auto bundle = open(row->_bundleFileName)) {
            AddBundle(row->_resourcePath, std::move(bundle));
        }
    }
    _bBundleLoaded = true;
}

}  // namespace ff
