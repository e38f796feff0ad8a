// Text with "[rrggbb]...[-]" tags, line breaks and wrapping.
//
// Attributes, beyond Widget's: text, fontSize (22, or a step of the theme's type scale), weight (bold, regular),
// lineSpacing (1.3), tags (true), align (center; as a pivot: left, top-left, ...), wrap (true), outline (0, in units),
// outlineColor, shadow ("x y"), shadowColor, and overflow:
//     shrink   the font gets smaller until the text fits (the default)
//     height   the width stays, and the height follows the text
//     grow     the size follows the text (the default for a label with no size)
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"
#include "engine/ui/paint/TextLayout.h"

namespace ff {

class Label : public Widget {
public:
    enum class Overflow { kShrink, kHeight, kGrow };

    // With its tags.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    Overflow GetOverflow() const { return _overflow; }
    void SetOverflow(Overflow overflow);
    Vec2 Alignment() const { return _align; }
    void SetAlignment(Vec2 align) { _align = align; }

    Vec2 PrintedSize() const { return Layout().size; }
    // Below the style's size when the text has been shrunk.
    float PrintedFontSize() const { return Layout().fontSize; }
    // Where the printed text lies within the label's own rectangle, one font size tall at the least.
    Box2 PrintedRect() const;

    void Paint(Painter& painter) override;
    // Rasterises the glyphs that showing this text (its own, when none is given) would need at the size at which the
    // label is seen now, so that no frame that shows it has to. Does nothing outside every UI tree.
    void PrepareGlyphs(std::optional<std::string_view> text = std::nullopt) const;
    // The same for these characters at the font size that the label's own text has, in any place within a line: the
    // digits of a number that changes.
    void PrepareCharacters(std::string_view characters) const;
    // Lets a text input paint in the label's place. Copies do not inherit it.
    void SetPainter(std::function<void(Painter&)> paint) { _paintInstead = std::move(paint); }

private:
    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnResized() override;
    const TextLayout& Layout() const;
    TextLayout LayOut(std::string_view text) const;
    // As the painter measures it; none outside every UI tree.
    std::optional<float> ScreenScale() const;

    PROPERTY(std::string, _text);
    PROPERTY(bool, _wrap, true);
    TextStyle _style;
    Vec2 _align{0.5f, 0.5f};
    Overflow _overflow = Overflow::kGrow;
    mutable std::optional<TextLayout> _layout;
    std::function<void(Painter&)> _paintInstead;
};

}  // namespace ff
