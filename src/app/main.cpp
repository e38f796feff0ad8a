/*
 * Turns the command line into app options and plays the game until it quits. main parses the flags
 * and sets the log level, then Play checks that there is content, fills the options and runs the
 * app. Standard exceptions from Play end in main, which prints their message and returns 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/App.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/DesktopServices.h"

namespace {

void Play(const std::string& configFile, const std::string& dataFolder, const std::vector<uint16_t>& localPorts) {
    if (!std::filesystem::exists(ff::ContentFolder() / "package")) {
        throw std::runtime_error("There is no content in " + ff::ContentFolder().string() + ": ./play builds it.");
    }
    ff::AppOptions options;
    if (localPorts.size() == 2) {
        options.config.UseLocalServer(localPorts[0], localPorts[1]);
    }
    // Read after the local server's ports are applied, so that the file has the last word on any
    // address.
    if (!configFile.empty()) {
        options.config.Read(configFile);
    }
    options.dataFolder = dataFolder;
    // When the user names a folder, cacheFolder stays empty, and the bundles go into a cache
    // folder inside it.
    if (dataFolder.empty()) {
        options.dataFolder = ff::UserDataFolder();
        options.cacheFolder = ff::UserCacheFolder();
    }
    options.world.seed = std::random_device()();
    options.window.emplace();
    options.sound = true;
    options.openBrowser = &ff::OpenSystemBrowser;
    // The temporary app is destroyed before Play returns, also when Run throws and main catches
    // it, and that is when the settings are saved.
    ff::App(options).Run();
}

}  // namespace

int main(int argc, char** argv) {
    std::string configFile;
    std::string dataFolder;
    std::vector<uint16_t> localPorts;
    bool verbose = false;

    CLI::App commandLine("Fivefold: gather five heroes and send them into battle.");
    commandLine.add_option("--config", configFile, "Settings to read over those of fivefold.jsonc")->type_name("FILE");
    commandLine.add_option("--data-dir", dataFolder, "Keep the player's data here, not in the XDG folders")
        ->type_name("DIR");
    commandLine
        .add_option("--local-server", localPorts,
                    "The content and login ports of a stand-in server on this machine to play against, as ./play "
                    "does; --config can still change any address")
        ->type_name("PORT")
        ->expected(2);
    commandLine.add_flag("--verbose", verbose, "Print the developers' log");
    // On bad arguments or a request for help this macro returns from main, so nothing below it
    // runs.
    CLI11_PARSE(commandLine, argc, argv);
    ff::Log::SetPrintedLevel(verbose ? ff::Log::Level::kDebug : ff::Log::Level::kError);

    try {
        Play(configFile, dataFolder, localPorts);
    } catch (const std::exception& error) {
        fmt::print(stderr, "fivefold: {}\n", error.what());
        return 1;
    }
    return 0;
}
