/*
 * Downloads a JSON configuration from the configuration host and makes it available through
 * RemoteConfig. OnStarted launches the Download routine, which waits for the request frame by
 * frame and passes the body to ProcessCDNConfig. That replaces the stored configuration once the
 * whole document has been read, so a failure leaves the previous one in place.
 */
#include "core/platform/LoadCDNConfigJSON.h"

#include <nlohmann/json.hpp>

#include "core/platform/BuildConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/HttpRequest.h"
#include "engine/scene/Services.h"
#include "engine/text/Strings.h"
#include "net/Network.h"

namespace ff {
namespace {

using Json = nlohmann::json;

// Ties a key of the JSON to its field, so a further text needs just one more row in the table.
struct TextKey {
    const char* name;
    std::string CDNConfig::*field;
    bool isBundleAddress = false;
};

// Each of these keys is required: a missing one makes ReadText throw, and the whole document is
// rejected.
constexpr TextKey kTextKeys[] = {
    {"emergencytext", &CDNConfig::emergencytext},
    {"emergencytext_en", &CDNConfig::emergencytext_en},
    {"emergencytext_jp", &CDNConfig::emergencytext_jp},
    {"openVersion", &CDNConfig::openVersion},
    {"limitedVersion", &CDNConfig::limitedVersion},
    {"openIosVersion", &CDNConfig::openIosVersion},
    {"limitedIosVersion", &CDNConfig::limitedIosVersion},
    {"ip", &CDNConfig::ip},
    {"noticeText", &CDNConfig::noticeText},
    {"buyEventText", &CDNConfig::buyEventText},
    {"noticeEng", &CDNConfig::noticeEng},
    {"buyEventEng", &CDNConfig::buyEventEng},
    {"marketUrl", &CDNConfig::marketUrl},
    {"marketDravoGoogleUrl", &CDNConfig::marketDravoGoogleUrl},
    {"marketIosUrl", &CDNConfig::marketIosUrl},
    {"bundleAosUrl", &CDNConfig::bundleAosUrl, true},
    {"bundleIosUrl", &CDNConfig::bundleIosUrl, true},
    {"bundleAosUrlDev", &CDNConfig::bundleAosUrlDev, true},
    {"bundleIosUrlDev", &CDNConfig::bundleIosUrlDev, true},
    {"pngUrl", &CDNConfig::pngUrl},
};

std::string ReadText(const Json& notice, const char* key) {
    const Json& value = notice.at(key);
    if (value.is_structured()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a plain value", key));
    }
    // Numbers and the like are taken as they are written in JSON, so 12 becomes "12"; strings lose
    // their quotes.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

int32_t ReadNumber(const Json& notice, const char* key) {
    // Going through the text accepts a number with or without quotes: 80 and "80" are the same.
    const std::optional<int32_t> number = ParseNumber<int32_t>(ReadText(notice, key));
    if (!number) {
        throw std::runtime_error(fmt::format("\"{}\" is not a whole number", key));
    }
    return *number;
}

CDNConfig ReadNotice(const Json& notice) {
    CDNConfig config;
    config.serveruse = ReadNumber(notice, "serveruse");
    config.port = static_cast<int16_t>(ReadNumber(notice, "port"));
    for (const auto& [name, field, isBundleAddress] : kTextKeys) {
        config.*field = ReadText(notice, name);
        if (isBundleAddress) {
            // Bundles lie in a folder for each app version. No slash is put in front of the
            // version, so the address in the file has to end with one.
            config.*field += Service<BuildConfig>().appVersion + "/";
        }
    }
    return config;
}

}  // namespace

REGISTER_COMPONENT(LoadCDNConfigJSON);

void LoadCDNConfigJSON::OnCreated() {
    Owner().KeepAcrossScenes();
}

void LoadCDNConfigJSON::OnStarted() {
    StartRoutine(Download());
}

Routine LoadCDNConfigJSON::Download() {
    const bool isTestBuild = Service<BuildConfig>().serverType == Network::kAlphaServer;
    const char* path = isTestBuild ? "/CDN/Dev/AndroidConfig.json" : "/CDN/Real/AndroidConfig.json";

    Log::Debug("CDNConfig Download Start");
    const HttpRequest request(Service<BuildConfig>().configurationHost + path);
    // Yields once a frame, so the game keeps running during the download. The request lives in the
    // routine and stays alive across the waits.
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    Log::Debug("CDNConfig Download Start2");

    _isDownLoadError = !request.Error().empty();
    if (_isDownLoadError) {
        Log::Error("ERROR: {}", request.Error());
        co_return;
    }
    Log::Debug("Loaded following JSON string{}", request.Body());
    ProcessCDNConfig(request.Body());
}

void LoadCDNConfigJSON::ProcessCDNConfig(std::string_view json) {
    try {
        const Json document = Json::parse(json);
        CDNConfig config;
        // Each entry replaces the one before, so the last one counts, yet all must be readable. An
        // empty array gives a default configuration; anything but an array throws.
        for (const Json& notice : document.at("notice").get_ref<const Json::array_t&>()) {
            config = ReadNotice(notice);
        }
        // Reached when every entry has been read, so no half-read configuration is ever stored.
        _config = std::move(config);
    } catch (const std::exception& error) {
        Log::Error("The remote configuration is unreadable: {}", error.what());
    }
}

const CDNConfig& RemoteConfig() {
    // Static, so the returned reference stays valid after the call. Callers get empty texts and
    // need no null check when nothing is loaded.
    static const CDNConfig kEmpty;
    const CDNConfig* loaded = LoadCDNConfigJSON::Instance ? LoadCDNConfigJSON::Instance->GetData() : nullptr;
    return loaded ? *loaded : kEmpty;
}

}  // namespace ff
