/*
 * Reads the settings from a JSON file and checks them against a table of dotted names. SettingsOf
 * ties each name to a field of one BuildConfig, Apply walks the document and hands each value to
 * its entry, and PlacePages then joins the pages given as paths to the host. Settings that the
 * file omits keep their values. A bad file ends in an exception, but the fields taken over before
 * it stay changed.
 */
#include "core/platform/BuildConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "core/platform/Version.h"
#include "engine/base/Files.h"
#include "engine/platform/HttpRequest.h"
#include "engine/text/Strings.h"

namespace ff {
namespace {

using Json = nlohmann::json;

// The position in this list is the value of serverType and the index into servers, so the order
// matters and a new name needs a place in that array too.
constexpr std::array<std::string_view, 12> kSlotNames = {"dev",       "alpha",  "real",   "asia",   "global", "korea2",
                                                         "indonesia", "korea3", "korea4", "korea5", "korea6", "korea7"};

// One entry of the table. The take functions hold references to fields of the configuration, so a
// table must not outlive it.
struct Setting {
    // Just a view, so it has to refer to text that outlives the table, such as a literal.
    std::string_view expected;
    // False when the value is not what is expected.
    std::function<bool(const Json&)> take;
};

using SettingTable = std::map<std::string, Setting>;

Setting FromText(std::string_view expected, std::function<bool(const std::string&)> take) {
    // Values of another type are refused here, so take sees nothing but strings.
    return {expected, [take](const Json& value) { return value.is_string() && take(value.get<std::string>()); }};
}

Setting Text(std::string& field, std::string_view expected = "a text", bool (*isGood)(std::string_view) = nullptr) {
    return FromText(expected, [&field, isGood](const std::string& text) {
        // The field is written before the check; a refused value stays in it while Apply throws.
        field = text;
        return !isGood || isGood(text);
    });
}

using Pages = BuildConfig::Pages;

constexpr std::pair<std::string_view, std::string Pages::*> kPages[] = {
    {"forum", &Pages::forum},           {"socialNetwork", &Pages::socialNetwork},
    {"reviewSite", &Pages::reviewSite}, {"indonesianCommunity", &Pages::indonesianCommunity},
    {"varnoStore", &Pages::varnoStore}, {"otherStore", &Pages::otherStore},
};

bool IsPath(std::string_view text) {
    return text.starts_with('/');
}

// A path is kept apart, to be placed below whichever configuration host there is in the end.
Setting Page(BuildConfig& config, std::string Pages::*page) {
    return FromText("an http or https address, a path that starts with /, or empty",
                    [&config, page](const std::string& text) {
                        // One of the two fields is set and the other cleared, so a later file can
                        // replace a path with a full address or the reverse. "/store.html" goes
                        // into pagePaths and leaves pages empty until PlacePages fills it.
                        config.pages.*page = IsPath(text) ? "" : text;
                        config.pagePaths.*page = IsPath(text) ? text : "";
                        return text.empty() || IsPath(text) || IsWebAddress(text);
                    });
}

void PlacePages(BuildConfig& config) {
    std::string_view host = config.configurationHost;
    // The paths bring their own leading slash, so those at the end of the host are cut off to
    // avoid a double one.
    while (host.ends_with('/')) {
        host.remove_suffix(1);
    }
    for (const auto& [name, page] : kPages) {
        // Pages are rebuilt from the stored path, not from the previous result, which lets this
        // run again whenever the host changes. Full addresses are left alone.
        if (!(config.pagePaths.*page).empty()) {
            config.pages.*page = fmt::format("{}{}", host, config.pagePaths.*page);
        }
    }
}

Setting Flag(bool& field) {
    return {"true or false", [&field](const Json& value) {
                // Comparing a JSON value of another type with true gives false and doesn't throw,
                // so the type can be checked afterwards.
                field = value == true;
                return value.is_boolean();
            }};
}

Setting Address(BuildConfig::Server& field) {
    return FromText("host:port, with a port from 1 to 65535", [&field](const std::string& text) {
        // "host:7000" splits into "host" and 7000. Without a colon, npos + 1 wraps to 0 and both
        // parts are the whole text, which does no harm because the colon is checked below. A port
        // that can't be parsed becomes 0 and is refused as well.
        const size_t colon = text.rfind(':');
        field = {text.substr(0, colon), ParseNumber<uint16_t>(text.substr(colon + 1)).value_or(0)};
        return colon != text.npos && !field.host.empty() && field.port != 0;
    });
}

Setting Slot(int& field) {
    return FromText("one of the names under \"servers\"", [&field](const std::string& text) {
        // "real" gives 2. An unknown name gives the length of the list, which the next line
        // refuses.
        field = static_cast<int>(std::ranges::find(kSlotNames, text) - kSlotNames.begin());
        return field < std::ssize(kSlotNames);
    });
}

bool IsCipherKey(std::string_view text) {
    // The length counts bytes. The letter is taken as unsigned char because a plain char may be
    // signed, and then bytes from 0x80 up would be negative and pass.
    return text.size() == 8 && std::ranges::all_of(text, [](unsigned char letter) { return letter < 0x80; });
}

bool IsDeviceIdOrEmpty(std::string_view text) {
    return text.empty() || (text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos);
}

SettingTable SettingsOf(BuildConfig& config) {
    SettingTable settings = {
        {"appVersion", Text(config.appVersion, "numbers separated by dots", &IsVersion)},
        {"movoStore", Flag(config.movoStore)},
        {"varnoStore", Flag(config.varnoStore)},
        {"sign", Text(config.sign)},
        {"cipherKey", Text(config.cipherKey, "8 ASCII characters", &IsCipherKey)},
        {"maintenanceBypassDevice",
         Text(config.maintenanceBypassDevice, "32 lower-case hexadecimal digits, or empty", &IsDeviceIdOrEmpty)},
        {"configurationHost", Text(config.configurationHost, "an http or https address", &IsWebAddress)},
        {"bundleExtension", Text(config.bundleExtension)},
        {"useBundles", Flag(config.useBundles)},
        {"serverType", Slot(config.serverType)},
        {"services.arenaLeaderboard", Text(config.services.arenaLeaderboard)},
        {"services.videoGameId", Text(config.services.videoGameId)},
        {"services.gameServiceUser", Text(config.services.gameServiceUser)},
        {"services.socialNetworkUser", Text(config.services.socialNetworkUser)},
    };
    for (size_t slot = 0; slot < kSlotNames.size(); ++slot) {
        // The same index picks the name and the server, which keeps both in step with Slot().
        settings[fmt::format("servers.{}", kSlotNames[slot])] = Address(config.servers[slot]);
    }
    for (const auto& [name, page] : kPages) {
        settings[fmt::format("pages.{}", name)] = Page(config, page);
    }
    return settings;
}

// Names are built up on the way down: for {"servers": {"real": "host:7000"}}, "servers" is no
// setting but an object, so the call repeats with the prefix "servers." and finds "servers.real".
void Apply(const SettingTable& settings, const Json& group, const std::string& prefix) {
    for (const auto& [key, value] : group.items()) {
        const std::string name = prefix + key;
        if (const auto setting = settings.find(name); setting != settings.end()) {
            if (!setting->second.take(value)) {
                throw std::runtime_error(fmt::format("\"{}\" must be {}", name, setting->second.expected));
            }
        } else if (value.is_object()) {
            Apply(settings, value, name + ".");
        } else {
            throw std::runtime_error(fmt::format("there is no setting \"{}\"", name));
        }
    }
}

// Far deeper than any setting, and shallow enough that nothing that walks the document runs out of stack.
constexpr int kMaxNesting = 32;

// Called by the parser as it goes, so the depth is limited while the document is being built. It
// throws because returning false would merely drop the element without a word.
bool RefuseDeepNesting(int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
    if (depth > kMaxNesting) {
        throw std::runtime_error(fmt::format("the file nests deeper than {} levels", kMaxNesting));
    }
    return true;
}

}  // namespace

BuildConfig BuildConfig::Default() {
    BuildConfig config;
    config.Read(ContentFolder().parent_path() / "fivefold.jsonc");
    return config;
}

void BuildConfig::Read(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) {
            throw std::runtime_error("cannot read the file");
        }
        const Json document =
            Json::parse(*text, RefuseDeepNesting, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        if (!document.is_object()) {
            throw std::runtime_error("the file must hold one JSON object");
        }
        // The type check above has to come first, since Apply treats its group as keys with
        // values.
        Apply(SettingsOf(*this), document, "");
        PlacePages(*this);
    } catch (const std::exception& error) {
        // Wraps errors from the parser and from the checks alike, so the message names the file in
        // either case.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void BuildConfig::UseLocalServer(uint16_t httpPort, uint16_t loginPort) {
    configurationHost = fmt::format("http://127.0.0.1:{}", httpPort);
    // Every slot gets the local server, so the choice in serverType no longer matters.
    servers.fill({"127.0.0.1", loginPort});
    PlacePages(*this);
}

}  // namespace ff
