// Fetches one bundle: from the cache when that holds the version, otherwise over HTTP and then into the cache. Every
// entry is checked both ways, and a damaged copy in the cache is dropped and fetched again.
#pragma once

#include "engine/assets/Asset.h"

namespace ff {

class HttpRequest;

class BundleDownload {
public:
    // Without a version the cache is neither read nor written.
    explicit BundleDownload(std::string address, std::optional<int> version = std::nullopt);
    ~BundleDownload();

    // True once there is a bundle or an error.
    bool Poll();

    float Progress() const;
    // Also set when what arrived is no bundle, or has a damaged entry.
    const std::string& Error() const { return _error; }
    const std::shared_ptr<const AssetSource>& Result() const { return _bundle; }

private:
    std::string Name() const;
    std::shared_ptr<const AssetSource> Open(std::string bytes) const;

    std::string _address;
    std::optional<int> _version;
    std::unique_ptr<HttpRequest> _request;
    std::shared_ptr<const AssetSource> _bundle;
    std::string _error;
};

}  // namespace ff
