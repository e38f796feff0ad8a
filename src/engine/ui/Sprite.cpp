/*
 * Paints an atlas picture, whole or in nine slices, cut down to its filled share. FindArt looks up
 * _art from the atlas and sprite names; Paint only reads it, and draws nothing without it. Paint
 * settles the rectangle in a fixed order (fit, pixel snapping, flip) and then cuts it with
 * FilledPart or, for a radial fill, paints it behind wedges. A flipped rectangle has its min
 * beyond its max, so the helpers here work with signed sizes.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/scene/Services.h"
#include "engine/ui/paint/Atlases.h"
#include "engine/ui/paint/Painter.h"

namespace ff {
namespace {

constexpr Box2 kWhole{{0.0f, 0.0f}, {1.0f, 1.0f}};

// A quarter of the way along 100 to 300 is 150; along the flipped 300 to 100 it is 250.
Box2 PartOf(const Box2& rect, const Box2& fractions) {
    return {rect.min + rect.Size() * fractions.min, rect.min + rect.Size() * fractions.max};
}

// Corners keep their scaled border size while the middle row and column stretch. Borders of 20 and
// 20 in a width of 30 shrink by 30 / 40 to 15 each, which leaves the middle empty.
void PaintSliced(Painter& painter, const Box2& rect, const Region& region, const SpriteArt& art, float scale,
                 const Brush& brush) {
    const Vec2 low(art.Slice().left, art.Slice().bottom);
    const Vec2 high(art.Slice().right, art.Slice().top);
    // Borders that have no room give way together.
    const Vec2 factor =
        glm::min(Vec2(scale), glm::abs(rect.Size()) / glm::max(low + high, 1.0f)) * glm::sign(rect.Size());
    const Vec2 edges[] = {rect.min, rect.min + low * factor, rect.max - high * factor, rect.max};
    // Taken from the unscaled borders, so a squeezed border still shows all of its part of the
    // picture.
    const Vec2 shares[] = {kWhole.min, low / art.Size(), 1.0f - high / art.Size(), kWhole.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Box2 cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            // Tested against 0 and not for being positive, because a flipped cell has a negative
            // size.
            if (cell.Size().x != 0.0f && cell.Size().y != 0.0f) {
                painter.Draw(cell, region.Part({{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}}),
                             brush);
            }
        }
    }
}

// Anticlockwise from the top.
Vec2 RayAt(float turns) {
    const float angle = turns * 2.0f * std::numbers::pi_v<float>;
    return {-std::sin(angle), std::cos(angle)};
}

}  // namespace

REGISTER_COMPONENT(Sprite);

void Sprite::SetSpriteName(std::string_view name) {
    // Without art the same name is tried again, since SetAtlas may have missed it without
    // reporting a fault.
    if (name == _sprite && _art) {
        return;
    }
    _sprite = name;
    if (!FindArt()) {
        Log::Fault("{}: atlas \"{}\" has no sprite \"{}\"", Owner().Path(), _atlas, _sprite);
    }
}

void Sprite::SetAtlas(std::string_view atlas) {
    if (atlas != _atlas) {
        _atlas = atlas;
        // The new name usually follows, so the old one need not be in this atlas.
        FindArt();
    }
}

void Sprite::SetSprite(std::string_view atlas, std::string_view name) {
    SetAtlas(atlas);
    SetSpriteName(name);
}

void Sprite::SetFill(float fraction) {
    _fill = ClampFraction(fraction);
}

Vec2 Sprite::NaturalSize() const {
    return _art ? _art->Size() : Vec2(0.0f);
}

void Sprite::Paint(Painter& painter) {
    Box2 rect = LocalRect();
    if (!_art || _fill <= 0.0f || !painter.IsVisible(rect)) {
        return;
    }
    const Vec2 stretch = _size / _art->Size();
    const float magnification = std::min(stretch.x, stretch.y);
    if (_fit) {
        // A 200 x 50 picture in a 100 x 100 widget has magnification 0.5, so each side grows by
        // (0, -37.5) and the picture is centred at 100 x 25.
        rect = Grown(rect, (_art->Size() * magnification - _size) / 2.0f);
    }
    painter.SnapToPixels(rect.min);
    // A flip of -1 turns the fractions 0 and 1 into 1 and 0. The fill is cut afterwards, so its
    // direction is mirrored too.
    rect = PartOf(rect, {0.5f - 0.5f * _flip, 0.5f + 0.5f * _flip});

    const bool sliced = _art->Slice() != Borders();
    const Region region = _art->Pixels(painter.GetPages(), sliced ? _sliceScale : magnification);
    const Brush brush{GetColor(), _additive, _grey};
    const Box2 part = FilledPart();
    const auto paint = [&] {
        if (sliced) {
            // Sliced after filling, so that a bar keeps its rounded end.
            PaintSliced(painter, PartOf(rect, part), region, *_art, _sliceScale, brush);
        } else {
            painter.Draw(PartOf(rect, part), region.Part(part), brush);
        }
    };
    if (_fillMode != FillMode::kRadial || _fill == 1.0f) {
        paint();
        return;
    }
    // No wedge spans more than half a turn: a fill of 0.7 paints 0 to 0.5 and then 0.5 to 0.7,
    // while 0.3 needs the first pass only.
    for (const float from : {0.0f, 0.5f}) {
        if (from < _fill) {
            painter.SetWedge({Center(rect), RayAt(from), RayAt(std::min(from + 0.5f, _fill))});
            paint();
        }
    }
}

void Sprite::Configure(const Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("fillMode", _fillMode,
                    {{"right", FillMode::kRight},
                     {"left", FillMode::kLeft},
                     {"up", FillMode::kUp},
                     {"down", FillMode::kDown},
                     {"radial", FillMode::kRadial}});
    attributes.Read("flip", _flip, {{"none", {1, 1}}, {"x", {-1, 1}}, {"y", {1, -1}}, {"both", {-1, -1}}});
    SetFill(_fill);
    if (!FindArt()) {
        Log::Fault("{}: atlas \"{}\" has no sprite \"{}\"", attributes.Where(), _atlas, _sprite);
    }
}

void Sprite::CopyFrom(const Component& original, const CopyMap& map) {
    Widget::CopyFrom(original, map);
    const auto& sprite = static_cast<const Sprite&>(original);
    _fillMode = sprite._fillMode;
    _flip = sprite._flip;
    _art = sprite._art;
}

bool Sprite::FindArt() {
    _art = Service<Atlases>().Find(_atlas, _sprite);
    // The first art found fixes a size of zero; sprites set later are stretched to that size.
    if (_size == Vec2(0.0f)) {
        _size = NaturalSize();
    }
    // An empty name is a wanted blank, not a miss.
    return _art || _sprite.empty();
}

// At a fill of 0.25, right keeps x from 0 to 0.25 and left keeps 0.75 to 1. Radial keeps
// everything, as the wedges in Paint do the cutting.
Box2 Sprite::FilledPart() const {
    switch (_fillMode) {
        case FillMode::kLeft:
            return {{1.0f - _fill, 0.0f}, kWhole.max};
        case FillMode::kUp:
            return {kWhole.min, {1.0f, _fill}};
        case FillMode::kDown:
            return {{0.0f, 1.0f - _fill}, kWhole.max};
        case FillMode::kRadial:
            return kWhole;
        default:
            return {kWhole.min, {_fill, 1.0f}};
    }
}

}  // namespace ff
