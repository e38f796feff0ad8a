// The game's picture: always 16:9, centred in the window with black bars, at the window's full density.
//
// A "screen point" is measured in a 1280 x 720 frame over the picture, from its bottom left corner with y up,
// whatever the size of the window.
#pragma once

#include "engine/base/Math.h"

namespace ff {

inline constexpr Vec2 kScreenSize{1280.0f, 720.0f};

// Whole pixels; y counts up from the bottom.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// An upright box by its lowest and highest corner.
struct Box2 {
    Vec2 min{0.0f, 0.0f};
    Vec2 max{1.0f, 1.0f};

    Vec2 Size() const { return max - min; }
};

// Where the picture lies in a window of that many pixels.
PixelRect Letterbox(int windowWidth, int windowHeight);

// Between screen points and window points, which count from the top left corner with y down.
Vec2 WindowToScreen(Vec2 point, Vec2 windowSize);
Vec2 ScreenToWindow(Vec2 point, Vec2 windowSize);

}  // namespace ff
