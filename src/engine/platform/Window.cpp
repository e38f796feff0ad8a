/*
 * Wraps an SDL window and its OpenGL ES context, and turns SDL events into Input events and
 * Application signals. StartVideo comes first, then a Native that owns the handles, then Make,
 * which fills them in; the Native's destructor undoes all of it, also when Make throws. In use,
 * PollEvents feeds the waiting events through Translate, which pushes input, quits or resumes the
 * application and notes damage for TakeDamage to report.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Picture.h"

namespace ff {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};

// Several codes may lead to one key, as Escape and the Back button do. A code not listed here
// makes no KeyEvent.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::kBack},
    {SDLK_AC_BACK, Key::kBack},
    {SDLK_RETURN, Key::kEnter},
    {SDLK_KP_ENTER, Key::kEnter},
    {SDLK_BACKSPACE, Key::kBackspace},
    {SDLK_DELETE, Key::kDelete},
    {SDLK_LEFT, Key::kLeft},
    {SDLK_RIGHT, Key::kRight},
    {SDLK_HOME, Key::kHome},
    {SDLK_END, Key::kEnd},
    {SDLK_F1, Key::kF1},
    {SDLK_F2, Key::kF2},
    {SDLK_F3, Key::kF3},
};

// SDL_GetError tells of the latest failure on the calling thread, so use this right after the call
// that failed and on the same thread.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Ask only while the video system runs; before that SDL has no driver name to compare.
bool IsOffscreen() {
    return SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
}

void PushKey(const SDL_KeyboardEvent& event, Input& input) {
    const bool pressed = event.state == SDL_PRESSED;
    // Pasted text arrives as a TextEvent, just like typing. Holding Ctrl+V pastes again and again,
    // since repeats are not filtered here.
    if (pressed && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        input.Push(TextEvent{pasted.get()});
    }
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym && !(event.repeat && (key == Key::kBack || key == Key::kEnter))) {
            input.Push(KeyEvent{key, pressed});
        }
    }
}

}  // namespace

struct Window::Native {
    // The context goes before its window, and both before the video system. Either may be null
    // when Make failed halfway. The video system is stopped regardless, so a Native may exist only
    // after StartVideo has succeeded.
    ~Native() {
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void PushPointer(Input& input, PointerEvent::Phase phase, int x, int y) {
        glm::ivec2 size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        // Mouse positions come in window units, so the window's size is the right scale and not
        // DrawableSize, which can be larger. The result is kept for the events that reuse the last
        // position: the wheel and the cancel.
        pointer = WindowToScreen(Vec2(x, y), Vec2(size));
        input.Push(PointerEvent{phase, pointer});
    }

    void Translate(const SDL_Event& event, Input& input, Application& application);

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Vec2 pointer;
    bool minimized = false;
    bool damaged = false;
};

// What may leave the window without the last picture drawn into it.
constexpr SDL_WindowEventID kDamage[] = {SDL_WINDOWEVENT_SHOWN,     SDL_WINDOWEVENT_EXPOSED,
                                         SDL_WINDOWEVENT_RESIZED,   SDL_WINDOWEVENT_SIZE_CHANGED,
                                         SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED};

// SDL reports the first finger as the left mouse button, so touch needs nothing of its own.
void Window::Native::Translate(const SDL_Event& event, Input& input, Application& application) {
    using enum PointerEvent::Phase;
    switch (event.type) {
        case SDL_QUIT:
            application.Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                PushPointer(input, event.button.state == SDL_PRESSED ? kDown : kUp, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            PushPointer(input, kMove, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            input.Push(WheelEvent{pointer, {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            PushKey(event.key, input);
            break;
        case SDL_TEXTINPUT:
            input.Push(TextEvent{event.text.text});
            break;
        case SDL_TEXTEDITING:
            input.Push(CompositionEvent{event.edit.text});
            break;
        case SDL_WINDOWEVENT:
            // Damage adds up until TakeDamage clears it; a later harmless event must not wipe it
            // out.
            damaged = damaged || std::ranges::find(kDamage, event.window.event) != std::end(kDamage);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                minimized = true;
                // Ends a press under way, whose release may never reach a minimized window.
                input.Push(PointerEvent{kCancel, pointer});
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && std::exchange(minimized, false)) {
                // Emitted once for each time the window was minimized: the exchange clears the
                // flag, and gaining the focus without it emits nothing.
                application.resumed.Emit();
            }
            break;
    }
}

Window::Window(const WindowOptions& options) {
    StartVideo(options);
    _native = std::make_unique<Native>();
    Make(options);
}

Window::Window(const WindowOptions& options, Started) : _native(std::make_unique<Native>()) {
    Make(options);
}

std::future<std::unique_ptr<Window>> Window::MakeMeanwhile(const WindowOptions& options) {
    StartVideo(options);
    try {
        return std::async(std::launch::async, [options] {
            // SDL keeps data of its own for each thread that calls it (the last error, the current context), which
            // only the thread itself can free, at its end, whether or not the window could be made.
            struct ThreadEnd {
                ThreadEnd() = default;
                ThreadEnd(const ThreadEnd&) = delete;
                ThreadEnd& operator=(const ThreadEnd&) = delete;
                ~ThreadEnd() { SDL_TLSCleanup(); }
            } end;
            // From here on the window's end stops the video system, also when making it fails.
            std::unique_ptr<Window> window(new Window(options, Started{}));
            // A context can be current on only one thread at a time, so this thread must let go
            // before TakeOver can claim it.
            SDL_GL_MakeCurrent(window->_native->window, nullptr);
            return window;
        });
    } catch (...) {
        // Reached when the thread could not be started: no Native exists then, so the video system
        // is stopped here. Failures inside the thread travel through the future instead.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

void Window::TakeOver() {
    if (SDL_GL_MakeCurrent(_native->window, _native->context) != 0) {
        Fail("The game needs OpenGL ES 3: install your graphics driver, or Mesa.");
    }
}

// Hints and attributes are set on the caller's thread, before any other makes a window. On success, a Native must
// follow, to stop the video system again.
void Window::StartVideo(const WindowOptions& options) {
    if (options.offscreen) {
        // The override priority wins over an SDL_VIDEODRIVER environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves SIGINT and SIGTERM to end the process as usual; SDL would otherwise turn them
        // into SDL_QUIT events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that gives the window the focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display: start the game from a desktop session.");
    }
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && IsOffscreen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display: start the game from a desktop session.");
    }

    // SDL reads these attributes when it makes a window and its context, so setting them after
    // Make would not change either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

void Window::Make(const WindowOptions& options) {
    _native->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                         options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // One test covers both failures, since without a window there is no context. A window left
    // without its context stays in the Native, which destroys it.
    _native->context = _native->window ? SDL_GL_CreateContext(_native->window) : nullptr;
    if (!_native->context) {
        Fail("The game needs OpenGL ES 3: install your graphics driver, or Mesa.");
    }
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(_native->window, kSmallestSize.x, kSmallestSize.y);
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() = default;

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_native->window, &size.x, &size.y);
    return size;
}

void Window::PollEvents(Input& input, Application& application) {
    // Comparing first means that the input method is started or stopped only when the wish differs
    // from what SDL is doing.
    if (input.WantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
        input.WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    application.keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        _native->Translate(event, input, application);
    }
}

bool Window::TakeDamage() {
    return std::exchange(_native->damaged, false);
}

void Window::Present() {
    SDL_GL_SwapWindow(_native->window);
    // With no display to wait for it, the frame would be left half drawn.
    if (IsOffscreen()) {
        glFinish();
    }
}

}  // namespace ff
