/*
 * Detects the device's id and language once, and leaves the network question as a function to be
 * asked each time. The id is read from the data folder, or made and stored there when it is
 * missing or damaged; without a folder each call of Detect makes a new one.
 */
#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <random>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"

namespace ff {
namespace {

constexpr size_t kIdDigits = 32;

std::string MakeId() {
    std::random_device entropy;
    std::string id;
    while (id.size() < kIdDigits) {
        // Each draw gives 32 bits as 8 digits, zero-padded, so four draws fill the id exactly.
        id += fmt::format("{:08x}", entropy());
    }
    return id;
}

std::string LoadOrMakeId(const std::filesystem::path& file) {
    if (const std::optional<std::string> stored = ReadFile(file)) {
        const std::string_view id = Trim(*stored);
        if (id.size() == kIdDigits && id.find_first_not_of("0123456789abcdef") == id.npos) {
            return std::string(id);
        }
        // The message names only the file, since the id must stay out of logs.
        Log::Error("The device id in {} is damaged; making a new one", file.string());
    }
    const std::string id = MakeId();
    ReplaceFile(file, id + "\n", Durability::kSurvivesPowerLoss, Access::kOwnerOnly);
    return id;
}

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) {
            continue;
        }
        const std::string_view name = locale;
        // "de_DE.UTF-8" gives "de"; "C" has one letter and gives "en". The first variable that is
        // not empty decides, and later ones are not tried.
        const std::string_view language = name.substr(0, name.find_first_of("_.:@-"));
        return language.size() == 2 ? ToLower(language) : "en";
    }
    return "en";
}

bool HasWorkingInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        // Some sandboxes hide the list; the connection itself will tell.
        return true;
    }
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        found |= (entry->ifa_flags & IFF_UP) != 0;
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

Device Device::Detect(const std::filesystem::path& dataFolder) {
    return {dataFolder.empty() ? MakeId() : LoadOrMakeId(dataFolder / "device-id"), SystemLanguage(),
            &HasWorkingInterface};
}

}  // namespace ff
