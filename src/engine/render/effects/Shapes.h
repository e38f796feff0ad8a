// The soft white shapes that particles and shadows are drawn with, painted into one texture as they are needed.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string_view>

#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"

namespace ff {

// A place in the list of shapes.
enum class Shape { kGlow, kShadow };

std::optional<Shape> ShapeNamed(std::string_view name);

// Use it as Service<ShapeAtlas>().
class ShapeAtlas {
public:
    ShapeAtlas();

    // `right` and `up` reach from the centre to the shape's edges.
    void Draw(QuadBatch& quads, Shape shape, Vec3 centre, Vec3 right, Vec3 up, Color color, bool additive);
    // Paints every shape now.
    const Texture& Complete();

private:
    // The pixels of a shape's cell, from its left and top edges, that a quad must cover: all that are not clear, and
    // those through which filtering still reaches them.
    struct Extent {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    void Paint(int index);

    Texture _texture;
    std::bitset<32> _painted;
    std::array<Extent, 32> _extents{};
};

}  // namespace ff
