/*
 * Starts the server from the command line and polls it on the main thread until SIGINT or SIGTERM
 * arrives. The defaults are set first, the options then overwrite them, and Run owns the server
 * for as long as it lives. The signal handler only sets a flag, which the loop reads between
 * polls.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/base/Files.h"
#include "server/Server.h"

namespace {

// The pause between two polls. It keeps an idle server from using a whole core, at the cost of up
// to about 4 ms of delay for a message or a stop.
constexpr std::chrono::milliseconds kPollInterval{4};
constexpr uint16_t kFirstPort = 8780;
// With three ports to a set, the sets run from 8780-8782 to 8807-8809.
constexpr int kPortMoves = 9;

// The type that a signal handler may write to; volatile makes the loop read it afresh each time
// round.
volatile std::sig_atomic_t stopRequested = 0;

void Run(const ff::server::ServerOptions& options) {
    ff::server::Server server(options);
    // Scripts wait for this line, and read the ports from it.
    fmt::print("ready content={} login={} game={}\n", server.ContentPort(), server.LoginPort(), server.GamePort());
    // Output to a pipe is buffered in blocks, so without the flush a waiting script would not see
    // the line.
    std::fflush(stdout);
    while (!stopRequested) {
        server.Poll();
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Filled before the options are registered, because the help text shows these values as the
    // defaults.
    ff::server::ServerOptions options{.content = ff::ContentFolder(),
                                      .database = ff::UserDataFolder() / "accounts.sqlite",
                                      .contentPort = kFirstPort,
                                      .loginPort = kFirstPort + 1,
                                      .gamePort = kFirstPort + 2,
                                      .seed = std::random_device()(),
                                      .chatter = true};
    bool veteran = false;
    bool pastTutorial = false;

    CLI::App app("The stand-in content, login and game server of Fivefold. It listens on loopback only.");
    app.footer(
        fmt::format("Unless a port is given, all three move on together by 3 while one of them is taken, as "
                    "far as {}-{}. The first line, \"ready content=... login=... game=...\", names the ports "
                    "in use.",
                    kFirstPort + 3 * kPortMoves, kFirstPort + 3 * kPortMoves + 2));
    app.add_option("--content", options.content, "The built content")->default_str(options.content.string());
    app.add_option("--database", options.database,
                   "The SQLite file of the accounts and of what players share. ./play uses the same one, and "
                   "./play --veteran the file veteran/accounts.sqlite beside it")
        ->default_str(options.database.string());
    app.add_option("--content-port", options.contentPort, "0 takes any free port")->capture_default_str();
    app.add_option("--login-port", options.loginPort)->capture_default_str();
    app.add_option("--game-port", options.gamePort)->capture_default_str();
    app.add_option("--seed", options.seed, "Of drops and other chances");
    app.add_flag("--veteran", veteran, "A new login starts rich, with every mode open");
    app.add_flag("--past-tutorial", pastTutorial, "A new login starts with its tutorial done");
    // On --help or a bad argument this macro returns from main, and no server starts.
    CLI11_PARSE(app, argc, argv);
    // If both flags are given, --veteran wins.
    if (veteran) {
        options.startingAccounts = {ff::server::StartingAccount::kVeteran};
    } else if (pastTutorial) {
        options.startingAccounts = {ff::server::StartingAccount::kPastTutorial};
    }
    // One port given by hand is enough to turn the moving off for all three.
    if (app.count("--content-port") + app.count("--login-port") + app.count("--game-port") == 0) {
        options.portMoves = kPortMoves;
    }

    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { stopRequested = 1; });
    }
    try {
        // Errors from starting the server and from polling it both end here, with exit code 1.
        Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "fivefold-server: {}\n", error.what());
        return 1;
    }
}
