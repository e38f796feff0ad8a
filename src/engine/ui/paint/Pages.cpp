#include "engine/ui/paint/Pages.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace ff {
namespace {

constexpr int kPagePixels = 2048;
constexpr int kLargestSharedPixels = 640;
constexpr int kShelfStepPixels = 8;
constexpr float kBudgetPixelsAtDensityOne = 24e6f;

// Repeats the outermost pixels once all round, so that filtering never reaches a neighbour.
Image WithBorder(const Image& image) {
    Image bordered(image.width + 2, image.height + 2);
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < bordered.height; ++y) {
        const uint8_t* from = &image.pixels[std::clamp(y - 1, 0, image.height - 1) * rowBytes];
        uint8_t* to = &bordered.pixels[y * (rowBytes + 8)];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, rowBytes);
        std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
    }
    return bordered;
}

Region Place(Texture& texture, int x, int y, const Image& bordered) {
    texture.Update(x, y, bordered);
    const Vec2 size(texture.Width(), texture.Height());
    const Vec2 bottomLeft(x + 1, y + bordered.height - 1);
    const Vec2 topRight(x + bordered.width - 1, y + 1);
    return {&texture, {bottomLeft / size, topRight / size}};
}

}  // namespace

Region Region::Part(const Box2& fractions) const {
    return {texture, {uv.min + uv.Size() * fractions.min, uv.min + uv.Size() * fractions.max}};
}

Pages::Pages() = default;
Pages::~Pages() = default;

void Pages::Prepare(float density) {
    const float budget = kBudgetPixelsAtDensityOne * std::max(1.0f, density);
    if (density == _density && static_cast<float>(_pixels) <= budget) {
        return;
    }
    _textures.clear();
    _shelves.clear();
    _pixels = 0;
    _density = density;
    ++_generation;
}

Region Pages::Add(const Image& image) {
    const Image bordered = WithBorder(image);
    if (std::max(bordered.width, bordered.height) > kLargestSharedPixels) {
        return Place(NewTexture(bordered.width, bordered.height), 0, 0, bordered);
    }
    Shelf& shelf = ShelfFor(bordered.width, bordered.height);
    const int x = shelf.usedWidth;
    shelf.usedWidth += bordered.width;
    return Place(*shelf.page, x, shelf.y, bordered);
}

Pages::Shelf& Pages::ShelfFor(int width, int height) {
    height = (height + kShelfStepPixels - 1) / kShelfStepPixels * kShelfStepPixels;
    for (Shelf& shelf : _shelves) {
        const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (snug && shelf.usedWidth + width <= kPagePixels) {
            return shelf;
        }
    }
    const int y = _shelves.empty() ? kPagePixels : _shelves.back().y + _shelves.back().height;
    if (y + height <= kPagePixels) {
        return _shelves.emplace_back(Shelf{_shelves.back().page, y, height});
    }
    return _shelves.emplace_back(Shelf{&NewTexture(kPagePixels, kPagePixels), 0, height});
}

Texture& Pages::NewTexture(int width, int height) {
    _pixels += static_cast<int64_t>(width) * height;
    return *_textures.emplace_back(std::make_unique<Texture>(width, height));
}

}  // namespace ff
