// The window and its OpenGL ES 3 context, which is current on the thread that made or took over the window for as long
// as the window lives.
#pragma once

#include <future>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace ff {

class Input;
struct Application;

struct WindowOptions {
    std::string title = "Fivefold";
    glm::ivec2 size{1280, 720};
    // Draws with no display.
    bool offscreen = false;
};

class Window {
public:
    // Throws std::runtime_error, worded for the player, when there is no display or no context.
    explicit Window(const WindowOptions& options);
    ~Window();

    // Starts the video system here, then makes the window and its context on a thread of their own: most of that
    // time goes to loading the GL driver, which the caller can spend on loading its scene meanwhile. The future's
    // window has its context current on no thread; TakeOver makes it current on the caller's. Throws as the
    // constructor does, or through the future.
    static std::future<std::unique_ptr<Window>> MakeMeanwhile(const WindowOptions& options);
    void TakeOver();

    // In pixels, which on a dense display are more than the size that was asked for.
    glm::ivec2 DrawableSize() const;

    // Passes on what happened since the last call, and follows the game's wishes for text input and screen sleep.
    void PollEvents(Input& input, Application& application);
    // Whether, since the last call, the window may have lost what it showed: it was exposed, shown, restored or
    // resized. The next frame must then be drawn even if nothing in it has changed.
    bool TakeDamage();
    void Present();

private:
    struct Native;
    struct Started {};

    // For a video system that has been started.
    Window(const WindowOptions& options, Started);
    static void StartVideo(const WindowOptions& options);
    void Make(const WindowOptions& options);

    std::unique_ptr<Native> _native;
};

}  // namespace ff
