// A picture for drawing with. Pixels wait in memory until it is first drawn, so making one needs no GL context.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/GpuName.h"
#include "engine/render/Image.h"

namespace ff {

class Gpu;

// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture {
public:
    enum class Format {
        kColor,     // Four bytes a pixel, with straight alpha.
        kCoverage,  // One byte a pixel, drawn as white of that opacity: for glyphs.
    };

    // Fully transparent until it is updated.
    Texture(int width, int height, Format format = Format::kColor);
    explicit Texture(Image image);

    // From PNG or JPEG. Damaged data gives null and a logged error that carries the name.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string_view name);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Replaces a rectangle, given from the top left, with tightly packed rows in the texture's format.
    void Update(int x, int y, int width, int height, std::span<const uint8_t> pixels);
    void Update(int x, int y, const Image& image) { Update(x, y, image.width, image.height, image.pixels); }
    // The same, keeping the picture's own pixels rather than a copy until they are uploaded.
    void Update(int x, int y, Image&& image);

    // Whether coordinates beyond 0..1 tile. Set it before the first drawing.
    void SetRepeating(bool repeating);
    // Promises that nothing draws the pixels that no update has written, so that new storage need not be cleared,
    // as for a page that holds pictures side by side. Set it before the first drawing.
    void SetUnwrittenUnread() { _clearsStorage = false; }

    // For the renderer: uploads what is waiting and makes this the current texture.
    void Bind(Gpu& gpu) const;
    // Changes whenever the pixels do, and differs from that of every other texture.
    uint64_t Stamp() const { return _stamp; }

private:
    struct Patch {
        int x, y, width, height;
        std::vector<uint8_t> pixels;
    };

    int PixelBytes() const { return _format == Format::kColor ? 4 : 1; }
    bool Fits(int x, int y, int width, int height, size_t pixelBytes) const;
    void Wait(Patch patch);
    void Create(Gpu& gpu) const;

    int _width;
    int _height;
    Format _format;
    bool _repeating = false;
    bool _clearsStorage = true;
    uint64_t _stamp;
    mutable std::vector<Patch> _waiting;
    mutable GpuName _name;
};

}  // namespace ff
