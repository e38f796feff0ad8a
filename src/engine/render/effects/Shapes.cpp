/*
 * Keeps a list of named opacity formulas and paints each one into its own cell of a shared texture
 * the first time it is wanted. Many formulas measure how far a point lies from an outline,
 * negative within it, and let Inside or Lit turn that into opacity. A shape's place in kRecipes is
 * its number throughout: it selects the formula, the cell, the painted bit and the extent. Draw
 * has to call Paint before it reads the extent, because painting is what measures it. Complete
 * paints whatever is still missing and hands out the whole texture.
 */
#include "engine/render/effects/Shapes.h"

#include <numbers>

#include "engine/render/Colors.h"

namespace ff {
namespace {

constexpr int kCellPixels = 128;
constexpr int kColumns = 5;
constexpr int kRows = 4;
constexpr float kPi = std::numbers::pi_v<float>;

// A shape is its opacity at each point from (-1, -1) to (1, 1), y up.

// 1 where the distance to an outline is negative, fading over the width.
float Inside(float distance, float softness = 0.03f) {
    // The outline itself gets half opacity: at the default softness a point 0.03 within it has 1,
    // one on it 0.5, and one 0.03 outside it 0.
    return 1.0f - glm::smoothstep(-softness, softness, distance);
}

// A crisp outline with a faint halo.
float Lit(float distance) {
    // Taking the larger of the two, not their sum, keeps the result within 1. The halo ends 0.04 +
    // 0.12 = 0.16 beyond the outline, so an outline needs that much room before the edge of the
    // cell.
    return std::max(Inside(distance), 0.35f * Inside(distance - 0.04f, 0.12f));
}

// The clamp keeps the nearest point between the two ends, so subtracting a thickness from the
// result gives a bar with round caps. The ends must differ, or the division is 0 / 0.
float ToSegment(Vec2 point, Vec2 a, Vec2 b) {
    return glm::distance(point,
                         glm::mix(a, b, glm::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f)));
}

// Uses the even-odd rule: every edge that passes to the right of the point at its height flips the
// answer. The corners may therefore run either way round and the outline may be concave, as Bolt's
// is. The list must not be empty, since its last corner is read first.
float ToPolygon(Vec2 point, std::initializer_list<Vec2> corners) {
    float distance = 2.0f;
    bool inside = false;
    Vec2 a = *(corners.end() - 1);
    for (const Vec2& b : corners) {
        distance = std::min(distance, ToSegment(point, a, b));
        // The division is reached only for an edge with one end above the point and the other not,
        // so b.y - a.y cannot be 0 here and level edges drop out.
        inside ^= (a.y > point.y) != (b.y > point.y) && point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y));
        a = b;
    }
    return inside ? -distance : distance;
}

// The same point in the upper one of that many equal sectors, mirrored to its right half.
Vec2 Fold(Vec2 point, int sectors) {
    const float sector = 2.0f * kPi / sectors;
    // The angle is measured from straight up, which is why x comes first in atan2. With 4 sectors,
    // (1, 0) lies at 90 degrees, exactly one sector round, so the remainder is 0 and the point
    // folds to (0, 1).
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), sector));
    return glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
}

// Squaring makes the sign irrelevant, so Beam can pass a plain coordinate. It gives 1 at 0, about
// 0.42 at 0.5, and 0 from 1 outwards.
float Falloff(float distance) {
    const float left = std::max(1.0f - distance * distance, 0.0f);
    return left * left * left;
}

float Glow(Vec2 p) {
    return Falloff(glm::length(p));
}

float Shadow(Vec2 p) {
    return Inside(glm::length(p) - 0.7f, 0.28f);
}

float Disc(Vec2 p) {
    return Lit(glm::length(p) - 0.8f);
}

float Spark(Vec2 p) {
    // The square roots bend the sides inwards, which leaves four points along the axes.
    const float distance = std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)) - 0.93f;
    return Inside(distance, 0.12f) + 0.45f * Glow(p * 1.3f);
}

float Star(Vec2 p) {
    // One kite serves for all five arms. Its upper right edge leaves the sector at 36 degrees,
    // about 0.44 from the centre, and that is the notch between two arms. The left corner keeps
    // the fold line inside the kite, so that it is not drawn as an outline. Taking off 0.05 rounds
    // the tips.
    return Lit(ToPolygon(Fold(p, 5), {{0.0f, 0.76f}, {0.44f, 0.08f}, {0.0f, -0.5f}, {-0.44f, 0.08f}}) - 0.05f);
}

float Ring(Vec2 p) {
    const float radius = glm::length(p);
    const float wake = glm::smoothstep(0.45f, 0.9f, radius);
    // The two weights add up to 1 at the bright rim; further in, only the squared wake is left,
    // about 0.15 at a radius of 0.7.
    return Inside(radius - 0.92f) * (0.45f * wake * wake + 0.55f * glm::smoothstep(0.8f, 0.86f, radius));
}

float Slash(Vec2 p) {
    // Bites a soft circle, centred below the middle, out of the disc. The top at (0, 0.9) is 1.28
    // from that centre and stays whole; the bottom at (0, -0.9) is 0.52 from it and vanishes,
    // which leaves a crescent.
    const float hollow = glm::smoothstep(0.84f, 1.16f, glm::length(p - Vec2(0.0f, -0.38f)));
    return Inside(glm::length(p) - 0.93f) * hollow * 1.4f;
}

float Smoke(Vec2 p) {
    float distance = glm::length(p) - 0.5f;
    for (const Vec3& puff : {Vec3(0, 0.3f, 0.5f),
                             {-0.42f, -0.02f, 0.42f},
                             {0.44f, 0, 0.4f},
                             {-0.15f, -0.38f, 0.4f},
                             {0.25f, -0.34f, 0.38f}}) {
        // The smallest distance joins the circles into one cloud; z is a puff's radius.
        distance = std::min(distance, glm::distance(p, Vec2(puff)) - puff.z);
    }
    return Inside(distance, 0.14f);
}

float Flame(Vec2 p) {
    const float rise = glm::clamp((p.y + 0.35f) / 1.25f, 0.0f, 1.0f);
    // Between its ends the spine has the point's own height, so the distance there is purely
    // sideways. Below -0.35 it is the distance to the lowest spine point, which gives the flame a
    // round base of radius 0.5.
    const Vec2 spine(0.1f * rise * std::sin(rise * 6.0f), glm::mix(-0.35f, 0.9f, rise));
    return Inside(glm::distance(p, spine) - 0.5f * (1.0f - std::pow(rise, 1.4f)), 0.1f);
}

float Shard(Vec2 p) {
    const float facet = p.x < 0.0f ? 1.0f : 0.7f;
    return facet * Lit(ToPolygon(p, {{0.0f, 0.85f}, {0.33f, -0.25f}, {0.0f, -0.85f}, {-0.33f, -0.25f}}));
}

float Leaf(Vec2 p) {
    // Adding 0.7 to the folded x measures from the farther of two centres at -0.7 and 0.7. Only
    // points within 1.13 of both remain: a lens reaching 0.43 to each side and about 0.89 up and
    // down. The last factor dims a vein along the middle.
    return Inside(glm::length(Vec2(std::abs(p.x) + 0.7f, p.y)) - 1.13f) * (1.0f - 0.4f * Inside(std::abs(p.x) - 0.02f));
}

float Heart(Vec2 p) {
    const float lobes = glm::distance(Vec2(std::abs(p.x), p.y), Vec2(0.35f, 0.28f)) - 0.43f;
    return Lit(std::min(lobes, ToPolygon(p, {{0.0f, 0.4f}, {0.67f, 0.0f}, {0.0f, -0.76f}, {-0.67f, 0.0f}})));
}

float Plus(Vec2 p) {
    return Lit(ToSegment(Fold(p, 4), {0.0f, 0.0f}, {0.0f, 0.56f}) - 0.22f);
}

float Arrow(Vec2 p) {
    const Vec2 half(std::abs(p.x), p.y);
    // Only the right half is ever asked about. The corners at -0.5 carry the polygon past the
    // middle, so that x = 0 is not taken for an outline.
    return Lit(ToPolygon(half, {{0, 0.82f}, {0.66f, 0.05f}, {0.25f, 0.05f}, {0.25f, -0.8f}, {-0.5f, -0.8f}}));
}

float Bolt(Vec2 p) {
    return Lit(ToPolygon(
        p, {{0.3f, 0.88f}, {0.1f, 0.17f}, {0.45f, 0.17f}, {-0.3f, -0.88f}, {-0.1f, -0.17f}, {-0.45f, -0.17f}}));
}

float Beam(Vec2 p) {
    return Falloff(p.x) * glm::smoothstep(-1.0f, -0.85f, p.y) * (1.0f - glm::smoothstep(-0.4f, 1.0f, p.y));
}

float Rays(Vec2 p) {
    const float spoke = glm::smoothstep(-0.4f, 0.7f, std::cos(12.0f * std::atan2(p.x, p.y)));
    return spoke * std::max(1.0f - glm::length(p), 0.0f) * 1.2f + Glow(p * 2.2f);
}

float Rune(Vec2 p) {
    const float radius = glm::length(p);
    const float circles = std::min({std::abs(radius - 0.92f), std::abs(radius - 0.72f), std::abs(radius - 0.25f)});
    // Folding repeats this one line in eight sectors and mirrors it within each, so the strokes
    // join into a star between the circles.
    const float petals = ToSegment(Fold(p, 8), {0.0f, 0.72f}, {0.2f, 0.42f});
    const float beads = glm::distance(Fold(p, 16), Vec2(0.0f, 0.82f)) - 0.02f;
    return std::max(Inside(std::min({circles, petals, beads}) - 0.018f, 0.016f), 0.15f * Inside(radius - 0.92f));
}

float Note(Vec2 p) {
    const float head = glm::distance(p, Vec2(-0.2f, -0.48f)) - 0.3f;
    const float stem = ToSegment(p, {0.03f, -0.45f}, {0.03f, 0.7f}) - 0.07f;
    return Lit(std::min({head, stem, ToSegment(p, {0.08f, 0.68f}, {0.48f, 0.36f}) - 0.11f}));
}

float Square(Vec2 p) {
    return Inside(std::max(std::abs(p.x), std::abs(p.y)) - 0.9f);
}

struct Recipe {
    std::string_view name;
    float (*opacity)(Vec2);
};

// The order matters: the first two entries must match kGlow and kShadow in Shape, and the others
// are known only by their place. The list fills all 20 cells, so another shape needs a larger
// grid, and _painted and _extents stop at 32.
constexpr Recipe kRecipes[] = {
    {"glow", Glow}, {"shadow", Shadow}, {"disc", Disc},   {"spark", Spark}, {"star", Star},
    {"ring", Ring}, {"slash", Slash},   {"smoke", Smoke}, {"flame", Flame}, {"shard", Shard},
    {"leaf", Leaf}, {"heart", Heart},   {"plus", Plus},   {"arrow", Arrow}, {"bolt", Bolt},
    {"beam", Beam}, {"rays", Rays},     {"rune", Rune},   {"note", Note},   {"square", Square},
};
static_assert(std::size(kRecipes) <= kColumns * kRows);

}  // namespace

std::optional<Shape> ShapeNamed(std::string_view name) {
    const Recipe* recipe = std::ranges::find(kRecipes, name, &Recipe::name);
    // The place becomes the Shape even where the enum has no name for it: "disc" gives 2. An
    // unknown name gives nullopt.
    return recipe == std::end(kRecipes) ? std::nullopt : std::optional(static_cast<Shape>(recipe - kRecipes));
}

ShapeAtlas::ShapeAtlas() : _texture(kColumns * kCellPixels, kRows * kCellPixels, Texture::Format::kCoverage) {}

// The quad leaves out the clear part of the shape's cell, which the rasteriser would otherwise blend pixel by pixel
// for nothing: most shapes are narrower than their square, and big particles cover much of a battle.
void ShapeAtlas::Draw(QuadBatch& quads, Shape shape, Vec3 centre, Vec3 right, Vec3 up, Color color, bool additive) {
    const int index = static_cast<int>(shape);
    // Must come first: until the shape is painted its extent is all zeros and its cell holds no
    // picture.
    Paint(index);
    const Extent& extent = _extents[index];
    // From -1 to 1 across the cell, y up, as the shapes are drawn.
    const auto across = [](int pixels) { return pixels * (2.0f / kCellPixels) - 1.0f; };
    const float left = across(extent.left);
    const float rightEdge = across(extent.right);
    // Pixel rows count downwards while y points up, hence the minus: row 0 becomes 1 and row 128
    // becomes -1.
    const float top = -across(extent.top);
    const float bottom = -across(extent.bottom);
    // Shape 7, for example, is in column 2 of row 1, so its cell starts at pixel (256, 128).
    const Vec2 cell = Vec2(index % kColumns, index / kColumns) * static_cast<float>(kCellPixels);
    const Vec2 atlasPixels(kColumns * kCellPixels, kRows * kCellPixels);
    const Vec2 low = (cell + Vec2(extent.left, extent.top)) / atlasPixels;
    const Vec2 high = (cell + Vec2(extent.right, extent.bottom)) / atlasPixels;
    quads.Add({{{centre + right * left + up * top, low, color},
                {centre + right * rightEdge + up * top, {high.x, low.y}, color},
                {centre + right * rightEdge + up * bottom, high, color},
                {centre + right * left + up * bottom, {low.x, high.y}, color}}},
              {&_texture, additive});
}

const Texture& ShapeAtlas::Complete() {
    for (int index = 0; index < std::ssize(kRecipes); ++index) {
        Paint(index);
    }
    return _texture;
}

void ShapeAtlas::Paint(int index) {
    if (_painted[index]) {
        return;
    }
    _painted[index] = true;
    // The outermost pixels stay clear, so that no shape bleeds into its neighbour.
    std::vector<uint8_t> pixels(kCellPixels * kCellPixels);
    // Starts inside out, so that the first visible pixel sets all four sides. If none shows, right
    // stays below left and the extent becomes empty, which gives a quad without area.
    Extent shown{kCellPixels, kCellPixels, 0, 0};
    for (int y = 1; y < kCellPixels - 1; ++y) {
        for (int x = 1; x < kCellPixels - 1; ++x) {
            // Samples the middle of each pixel and turns the rows over: x = 1 gives 1.5 / 64 - 1,
            // about -0.977, and y = 1 gives about 0.977.
            const Vec2 point = Vec2(x + 0.5f, kCellPixels - y - 0.5f) * (2.0f / kCellPixels) - 1.0f;
            const uint8_t opacity = ToByte(kRecipes[index].opacity(point));
            pixels[y * kCellPixels + x] = opacity;
            if (opacity != 0) {
                // Right and bottom are one past the last visible pixel, so that they can serve
                // directly as quad edges.
                shown = {std::min(shown.left, x), std::min(shown.top, y), std::max(shown.right, x + 1),
                         std::max(shown.bottom, y + 1)};
            }
        }
    }
    // A linear filter reads the pixels on either side of a point: a quad edge one pixel beyond the last that shows
    // samples only clear ones, so that the picture stays exactly as the whole cell draws it.
    _extents[index] = shown.right > shown.left
                          ? Extent{std::max(shown.left - 1, 0), std::max(shown.top - 1, 0),
                                   std::min(shown.right + 1, kCellPixels), std::min(shown.bottom + 1, kCellPixels)}
                          : Extent{};
    _texture.Update(index % kColumns * kCellPixels, index / kColumns * kCellPixels, kCellPixels, kCellPixels, pixels);
}

}  // namespace ff
