// The whole client: a world with its services and the entry scene, and perhaps a window. One exists at a time, but a
// process may make many, one after another.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/platform/BuildConfig.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace ff {

struct AppOptions {
    BuildConfig config = BuildConfig::Default();
    // The settings and the device id. Empty: nothing is kept.
    std::filesystem::path dataFolder;
    // The downloaded bundles. Empty: "cache" in the data folder.
    std::filesystem::path cacheFolder;

    // The seed and the calendar.
    WorldOptions world;
    // Absent: this machine.
    std::optional<Device> device;

    // Absent: Draw does nothing, and no GL context is made.
    std::optional<WindowOptions> window;
    bool sound = false;
    // Absent: pages fail to open.
    std::function<bool(const std::string& address)> openBrowser;

    // Empty: the world starts out with no objects.
    std::string scene = "LoginScene";
};

class App {
public:
    // Throws std::runtime_error, worded for the player, when the window cannot open.
    explicit App(const AppOptions& options);
    ~App();

    // One frame of that much real time, without drawing.
    void Step(float realSeconds);
    // Draws the world as it stands into the window's back buffer, unless the window already shows that picture. True
    // when it drew, and the frame is to be presented.
    bool Draw();
    bool HasQuit() const;

    // Plays in the window, in real time, until the game quits.
    void Run();

private:
    // The world's textures must go before the context does.
    std::unique_ptr<Window> _window;
    World _world;
};

}  // namespace ff
