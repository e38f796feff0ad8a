// The yardstick for start-up and memory: an SDL window that draws one bare frame, says so, and waits to be closed.
// It is a program of its own so that it loads none of the game's other libraries.
#include <SDL.h>

#include <cstdio>
#include <initializer_list>

#include "tools/bench/bare/BareFrame.h"

int main() {
    using namespace ff::bench;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "fivefold-bare: %s\n", SDL_GetError());
        return 1;
    }

    const BareFrame frame;
    frame.Draw();
    SDL_GL_SwapWindow(window);
    std::fputs("The first frame is drawn\n", stderr);

    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    return 0;
}
