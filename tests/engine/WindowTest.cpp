// A window made on a thread of its own, while its maker loads, and handed over to the maker's thread.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/platform/Window.h"

namespace ff {
namespace {

WindowOptions Small() {
    return {.size = {64, 64}, .offscreen = true};
}

std::array<uint8_t, 4> ClearedPixel(float green) {
    glClearColor(0.0f, green, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<uint8_t, 4> pixel{};
    glReadPixels(8, 8, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

TEST(WindowMadeMeanwhile, DrawsOnTheThreadThatTakesItOver) {
    std::future<std::unique_ptr<Window>> making = Window::MakeMeanwhile(Small());
    const std::unique_ptr<Window> window = making.get();
    window->TakeOver();

    EXPECT_EQ(window->DrawableSize(), glm::ivec2(64, 64));
    EXPECT_EQ(ClearedPixel(1.0f), (std::array<uint8_t, 4>{0, 255, 0, 255}));
    window->Present();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

// As when loading fails before the first frame: the video system is stopped once, and starts again for the next.
TEST(WindowMadeMeanwhile, CanGoUntakenAndLeavesTheNextWindowWorking) {
    Window::MakeMeanwhile(Small()).get().reset();
    // Dropped at once, unawaited: its end waits for the window, which then goes.
    Window::MakeMeanwhile(Small());

    const Window next(Small());
    EXPECT_EQ(ClearedPixel(0.5f), (std::array<uint8_t, 4>{0, 128, 0, 255}));
}

}  // namespace
}  // namespace ff
