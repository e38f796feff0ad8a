// A picture from an atlas (see paint/Atlases.h), stretched or nine-sliced to the widget's size. With no size it takes
// the picture's own.
//
// Attributes, beyond Widget's: sprite (empty draws nothing), atlas (ui), fill (1), fillMode (right, left, up, down,
// radial), flip (none, x, y, both), fit (false; true keeps the picture's proportions), sliceScale (1), additive, grey.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace ff {

class SpriteArt;

class Sprite : public Widget {
public:
    // The direction in which the fill grows. A radial fill ends at twelve o'clock, so it runs down clockwise.
    enum class FillMode { kRight, kLeft, kUp, kDown, kRadial };

    const std::string& SpriteName() const { return _sprite; }
    const std::string& Atlas() const { return _atlas; }
    // A name that the atlas lacks is a fault. To change both, set the atlas first or use SetSprite.
    void SetSpriteName(std::string_view name);
    void SetAtlas(std::string_view atlas);
    void SetSprite(std::string_view atlas, std::string_view name);

    float Fill() const { return _fill; }
    // Clamped to 0..1; not-a-number counts as 0.
    void SetFill(float fraction);
    void SetGrey(bool grey) { _grey = grey; }

    // Zero when there is no picture.
    Vec2 NaturalSize() const;

    void Paint(Painter& painter) override;

private:
    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    bool FindArt();
    Box2 FilledPart() const;

    PROPERTY(std::string, _sprite);
    PROPERTY(std::string, _atlas, "ui");
    PROPERTY(float, _fill, 1.0f);
    PROPERTY(bool, _fit, false);
    PROPERTY(float, _sliceScale, 1.0f);
    PROPERTY(bool, _additive, false);
    PROPERTY(bool, _grey, false);
    FillMode _fillMode = FillMode::kRight;
    Vec2 _flip{1.0f, 1.0f};
    std::shared_ptr<SpriteArt> _art;
};

}  // namespace ff
