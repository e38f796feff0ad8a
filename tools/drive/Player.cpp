// The scripted player's game, server and clock. What it does with its hands is in PlayerActions.cpp.
#include "tools/drive/Player.h"

#include <thread>

#include "app/App.h"
#include "engine/platform/Io.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "net/Network.h"
#include "server/Server.h"

namespace ff::drive {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A message carries this number, so it must be the same in every run.
constexpr uint16_t kGamePort = 8782;
// Handed to Io's Settle, whose failure ends the run. Running out of the loopback limit below only
// lets the frame go on.
constexpr auto kTransferPatience = 60s;
// Bytes written to a connection that has meanwhile closed never arrive.
constexpr auto kLoopbackPatience = 250ms;
// The sleep between two looks at the byte counts in SettleNetwork, real time that the game's own
// clock never sees.
constexpr auto kPause = 100us;

}  // namespace

// The parameter has been moved from by the time the later members are built, so they read
// _options, which is declared before them and is therefore ready.
Player::Player(PlayerOptions options)
    : _options(std::move(options)), _messages(_options.wireTraceFile), _monkeyDice(_options.seed) {
    // Written back into _options, so that the server's database and each launch of the game use
    // the same folder.
    if (_options.dataFolder.empty()) {
        _options.dataFolder = _temporaryFolder.emplace().Path();
    }
    std::filesystem::create_directories(_options.dataFolder);
    // Whether _server exists decides the mode from here on: with it, steps have a fixed length and
    // wait for the network; without it, they follow real time.
    if (_options.configFile.empty()) {
        _server = std::make_unique<server::Server>(server::ServerOptions{
            .content = ContentFolder(),
            .database = _options.dataFolder / "accounts.db",
            .gamePort = kGamePort,
            .ownGameHost = true,
            .seed = _options.seed,
            .clock = [this] { return UnixSeconds(); },
            // A script meets the tutorial only when it asks for it.
            .startingAccounts = {server::StartingAccount::kPastTutorial},
            .chatter = true,
        });
    }
    Launch();
}

// Defined here because the header only declares App, Window and Server, and a unique_ptr needs the
// whole type to delete it.
Player::~Player() = default;

void Player::Launch() {
    AppOptions options;
    options.dataFolder = _options.dataFolder;
    // Each launch gets its own seed, yet the same one in every run: seed 1 gives 1, then 2 after
    // the first relaunch.
    options.world.seed = _options.seed + _launches++;
    // Start loads the scene, not App, which leaves room for preparations between the two.
    options.scene.clear();
    options.sound = _options.sound;
    // Never the machine's own language or network, which would make runs differ.
    options.device = Device{.uniqueId = fmt::format("{:032x}", 1)};
    if (_server) {
        options.config.UseLocalServer(_server->ContentPort(), _server->LoginPort());
        options.config.servers.front().host = _server->GameHost();
        // Taken from the running clock and not from calendarStart, so a relaunch does not send the
        // game back in time while the server's clock has moved on.
        options.world.calendarStart = static_cast<int64_t>(UnixSeconds());
    } else {
        options.config.Read(_options.configFile);
        options.device->uniqueId = Device::Detect(_options.dataFolder).uniqueId;
    }
    _app = std::make_unique<App>(options);
    _messages.Attach();
    _started = false;
}

// The flag is set before Step is called, since Step calls Start again and would otherwise never
// return.
void Player::Start() {
    if (std::exchange(_started, true)) {
        return;
    }
    if (!_options.scene.empty()) {
        Service<Scenes>().Load(_options.scene);
    }
    Step();
}

// Starts first, so a launch that has not played a frame yet plays one before it goes. The old App
// is destroyed before Launch, because assigning a new one would build it while the old one still
// lives. The server, the elapsed time and the recorded faults carry over.
void Player::Relaunch() {
    Start();
    _app.reset();
    _messages.Forget();
    _errors.Forget();
    Launch();
}

void Player::Step() {
    Start();
    float seconds = _options.frameSeconds;
    if (_server) {
        SettleNetwork();
    } else {
        // Sleeps off the rest of the frame, then measures how long it really took. A stall of two
        // seconds advances the game by a third of a second only.
        std::this_thread::sleep_until(_lastFrameTime + std::chrono::duration<float>(seconds));
        const Clock::time_point before = std::exchange(_lastFrameTime, Clock::now());
        seconds = std::min(std::chrono::duration<float>(_lastFrameTime - before).count(), 1.0f / 3.0f);
    }
    // Counts on even after the game has quit, so that Wait and Until still come to an end.
    _elapsedSeconds += seconds;
    if (!_app->HasQuit()) {
        _app->Step(seconds);
    }
    if (_drawing) {
        Draw();
    }
    CheckFaults();
}

// Holds the clock until both sides have all that the other has written.
void Player::SettleNetwork() {
    if (!Service<Io>().Settle(kTransferPatience)) {
        throw Failure("a transfer did not end");
    }
    // Real time, since the game's clock stands still in here.
    const Clock::time_point deadline = Clock::now() + kLoopbackPatience;
    // The server is polled before each look at the connection, so it gets its turn even when there
    // is no client connection and the body never runs.
    for (_server->Poll(); Network::Instance && Network::Instance->IsConnect(); _server->Poll()) {
        Network& network = *Network::Instance;
        // Read anew each round, as a poll or a read may make either side write more. If the client
        // has written 120 bytes and the server has received 100, the loop sleeps and polls again.
        const std::pair written(network.BytesSent(), _server->BytesSent());
        if (network.BytesReceived() < written.second) {
            network.ReadSocket();
        }
        // A client with a message in hand is busy for this frame, and may have no room for more.
        const bool clientHasAll = network.BytesReceived() >= written.second || network.HasUndeliveredMessage();
        const bool arrived = _server->BytesReceived() >= written.first && clientHasAll;
        if (arrived || written == _givenUpBytes) {
            return;
        }
        if (Clock::now() >= deadline) {
            // Remembers the totals at which waiting proved useless, so later frames don't each
            // lose 250 ms over the same lost bytes. As soon as either side writes more, the pair
            // differs and waiting starts afresh.
            _givenUpBytes = written;
            return;
        }
        std::this_thread::sleep_for(kPause);
    }
}

void Player::Wait(float seconds) {
    Start();
    // Half a frame is taken off so that rounding in the sum cannot add a step: at 60 frames a
    // second, 0.3 seconds end after 18 steps. A wait of half a frame or less takes none.
    const double end = _elapsedSeconds + seconds - _options.frameSeconds / 2.0f;
    while (_elapsedSeconds < end) {
        Step();
    }
}

void Player::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
    Start();
    const double end = _elapsedSeconds + seconds;
    // The condition is asked before the time, so one that already holds costs no step, and one
    // that comes true in the last step still counts.
    while (!condition()) {
        if (_elapsedSeconds >= end) {
            throw Failure("{} seconds passed waiting until {}", seconds, what);
        }
        Step();
    }
}

void Player::UntilShown(std::string_view name, float seconds) {
    Until([name] { return IsShown(name); }, fmt::format("shown {}", name), seconds);
}

void Player::EnsureWindow() {
    Start();
    if (!_window) {
        _window = std::make_unique<Window>(WindowOptions{.size = _options.size, .offscreen = true});
    }
    World::Current().RunPendingStarts();
}

Image Player::Screenshot() {
    EnsureWindow();
    const PixelRect picture = Letterbox(_options.size.x, _options.size.y);
    return Service<Renderer>().Screenshot(picture.width, picture.height);
}

void Player::Shot(std::string_view name) {
    const std::filesystem::path file = _options.shotsFolder / fmt::format("{}.png", name);
    if (!Screenshot().SavePng(file)) {
        throw Failure("cannot write {}", file.string());
    }
    // The picture is drawn outside Step, so a fault from drawing would otherwise surface only with
    // the next step.
    CheckFaults();
}

void Player::Draw() {
    EnsureWindow();
    if (Service<Renderer>().Draw(_options.size.x, _options.size.y)) {
        _window->Present();
    }
}

// Jumps without playing any frame. Both sides must move together: the server reads UnixSeconds,
// the game its own calendar.
void Player::AdvanceClock(int64_t seconds) {
    // The server's clock is this one.
    _elapsedSeconds += static_cast<double>(seconds);
    Time::AdvanceCalendar(seconds);
}

// With keepGoing this is the first place where unexpected faults throw. They are checked before
// the missing ones, so they are what gets reported when there are both.
void Player::Finish() {
    Start();
    _faults.CheckNoneUnexpected();
    _faults.CheckAllExpectedCame();
}

server::Server& Player::GetServer() {
    if (!_server) {
        throw Failure(
            "the servers of --config cannot be arranged: `server` commands, and `login new` or `login veteran`, need "
            "the stand-in of a run without --config; against other servers, log in with plain `login`");
    }
    return *_server;
}

void Player::CheckFaults() {
    if (!_options.keepGoing) {
        _faults.CheckNoneUnexpected();
    }
}

double Player::UnixSeconds() const {
    return static_cast<double>(_options.calendarStart) + _elapsedSeconds;
}

}  // namespace ff::drive
