// Sprites by atlas and name. An atlas is the folder "art/<atlas>/" of SVG and PNG files, in the package or a bundle.
//
// A sprite's natural size is its file's width and height, in units. The root of an SVG file may give nine-slice
// borders: data-slice="left top right bottom". A picture with no edges inside it, such as a soft glow or a gradient
// band, may say data-smooth="true": filtering enlarges it with no visible loss, so it is never rasterised finer than
// its natural size, and one set of pixels serves every larger size at which it is drawn. A picture whose edges stay
// soft enough when enlarged a little, such as rays that fade outwards, may say data-finest="2": it is never
// rasterised finer than that multiple of its natural size.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/ui/paint/Pages.h"

namespace ff {

inline constexpr std::string_view kDefaultAtlas = "ui";

struct Image;

// Zero pixels gives the picture's own size. None when it is damaged.
std::optional<Image> RasterizeSvg(const std::string& bytes, glm::ivec2 pixels);

struct Borders {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool operator==(const Borders&) const = default;
};

class SpriteArt {
public:
    // Null for a damaged file.
    static std::shared_ptr<SpriteArt> Load(const Asset& file);

    Vec2 Size() const { return _size; }
    const Borders& Slice() const { return _slice; }

    // Pixels fine enough to show it at that multiple of its natural size. They are made on first need.
    Region Pixels(Pages& pages, float magnification);

private:
    bool ReadSvgHeader(const std::string& bytes);
    // The octaves above the natural size at which a vector picture is rasterised to be drawn that many above it.
    float VectorLevel(float octaves, float density) const;
    Image Rasterize(float pixelsPerUnit) const;

    Asset _file;
    bool _isVector = false;
    // The largest multiple of its natural size at which it is rasterised.
    float _finest = 0.0f;
    Vec2 _size{0.0f, 0.0f};
    Borders _slice;
    // By sixteenths of an octave.
    std::map<int, Region> _regionByStep;
    int _generation = 0;
};

class Atlases {
public:
    // Lets a bundle supply sprites that the package lacks. It replaces an earlier source of the same name.
    void AddSource(std::shared_ptr<const AssetSource> source);

    // Null when there is no such sprite.
    std::shared_ptr<SpriteArt> Find(std::string_view atlas, std::string_view name);

private:
    Asset Locate(const std::string& pathWithoutExtension) const;

    std::vector<std::shared_ptr<const AssetSource>> _sources;
    std::map<std::string, std::shared_ptr<SpriteArt>> _sprites;
};

}  // namespace ff
