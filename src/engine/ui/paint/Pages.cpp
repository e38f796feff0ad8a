#include "engine/ui/paint/Pages.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr int kPagePixels = 2048;
// The driver clears a new texture, which for a full page takes milliseconds. The first frame, which the player waits
// for, needs little room: it packs into a page of this size, and the next frame starts afresh on full pages.
constexpr int kFirstFramePagePixels = 1024;
// Full pages after the first are half as high: what spills over from the first rarely fills another, and a page costs
// its whole size in memory however little of it is used.
constexpr int kLaterPageRows = 1024;
constexpr int kLargestSharedPixels = 1100;
// A picture that fits in no open page and would fill a fifth of a new one or more takes a texture of its own, as large
// as itself: a new page costs its whole size in memory from the start, and what else would fill it may never come.
constexpr int64_t kLargestSpillPixels = int64_t{kPagePixels} * kLaterPageRows / 5;
constexpr float kBudgetPixelsAtDensityOne = 24e6f;

// Repeats the outermost pixels once all round, so that filtering never reaches a neighbour. The picture is let go as
// soon as it is copied: a large one holds megabytes.
Image WithBorder(Image image) {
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

Region Place(Texture& texture, int x, int y, Image bordered) {
    const Vec2 size(texture.Width(), texture.Height());
    const Vec2 bottomLeft(x + 1, y + bordered.height - 1);
    const Vec2 topRight(x + bordered.width - 1, y + 1);
    const bool opaque = HasFullAlpha(bordered.pixels);
    const bool white = IsAllWhite(bordered.pixels);
    texture.Update(x, y, std::move(bordered));
    return {&texture, {bottomLeft / size, topRight / size}, opaque, white};
}

}  // namespace

Region Region::Part(const Box2& fractions) const {
    return {texture, {uv.min + uv.Size() * fractions.min, uv.min + uv.Size() * fractions.max}, opaque, white};
}

Pages::Pages() = default;
Pages::~Pages() = default;

void Pages::Prepare(float density) {
    const float budget = kBudgetPixelsAtDensityOne * std::max(1.0f, density);
    const int64_t frame = Time::FrameCount();
    const bool isFirstFrame = !_firstFrame || *_firstFrame == frame;
    _firstFrame = isFirstFrame ? frame : -1;
    const bool outgrowsSmallPage = !isFirstFrame && std::exchange(_hasSmallPage, false);
    if (frame != _givenUpFrame) {
        _givenUp.clear();
    }
    if (density == _density && static_cast<float>(_pixels) <= budget && !outgrowsSmallPage) {
        return;
    }
    std::ranges::move(_textures, std::back_inserter(_givenUp));
    _givenUpFrame = frame;
    _textures.clear();
    _pages.clear();
    _pixels = 0;
    _density = density;
    ++_generation;
}

Region Pages::Add(Image image) {
    Image bordered = WithBorder(std::move(image));
    const int width = bordered.width;
    const int height = bordered.height;
    if (std::max(width, height) > kLargestSharedPixels) {
        return Place(NewTexture(width, height), 0, 0, std::move(bordered));
    }
    for (Page& page : _pages) {
        if (const std::optional<Spot> spot = FindSpot(page, width, height)) {
            const int x = page.skyline[spot->step].x;
            Fill(page, *spot, width, height);
            return Place(*page.texture, x, spot->y, std::move(bordered));
        }
    }
    if (int64_t{width} * height >= kLargestSpillPixels) {
        return Place(NewTexture(width, height), 0, 0, std::move(bordered));
    }
    // Every picture brings a border that filtering reads, so the rest of a page is never drawn: clearing its 16 MB
    // would cost time and memory for nothing.
    const bool isSmall = _pages.empty() && std::max(width, height) <= kFirstFramePagePixels &&
                         _firstFrame.value_or(-1) >= 0 && *_firstFrame == Time::FrameCount();
    const int side = isSmall ? kFirstFramePagePixels : kPagePixels;
    const int rows = isSmall || _pages.empty() || height > kLaterPageRows ? side : kLaterPageRows;
    _hasSmallPage = _hasSmallPage || isSmall;
    Texture& texture = NewTexture(side, rows);
    texture.SetUnwrittenUnread();
    Page& page = _pages.emplace_back(Page{&texture, {{0, 0, side}}});
    Fill(page, {0, 0}, width, height);
    return Place(*page.texture, 0, 0, std::move(bordered));
}

std::optional<Pages::Spot> Pages::FindSpot(const Page& page, int width, int height) {
    const int side = page.texture->Width();
    const int rows = page.texture->Height();
    std::optional<Spot> best;
    int bestTop = rows + 1;
    for (size_t first = 0; first < page.skyline.size(); ++first) {
        const int x = page.skyline[first].x;
        if (x + width > side) {
            break;
        }
        // The picture rests on the highest step beneath it.
        int y = 0;
        for (size_t step = first; step < page.skyline.size() && page.skyline[step].x < x + width; ++step) {
            y = std::max(y, page.skyline[step].y);
        }
        if (y + height <= rows && y + height < bestTop) {
            bestTop = y + height;
            best = Spot{first, y};
        }
    }
    return best;
}

void Pages::Fill(Page& page, Spot spot, int width, int height) {
    std::vector<Step>& skyline = page.skyline;
    const int x = skyline[spot.step].x;
    const int right = x + width;
    // The steps that the picture covers give way to one at its top; one that it covers in part keeps the rest.
    size_t end = spot.step;
    while (end < skyline.size() && skyline[end].x + skyline[end].width <= right) {
        ++end;
    }
    if (end < skyline.size() && skyline[end].x < right) {
        skyline[end].width -= right - skyline[end].x;
        skyline[end].x = right;
    }
    skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(spot.step),
                  skyline.begin() + static_cast<std::ptrdiff_t>(end));
    skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(spot.step), Step{x, spot.y + height, width});
    for (size_t step = 1; step < skyline.size();) {
        if (skyline[step - 1].y == skyline[step].y) {
            skyline[step - 1].width += skyline[step].width;
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(step));
        } else {
            ++step;
        }
    }
}

Texture& Pages::NewTexture(int width, int height) {
    _pixels += static_cast<int64_t>(width) * height;
    return *_textures.emplace_back(std::make_unique<Texture>(width, height));
}

}  // namespace ff
