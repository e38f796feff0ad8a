/*
 * Draws into renderbuffers and takes the finished picture out by blitting it to the window or
 * reading it into an Image. With smoothed edges the drawing has several samples a pixel, which
 * glReadPixels cannot read, so both ways out first go through BindForReading, which resolves them
 * into a second surface.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/Gpu.h"

namespace ff {
namespace {

// The most that every GL ES 3 device has.
constexpr int kSamples = 4;

void Unpremultiply(Image& image) {
    for (uint8_t *pixel = image.pixels.data(), *end = pixel + image.pixels.size(); pixel != end; pixel += 4) {
        // Added light covers nothing, so it needs an alpha that can carry it.
        const int alpha = pixel[3] = std::max({pixel[0], pixel[1], pixel[2], pixel[3]});
        // No channel exceeds alpha here, so the result stays within 255: pure light (200, 100, 0,
        // 0) gets alpha 200 and becomes (255, 127, 0, 200). Alpha 0 must not divide, and 255 would
        // change nothing.
        for (int channel = 0; channel < 3 && alpha != 0 && alpha != 255; ++channel) {
            pixel[channel] = static_cast<uint8_t>(pixel[channel] * 255 / alpha);
        }
    }
}

// GL's first row is the bottom one. The middle row of an odd height stays where it is.
void FlipRows(Image& image) {
    const size_t rowBytes = size_t{4} * image.width;
    for (int y = 0; y < image.height / 2; ++y) {
        uint8_t* row = &image.pixels[y * rowBytes];
        std::swap_ranges(row, row + rowBytes, &image.pixels[(image.height - 1 - y) * rowBytes]);
    }
}

}  // namespace

RenderTarget::RenderTarget(Gpu& gpu, int width, int height, bool smoothEdges) : _width(width), _height(height) {
    _drawn = MakeSurface(gpu, smoothEdges ? kSamples : 0, true);
    if (smoothEdges) {
        _resolved = MakeSurface(gpu, 0, false);
    }
}

RenderTarget::Surface RenderTarget::MakeSurface(Gpu& gpu, int samples, bool hasDepth) const {
    const auto attach = [&](GLenum format, GLenum point) {
        GpuName buffer = gpu.Make(GpuName::Kind::kRenderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer.Id());
        return buffer;
    };
    Surface surface{gpu.Make(GpuName::Kind::kFramebuffer)};
    // The attaching works on the bound framebuffer, so this comes before it. A sample count of 0
    // gives plain storage.
    glBindFramebuffer(GL_FRAMEBUFFER, surface.frame.Id());
    surface.color = attach(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (hasDepth) {
        surface.depth = attach(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    return surface;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.frame.Id());
}

void RenderTarget::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.frame.Id());
    if (_resolved.frame) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.frame.Id());
        // A resolving blit takes only equal rectangles, so CopyToWindow needs a second one to move
        // the picture into place.
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.frame.Id());
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
}

void RenderTarget::CopyToWindow(PixelRect place) const {
    BindForReading();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Blackens the window around the place, which the blit does not touch.
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, _width, _height, place.x, place.y, place.x + place.width, place.y + place.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::Read() const {
    Image image(_width, _height);
    BindForReading();
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    FlipRows(image);
    Unpremultiply(image);
    return image;
}

}  // namespace ff
