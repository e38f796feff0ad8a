// The settings of this build; fivefold.jsonc explains each. Reach them as Service<BuildConfig>().
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace ff {

struct BuildConfig {
    struct Server {
        std::string host;
        uint16_t port = 0;
    };

    // The file beside the built content.
    static BuildConfig Default();
    // Takes over the values that a file has. Throws std::runtime_error, naming the file and the setting, on a bad one.
    void Read(const std::filesystem::path& file);
    // Points every address at one server on this machine, and the pages given as paths with them.
    void UseLocalServer(uint16_t httpPort, uint16_t loginPort);

    std::string appVersion;
    bool movoStore = false;
    bool varnoStore = false;
    std::string sign;
    std::string cipherKey;
    std::string maintenanceBypassDevice;

    std::string configurationHost;
    std::string bundleExtension;
    bool useBundles = true;

    // Both go by Network::ConnectServerType.
    int serverType = 0;
    std::array<Server, 12> servers;

    // Web addresses, empty where there is none to open.
    struct Pages {
        std::string forum;
        std::string socialNetwork;
        std::string reviewSite;
        std::string indonesianCommunity;
        std::string varnoStore;
        std::string otherStore;
    } pages;
    // Those pages that the settings gave as paths, such as "/store.html". They are below the configuration host,
    // and move with it.
    Pages pagePaths;

    struct Services {
        std::string arenaLeaderboard;
        std::string videoGameId;
        std::string gameServiceUser;
        std::string socialNetworkUser;
    } services;
};

}  // namespace ff
