/*
 * Puts the client together and drives its frames. The constructor sets the configuration and
 * device first, then storage, desktop services and sound, and loads the scene while the window is
 * being made on another thread. Run repeats one cycle until the game quits: poll events into the
 * input and application services, step the world, draw, and present if anything was drawn. Without
 * a window, Step still works and Draw returns false.
 */
#include "app/App.h"

#include <chrono>
#include <future>
#include <thread>

#include "engine/assets/BundleCache.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "startup/outside/PlaceholderUI.h"

namespace ff {
namespace {

// The middle quality leaves it to the renderer, which knows whether there is a GPU.
std::optional<bool> SmoothEdgesAt(int qualityLevel) {
    constexpr int kMiddle = 1;
    // Level 0 gives false, 1 gives no value and 2 gives true.
    return qualityLevel == kMiddle ? std::nullopt : std::optional(qualityLevel > kMiddle);
}

void OpenStorage(const AppOptions& options) {
    // With no data folder nothing is opened, and a cache folder given alone is ignored.
    if (options.dataFolder.empty()) {
        return;
    }
    Service<Settings>().Open(options.dataFolder / "settings.json");
    const auto cacheFolder = options.cacheFolder.empty() ? options.dataFolder / "cache" : options.cacheFolder;
    Service<BundleCache>().Open(cacheFolder / "bundles");
}

DesktopOptions DesktopOptionsOf(const AppOptions& options) {
    const BuildConfig& config = options.config;
    return {
        .gameServiceUser = config.services.gameServiceUser,
        .socialNetworkUser = config.services.socialNetworkUser,
        .forumPage = config.pages.forum,
        .showPlaceholder = &PlaceholderUI::Open,
        .openBrowser = options.openBrowser,
    };
}

}  // namespace

App::App(const AppOptions& options) : _world(options.world) {
    // Loading the GL driver takes most of the window's making, and the scene needs no context to load.
    std::future<std::unique_ptr<Window>> window;
    if (options.window) {
        window = Window::MakeMeanwhile(*options.window);
    }
    Service<BuildConfig>() = options.config;
    Service<Device>() = options.device ? *options.device : Device::Detect(options.dataFolder);
    OpenStorage(options);
    Service<FreedMemory>();
    UseDesktopServices(Service<OutsideServices>(), DesktopOptionsOf(options));
    // The window's thread only makes the window, so the audio system may start meanwhile.
    if (options.sound) {
        Service<Mixer>().OpenDevice();
    }
    if (!options.scene.empty()) {
        Service<Scenes>().Load(options.scene);
    }
    if (window.valid()) {
        // get waits until the window is made and rethrows a failure here. The destructor does not
        // run in that case, so no settings are saved.
        _window = window.get();
        _window->TakeOver();
    }
}

App::~App() {
    // This runs before the members are destroyed, so the world is still whole.
    Service<Settings>().Save();
}

void App::Step(float realSeconds) {
    _world.Step(realSeconds);
}

bool App::Draw() {
    if (!_window) {
        return false;
    }
    Renderer& renderer = Service<Renderer>();
    if (_window->TakeDamage()) {
        renderer.Invalidate();
    }
    renderer.SetSmoothEdges(SmoothEdgesAt(Service<Application>().qualityLevel));
    const glm::ivec2 size = _window->DrawableSize();
    return renderer.Draw(size.x, size.y);
}

bool App::HasQuit() const {
    return Service<Application>().hasQuit;
}

// Call it only when the options asked for a window.
void App::Run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    Application& application = Service<Application>();
    bool isFirstFrame = true;
    for (Clock::time_point previous = Clock::now(); !application.hasQuit;) {
        const Clock::time_point start = Clock::now();
        _window->PollEvents(Service<Input>(), application);
        Step(Seconds(start - previous).count());
        // A still picture is neither drawn nor presented again; the frame's logic has run all the same.
        if (Draw()) {
            _window->Present();
            if (std::exchange(isFirstFrame, false)) {
                Log::Debug("The first frame is drawn");
            }
        }
        // At a target of 60 a frame lasts 16666 microseconds, counted from its start; if the work
        // took longer, the call returns at once. The target is read anew in each frame and must
        // not be 0.
        std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / application.targetFrameRate));
        // Time is measured from start to start, so the next step also covers this frame's sleep.
        previous = start;
    }
}

}  // namespace ff
