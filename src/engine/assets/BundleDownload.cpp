#include "engine/assets/BundleDownload.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/platform/HttpRequest.h"
#include "engine/scene/Services.h"

namespace ff {

BundleDownload::BundleDownload(std::string address, std::optional<int> version)
    : _address(std::move(address)), _version(version) {
    // Read from the kept file as it is needed, so that a bundle of megabytes does not stay in memory.
    if (const auto cached = version ? Service<BundleCache>().FileOf(_address, *version) : std::nullopt) {
        _bundle = OpenBundleFile(Name(), *cached, true);
        // Kept, it would fail the same way at every start.
        if (!_bundle) {
            Service<BundleCache>().Drop(_address);
        }
    }
    if (!_bundle) {
        _request = std::make_unique<HttpRequest>(_address);
    }
}

BundleDownload::~BundleDownload() = default;

// The version is part of the name because loaded assets are remembered by it.
std::string BundleDownload::Name() const {
    return _version ? _address + "#" + std::to_string(*_version) : _address;
}

std::shared_ptr<const AssetSource> BundleDownload::Open(std::string bytes) const {
    return OpenCheckedBundle(Name(), std::move(bytes));
}

bool BundleDownload::Poll() {
    if (!_request) {
        return true;
    }
    _request->Poll();
    if (!_request->IsDone()) {
        return false;
    }

    const std::unique_ptr<HttpRequest> request = std::move(_request);
    _error = request->Error();
    if (!_error.empty()) {
        return true;
    }
    _bundle = Open(request->Body());
    if (!_bundle) {
        _error = "The download is not a bundle";
        return true;
    }
    // Once kept, these very bytes are read from the file, and the download can go.
    BundleCache& cache = Service<BundleCache>();
    const auto kept = _version && cache.Store(_address, *_version, request->Body()) ? cache.FileOf(_address, *_version)
                                                                                    : std::nullopt;
    if (auto fromFile = kept ? OpenBundleFile(Name(), *kept, false) : nullptr) {
        _bundle = std::move(fromFile);
    }
    return true;
}

float BundleDownload::Progress() const {
    if (_request) {
        return _request->Progress();
    }
    return _bundle ? 1.0f : 0.0f;
}

}  // namespace ff
