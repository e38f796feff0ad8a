// Draws the world through its cameras. Use it as Service<Renderer>(), with a GL context current that outlives the
// world.
//
// A frame whose picture would be the same as the one last drawn into the window is not drawn again: each frame's GL
// work is first listed, with a hash of everything that it draws with, and only sent when that hash differs.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/DrawCounters.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace ff {

class Camera;

class Renderer {
public:
    Renderer();
    ~Renderer();

    // Draws a frame into the window, which is that many pixels large and has a depth buffer, unless the window
    // already shows that very picture. True when it drew, and the frame is to be presented.
    bool Draw(int windowWidth, int windowHeight);
    // The window no longer shows what was last drawn, as when it was hidden, exposed or restored: the next Draw draws.
    void Invalidate() { _shown.reset(); }

    // The picture as it would be drawn now, without the black bars.
    Image Screenshot(int width = 1280, int height = 720);
    // What one camera sees, shown or not, with smooth edges; transparent wherever it draws nothing, so
    // a portrait wants Clear::kDepth.
    Image DrawToImage(const Camera& camera, int width, int height);

    // By default edges are smoothed only when there is a GPU to do it.
    void SetSmoothEdges(std::optional<bool> smooth) { _smoothEdges = smooth; }

    // Of the last frame or image; all none for a frame that was not drawn.
    const DrawCounters& Counters() const { return _counters; }
    // Of the last frame or image: how many drawing steps were left out, because something opaque hid them.
    int HiddenSteps() const { return _hiddenSteps; }

private:
    struct Device;

    Device& Prepare();
    // Lists the cameras' drawing.
    void ListCameras(PixelRect picture);
    void RunList();

    std::unique_ptr<Device> _device;
    std::optional<bool> _smoothEdges;
    DrawCounters _counters;
    int _hiddenSteps = 0;
    // The hash of the picture that the window shows.
    std::optional<uint64_t> _shown;
};

}  // namespace ff
