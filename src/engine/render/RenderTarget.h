// A place to draw other than the window, with depth and optionally with smoothed edges.
#pragma once

#include "engine/render/GpuName.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace ff {

class Gpu;

class RenderTarget {
public:
    RenderTarget(Gpu& gpu, int width, int height, bool smoothEdges);

    bool HasSize(int width, int height) const { return width == _width && height == _height; }
    // Makes it the place that is drawn into.
    void Bind() const;

    // Both leave the window as the place that is drawn into.
    void CopyToWindow(PixelRect place) const;
    Image Read() const;

private:
    struct Surface {
        GpuName frame;
        GpuName color;
        GpuName depth;
    };

    Surface MakeSurface(Gpu& gpu, int samples, bool hasDepth) const;
    void BindForReading() const;

    int _width;
    int _height;
    Surface _drawn;
    // One sample a pixel; only when edges are smoothed.
    Surface _resolved;
};

}  // namespace ff
