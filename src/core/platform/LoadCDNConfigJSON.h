// Fetches the remote configuration, once a run: whether the server is open, the version limits, notices and addresses.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace ff {

struct CDNConfig {
    int32_t serveruse = 0;  // 0 during maintenance.
    std::string emergencytext;
    std::string emergencytext_en;
    std::string emergencytext_jp;
    std::string openVersion;
    std::string limitedVersion;
    std::string openIosVersion;
    std::string limitedIosVersion;
    std::string ip;
    int16_t port = 0;
    std::string noticeText;
    std::string buyEventText;
    std::string noticeEng;
    std::string buyEventEng;
    std::string marketUrl;
    std::string marketDravoGoogleUrl;
    std::string marketIosUrl;
    // These four end with the app version and a slash.
    std::string bundleAosUrl;
    std::string bundleIosUrl;
    std::string bundleAosUrlDev;
    std::string bundleIosUrlDev;
    std::string pngUrl;
};

class LoadCDNConfigJSON final : public Single<LoadCDNConfigJSON> {
public:
    bool IsLoaded() const { return _config.has_value(); }
    bool IsDownLoadError() const { return _isDownLoadError; }
    // Null until it is loaded.
    CDNConfig* GetData() { return _config ? &*_config : nullptr; }

    // A document that is not whole is logged and changes nothing.
    void ProcessCDNConfig(std::string_view json);

private:
    void OnCreated() override;
    void OnStarted() override;
    Routine Download();

    std::optional<CDNConfig> _config;
    bool _isDownLoadError = false;
};

// The loaded configuration, else an empty one.
const CDNConfig& RemoteConfig();

}  // namespace ff
