// What the game may know of the machine it runs on. Reach it as Service<Device>().
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace ff {

struct Device {
    // This machine. Its id is made up at the first run and kept in the data folder, if there is one.
    static Device Detect(const std::filesystem::path& dataFolder);

    // 32 lower-case hexadecimal digits. It is the key to the guest account: keep it out of logs.
    std::string uniqueId;
    // The system's language in two letters.
    std::string language = "en";
    // Any working network interface counts, loopback included.
    std::function<bool()> isInternetReachable = [] { return true; };
};

}  // namespace ff
