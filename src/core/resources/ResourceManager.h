// Downloads the content bundles at start-up, holds them for the run, and finds assets in them and in the package.
//
//     Instantiate(ResourceManager::Instance->RetrieveObject<Template>(ResourceManager::CharacterPath() + "H01_1"));
#pragma once

#include <unordered_map>

#include "engine/assets/AssetIndex.h"
#include "engine/base/Signal.h"
#include "engine/scene/Members.h"

namespace ff {

class BundleDownload;
struct BundleProperty;

// The kinds of asset that a look-up can ask for.
struct Template {
    static constexpr std::string_view kExtensions[] = {".xml", ".glb", ".wav"};
};
struct TextAsset {
    static constexpr std::string_view kExtensions[] = {".xml", ".txt"};
};
struct SoundAsset {
    static constexpr std::string_view kExtensions[] = {".wav"};
};
struct ClipAsset {
    static constexpr std::string_view kExtensions[] = {".xml", ".glb"};
};

class ResourceManager final : public Single<ResourceManager> {
public:
    static std::string CharacterPath() { return "BundleData/Arts/Character/Prefab/"; }

    // A key is a path without extension, in any case. Only the first bundle whose path occurs in the key is searched,
    // for the key's last name. Misses are remembered too, and logged only the first time.
    template <class Kind>
    Asset RetrieveObject(std::string_view key) {
        return Retrieve(key, Kind::kExtensions, &ResourceManager::FindInBundles);
    }

    template <class Kind>
    Asset RetrieveObjectInPackage(std::string_view key) {
        return Retrieve(key, Kind::kExtensions, &ResourceManager::FindInPackage);
    }

    void AddBundle(std::string_view resourcePath, std::shared_ptr<const AssetSource> bundle);
    // Takes the bundles straight from the built content, in place of a download. For development and tests.
    void LoadLocalBundles();

    void StartBunddleLoad();
    CALLBACK(DownloadStart);
    CALLBACK(RestartDownloadBundleTable);
    CALLBACK(RestartDownloadBundleData);
    bool IsDownloading() const { return _www != nullptr; }

    // Just before the player is asked whether new content may be downloaded.
    Signal<> askingConsent;
    // Every frame from the player's consent until the last bundle is in.
    Signal<> downloading;
    Signal<> bundlesLoaded;

    // The content's version has changed since the last complete download.
    bool _bNeedPatch = false;
    bool _bBundleLoaded = false;
    int _downloadCount = 0;
    int _downloadEndCount = 0;
    // Of the running download, from 0 to 1; -1 between downloads.
    float _downloadProgress = -1.0f;

private:
    struct LoadedBundle {
        AssetIndex _bundle;
        std::string _path;
    };
    using Finder = Asset (ResourceManager::*)(const std::string& key, AssetIndex::Extensions);

    static constexpr std::string_view kBundleTableName = "AndroidBundleTable";

    void OnCreated() override;
    void Update() override;

    Asset Retrieve(std::string_view key, AssetIndex::Extensions extensions, Finder find);
    Asset FindInBundles(const std::string& key, AssetIndex::Extensions extensions);
    Asset FindInPackage(const std::string& key, AssetIndex::Extensions extensions);

    static bool ReadBundleTable(std::shared_ptr<const AssetSource> bundle);
    Routine DownloadBundleTable();
    Routine DownloadBundle(std::shared_ptr<const BundleProperty> row);
    void Ask(std::string_view systemKey, std::string_view callback);

    std::unordered_map<std::string, Asset> m_resourceMap;
    std::vector<LoadedBundle> _bundleList;
    std::optional<AssetIndex> _package;

    bool _bUseBundle = true;
    // The table is in, and the player has agreed to the download or need not be asked.
    bool _bAgree = false;
    // The running download, or the failed one until it is tried again.
    std::shared_ptr<BundleDownload> _www;
    std::shared_ptr<const BundleProperty> saveProp;
};

}  // namespace ff
