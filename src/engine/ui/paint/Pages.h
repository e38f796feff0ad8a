// The shared textures into which sprites and glyphs are packed when they are first drawn.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Picture.h"

namespace ff {

struct Image;
class Texture;

// A picture's place in a texture. Its `uv.min` is the picture's bottom left corner.
struct Region {
    const Texture* texture = nullptr;
    Box2 uv;
    // Every pixel of the picture has full alpha.
    bool opaque = false;
    // Every pixel of the picture is opaque white: a quad of it may be drawn in its plain colour, with no texture.
    bool white = false;

    // The part between two fractions of the width and height, counted from the bottom left.
    Region Part(const Box2& fractions) const;
};

class Pages {
public:
    Pages();
    ~Pages();

    // Call it before painting. It starts afresh when the density has changed or too much has piled up.
    void Prepare(float density);
    Region Add(Image image);

    // Pixels for each unit of the frame.
    float Density() const { return _density; }
    // Regions are valid for as long as this number stays the same.
    int Generation() const { return _generation; }

private:
    // The top edge of what a shared page holds, as steps from left to right that span its width. A picture goes
    // where it leaves its top edge lowest, so that pictures of many heights pack tightly.
    struct Step {
        int x = 0;
        int y = 0;
        int width = 0;
    };
    struct Page {
        Texture* texture = nullptr;
        std::vector<Step> skyline;
    };
    struct Spot {
        size_t step = 0;
        int y = 0;
    };

    static std::optional<Spot> FindSpot(const Page& page, int width, int height);
    static void Fill(Page& page, Spot spot, int width, int height);
    Texture& NewTexture(int width, int height);

    std::vector<std::unique_ptr<Texture>> _textures;
    // Pages given up while a picture was being listed, which its drawing may still use, until a later frame.
    std::vector<std::unique_ptr<Texture>> _givenUp;
    int64_t _givenUpFrame = 0;
    std::vector<Page> _pages;
    float _density = 1.0f;
    int _generation = 1;
    int64_t _pixels = 0;
    // The frame of the first preparation while it lasts, then -1; none before any.
    std::optional<int64_t> _firstFrame;
    bool _hasSmallPage = false;
};

}  // namespace ff
