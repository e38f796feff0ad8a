// Plays the real client with no display, on a virtual clock, against a stand-in server in the same process. The same
// actions and seed give the same run. It makes the world, so only one exists at a time. Names are those of Sight.h.
//
// Every call throws Failure when it cannot be done, or when the game has logged a fault that was not expected.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/platform/Input.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Watch.h"

namespace ff {
class App;
class Window;
struct Image;
namespace server {
class Server;
}
}  // namespace ff

namespace ff::drive {

struct PlayerOptions {
    uint64_t seed = 1;
    // Holds the settings, the downloads and the server's accounts. Empty: a fresh temporary folder.
    std::filesystem::path dataFolder;
    std::filesystem::path shotsFolder = "shots";
    glm::ivec2 size{1280, 720};
    std::filesystem::path wireTraceFile;
    // Plays against the servers that this file names instead, in real time.
    std::filesystem::path configFile;
    // Empty: the world starts out with no objects.
    std::string scene = "LoginScene";
    // Unix seconds: Monday 5 January 2026, noon.
    int64_t calendarStart = 1767614400;
    float frameSeconds = 1.0f / 60.0f;
    // Leaves faults for Finish to report.
    bool keepGoing = false;
    bool sound = false;
};

class Player {
public:
    static constexpr float kPatienceSeconds = 30.0f;
    // The way home (the script's `home`) takes at most this many steps, each after a pause in which the game may
    // answer the step before, and gives up only once it has seen what its last step led to.
    static constexpr int kHomeSteps = 60;
    static constexpr float kHomePauseSeconds = 0.6f;

    // The first scene loads with the first frame, so settings and the server can be prepared before it.
    explicit Player(PlayerOptions options = {});
    ~Player();

    void Step();
    void Wait(float seconds);
    // `what` completes the failure's message "... waiting until".
    void Until(const std::function<bool()>& condition, std::string_view what, float seconds = kPatienceSeconds);
    void UntilShown(std::string_view name, float seconds = kPatienceSeconds);

    void Tap(std::string_view name);
    void Press(std::string_view name);
    void Release();
    // By screen points, y up. The pointer rests before it lets go, so a list does not glide on.
    void Drag(std::string_view name, Vec2 distance);
    void Wheel(std::string_view name, float notches);
    // Taps a text input and replaces its text.
    void Type(std::string_view name, std::string_view text);
    // Types into the field as an input method does: syllables that are still being put together, each replacing
    // the one before, and finished text, given as a step that begins with "=". What the field held stays.
    void Compose(std::string_view name, const std::vector<std::string>& steps);
    void PressKey(Key key);
    // Its two halves, for whoever needs the frame in which the key lets go on its own.
    void HoldKey(Key key);
    void ReleaseKey(Key key);
    // Random taps, drags, typing and back keys. A game that quits is launched again. What lies at or below the shown
    // objects called `avoiding` is never tapped or dragged, nor what they would pass a tap on to.
    void Monkey(int actions, std::string_view avoiding = {});

    // The same at a screen point, whatever lies there.
    void TapAt(Vec2 point);
    void PressAt(Vec2 point);
    void MoveTo(Vec2 point);
    void DragFrom(Vec2 point, Vec2 distance);

    // Instantiates a layout above everything else, in place of the one shown this way before.
    Object& Show(std::string_view layoutName);

    Image Screenshot();
    // Saves <shots folder>/<name>.png.
    void Shot(std::string_view name);
    // Draws a frame into an unseen window, as the game would.
    void Draw();
    // Whether every step does so.
    void SetDrawing(bool drawing) { _drawing = drawing; }

    // Closes the game and starts it again with the same data.
    void Relaunch();
    // Moves the calendar of the game and of the server.
    void AdvanceClock(int64_t seconds);
    // Loads the first scene, unless that has happened.
    void Start();
    // Throws for faults left over, and for expected ones that never came.
    void Finish();

    server::Server& GetServer();
    MessageWatch& Messages() { return _messages; }
    FaultWatch& Faults() { return _faults; }
    ErrorWatch& Errors() { return _errors; }
    const PlayerOptions& Options() const { return _options; }

private:
    void Launch();
    void SettleNetwork();
    void CheckFaults();
    void Act(InputEvent event);
    void EnsureWindow();
    double UnixSeconds() const;

    PlayerOptions _options;
    // Only when no data folder is given, since a player that is killed cannot remove it.
    std::optional<TemporaryFolder> _temporaryFolder;
    FaultWatch _faults;
    ErrorWatch _errors;
    MessageWatch _messages;
    Random _monkeyDice;

    std::unique_ptr<server::Server> _server;
    // The world's textures must go before the window's context does.
    std::unique_ptr<Window> _window;
    std::unique_ptr<App> _app;

    bool _started = false;
    bool _drawing = false;
    uint64_t _launches = 0;
    double _elapsedSeconds = 0.0;
    std::chrono::steady_clock::time_point _lastFrameTime = std::chrono::steady_clock::now();
    std::pair<uint64_t, uint64_t> _givenUpBytes;
    Vec2 _pointer{0.0f, 0.0f};
    Handle<Object> _shown;
};

}  // namespace ff::drive
