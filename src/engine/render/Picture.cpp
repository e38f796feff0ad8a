/*
 * Scales by the tighter side of the window, so that the whole picture fits.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>

namespace ff {
namespace {

// Window units for each screen unit.
float Fit(Vec2 windowSize) {
    // At least one pixel a side keeps the scale above zero, since WindowToScreen divides by it.
    const Vec2 ratio = glm::max(windowSize, Vec2(1.0f)) / kScreenSize;
    return std::min(ratio.x, ratio.y);
}

}  // namespace

PixelRect Letterbox(int windowWidth, int windowHeight) {
    // A 1280 x 800 window has scale 1 and gives {0, 40, 1280, 720}.
    const glm::ivec2 size = glm::round(kScreenSize * Fit(Vec2(windowWidth, windowHeight)));
    return {(windowWidth - size.x) / 2, (windowHeight - size.y) / 2, size.x, size.y};
}

Vec2 WindowToScreen(Vec2 point, Vec2 windowSize) {
    return (point - windowSize / 2.0f) * Vec2(1.0f, -1.0f) / Fit(windowSize) + kScreenSize / 2.0f;
}

Vec2 ScreenToWindow(Vec2 point, Vec2 windowSize) {
    return (point - kScreenSize / 2.0f) * Vec2(1.0f, -1.0f) * Fit(windowSize) + windowSize / 2.0f;
}

}  // namespace ff
