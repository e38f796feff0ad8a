// Draws the world through its cameras. Use it as Service<Renderer>(), with a GL context current that outlives the
// world.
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

    // Draws a frame into the window, which is that many pixels large and has a depth buffer.
    void Draw(int windowWidth, int windowHeight);

    // The picture as it would be drawn now, without the black bars.
    Image Screenshot(int width = 1280, int height = 720);
    // What one camera sees, shown or not, with smooth edges; transparent wherever it draws nothing, so
    // a portrait wants Clear::kDepth.
    Image DrawToImage(const Camera& camera, int width, int height);

    // By default edges are smoothed only when there is a GPU to do it.
    void SetSmoothEdges(std::optional<bool> smooth) { _smoothEdges = smooth; }

    // Of the last frame or image.
    const DrawCounters& Counters() const { return _counters; }

private:
    struct Device;

    Device& Prepare();
    void DrawCameras(PixelRect picture);

    std::unique_ptr<Device> _device;
    std::optional<bool> _smoothEdges;
    DrawCounters _counters;
};

}  // namespace ff
