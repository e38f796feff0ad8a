/*
 * Finds sprites by atlas and name and turns their files into pixels on the shared pages, as sharp
 * as a drawing needs. Atlases::Find locates the file and keeps one SpriteArt for each path, which
 * at first knows little more than its size and borders. SpriteArt::Pixels rounds the wanted
 * magnification up to a step and rasterises that step once, keeping the Region until the pages'
 * generation changes. A vector picture is drawn afresh for each step, while a bitmap is decoded
 * again and halved.
 */
#include "engine/ui/paint/Atlases.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace ff {
namespace {

// Magnifications are rounded up to these steps, so that a sprite of changing size is not rasterised in every frame.
constexpr float kStepsPerOctave = 4.0f;
// A picture that would take more pixels than this at such a step is rounded up to these finer ones instead: a quarter
// octave adds as much as two fifths of its pixels, which for a pop-up's backdrop is megabytes, and pictures of that
// size seldom change size.
constexpr float kFineStepsPerOctave = 16.0f;
constexpr float kLargestCoarsePixels = 512.0f * 512.0f;
constexpr float kSmallestMagnification = 1.0f / 16.0f;
constexpr float kLargestMagnification = 4.0f;
constexpr float kLargestSidePixels = 4000.0f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Averages blocks of two by two pixels, weighting colour by alpha so that clear pixels lend no
// tint: one opaque red pixel and three clear ones give pure red at alpha 0.25. An odd last row or
// column is dropped.
Image Halved(const Image& image) {
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            Vec4 sum(0.0f);
            for (int corner = 0; corner < 4; ++corner) {
                const Color pixel = image.At(2 * x + corner % 2, 2 * y + corner / 2);
                sum += Vec4(pixel.r, pixel.g, pixel.b, 1.0f) * pixel.a;
            }
            if (sum.a > 0.0f) {
                half.Set(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4.0f});
            }
        }
    }
    return half;
}

// Names come from tables and servers, and must stay inside their folder.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

std::optional<Image> RasterizeSvg(const std::string& bytes, glm::ivec2 pixels) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        return std::nullopt;
    }
    const Surface surface(IMG_LoadSizedSVG_RW(stream, pixels.x, pixels.y), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here whether or not the picture loaded.
    SDL_RWclose(stream);
    if (!surface || surface->w == 0 || surface->h == 0) {
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
}

std::shared_ptr<SpriteArt> SpriteArt::Load(const Asset& file) {
    const std::string bytes = file.Read().value_or("");
    auto art = std::make_shared<SpriteArt>();
    art->_file = file;
    art->_isVector = file.path.ends_with(".svg");
    // Set before the header is read, which takes it as the default for data-finest.
    art->_finest = kLargestMagnification;
    if (art->_isVector) {
        if (!art->ReadSvgHeader(bytes)) {
            Log::Error("The picture {} is damaged: it has no svg element of a size above 0", file.Id());
            return nullptr;
        }
        return art;
    }
    const std::optional<Image> image = Image::Decode(bytes, file.Id());
    if (!image) {
        return nullptr;
    }
    art->_size = Vec2(image->width, image->height);
    return art;
}

bool SpriteArt::ReadSvgHeader(const std::string& bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) {
        return false;
    }
    const pugi::xml_node root = document.child("svg");
    Vec4 viewBox(0.0f);
    std::istringstream(root.attribute("viewBox").value()) >> viewBox.x >> viewBox.y >> viewBox.z >> viewBox.w;
    // The view box supplies a missing width or height: "0 0 64 32" alone gives 64 by 32.
    _size = {root.attribute("width").as_float(viewBox.z), root.attribute("height").as_float(viewBox.w)};
    std::istringstream(root.attribute("data-slice").value()) >> _slice.left >> _slice.top >> _slice.right >>
        _slice.bottom;
    _finest = root.attribute("data-smooth").as_bool() ? 1.0f : root.attribute("data-finest").as_float(_finest);
    return _size.x > 0.0f && _size.y > 0.0f;
}

Region SpriteArt::Pixels(Pages& pages, float magnification) {
    if (std::exchange(_generation, pages.Generation()) != pages.Generation()) {
        _regionByStep.clear();
    }
    // Limited first, since std::clamp needs a lower bound no greater than the upper one, and a
    // file may name any number.
    const float finest = std::clamp(_finest, kSmallestMagnification, kLargestMagnification);
    magnification = std::clamp(magnification, kSmallestMagnification, finest);
    // A bitmap can only be halved, and is never enlarged.
    const float octaves = std::log2(_isVector ? magnification : std::min(1.0f, magnification * pages.Density()));
    // Bitmaps keep to whole octaves, which halving can reach: 0.3 at density 1 is -1.74 octaves,
    // rounded up to -1, half size. Taking off 0.01 keeps rounding error from pushing a value that
    // lies on a step up to the next.
    const float level = _isVector ? VectorLevel(octaves, pages.Density()) : std::ceil(octaves - 0.01f);
    // Coarse and fine steps are both whole sixteenths, so they share one set of keys: 0.25 octaves
    // is 4 and 0.1875 is 3.
    const auto [entry, isNew] = _regionByStep.try_emplace(static_cast<int>(std::lround(level * kFineStepsPerOctave)));
    if (isNew) {
        entry->second = pages.Add(Rasterize(std::exp2(level) * (_isVector ? pages.Density() : 1.0f)));
    }
    return entry->second;
}

float SpriteArt::VectorLevel(float octaves, float density) const {
    // A picture of 600 by 400 at 1.1 and density 1 is 0.1375 octaves up. The coarse step, 0.25,
    // would take some 339,000 pixels, more than the limit of 262,144, so the fine step 0.1875 is
    // used, with some 311,000.
    const float coarse = std::ceil(octaves * kStepsPerOctave - 0.01f) / kStepsPerOctave;
    const float pixelsPerUnit = std::exp2(coarse) * density;
    if (_size.x * _size.y * pixelsPerUnit * pixelsPerUnit <= kLargestCoarsePixels) {
        return coarse;
    }
    return std::ceil(octaves * kFineStepsPerOctave - 0.01f) / kFineStepsPerOctave;
}

Image SpriteArt::Rasterize(float pixelsPerUnit) const {
    const std::string bytes = _file.Read().value_or("");
    pixelsPerUnit = std::min(pixelsPerUnit, kLargestSidePixels / std::max(_size.x, _size.y));
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(_size * pixelsPerUnit)), 1);
    std::optional<Image> image = _isVector ? RasterizeSvg(bytes, pixels) : Image::Decode(bytes, _file.Id());
    if (!image) {
        Log::Fault("Sprite {} cannot be drawn", _file.Id());
        // Pixels keeps this for the step, so the fault is not logged in every frame.
        return Image(1, 1);
    }
    // Halves only while the result still covers the wanted size: 100 pixels wanted at 25 become
    // 50, then 25. As the wanted sides are at least 1, none reaches 0.
    while (image->width / 2 >= pixels.x && image->height / 2 >= pixels.y) {
        image = Halved(*image);
    }
    return std::move(*image);
}

void Atlases::AddSource(std::shared_ptr<const AssetSource> source) {
    std::erase_if(_sources, [&](const auto& known) { return known->Name() == source->Name(); });
    _sources.push_back(std::move(source));
}

std::shared_ptr<SpriteArt> Atlases::Find(std::string_view atlas, std::string_view name) {
    if (!IsPlainName(atlas) || !IsPlainName(name)) {
        return nullptr;
    }
    const std::string path = fmt::format("art/{}/{}", atlas, name);
    if (const auto known = _sprites.find(path); known != _sprites.end()) {
        return known->second;
    }
    const Asset file = Locate(path);
    // A damaged file is remembered as null, so it is not read and logged again. A missing one is
    // not remembered, so a source added later can still supply it.
    return file ? _sprites[path] = SpriteArt::Load(file) : nullptr;
}

Asset Atlases::Locate(const std::string& pathWithoutExtension) const {
    // The extension counts before the place: an SVG from a source wins over a packaged PNG, but
    // for the same extension the package wins.
    for (const char* extension : {".svg", ".png"}) {
        const std::string path = pathWithoutExtension + extension;
        if (Asset packaged = PackagedAsset(path)) {
            return packaged;
        }
        for (const auto& source : _sources) {
            if (source->Contains(path)) {
                return {source, path};
            }
        }
    }
    return {};
}

}  // namespace ff
