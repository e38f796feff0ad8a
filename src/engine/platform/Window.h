// The window and its OpenGL ES 3 context, which is current for as long as the window lives.
#pragma once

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
    std::unique_ptr<Native> _native;
};

}  // namespace ff
