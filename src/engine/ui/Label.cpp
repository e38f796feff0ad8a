/*
 * Keeps a text, its style and a layout that is made when first needed and dropped when something
 * it depends on changes. Painting, measuring and preparing glyphs share that layout. Depending on
 * the overflow, either the font is fitted to the size or the size is taken from the layout.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Services.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Pivot.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/paint/Pages.h"
#include "engine/ui/paint/TextPainting.h"

namespace ff {

REGISTER_COMPONENT(Label);

void Label::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        OnResized();
    }
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    OnResized();
}

void Label::SetOverflow(Overflow overflow) {
    _overflow = overflow;
    OnResized();
}

Box2 Label::PrintedRect() const {
    const TextLayout& layout = Layout();
    const Box2 rect = LocalRect();
    // Empty text still gets one font size of height.
    const Vec2 size(layout.size.x, std::max(layout.size.y, layout.fontSize));
    // Align shares out the spare room: 120 units of text in 200 start at 40 for 0.5 and at 80 for
    // 1.
    const Vec2 corner = rect.min + (rect.Size() - size) * _align;
    return {corner, corner + size};
}

void Label::Paint(Painter& painter) {
    if (_paintInstead) {
        _paintInstead(painter);
    } else if (!_text.empty()) {
        PaintText(painter, Layout(), _style, LocalRect(), _align, GetColor());
    }
}

void Label::PrepareGlyphs(std::optional<std::string_view> text) const {
    if (const std::optional<float> scale = ScreenScale()) {
        ff::PrepareGlyphs(Service<Pages>(), text ? LayOut(*text) : Layout(), _style, *scale);
    }
}

void Label::PrepareCharacters(std::string_view characters) const {
    const std::optional<float> scale = ScreenScale();
    if (!scale) {
        return;
    }
    std::u32string codes;
    for (std::string_view rest = characters; !rest.empty();) {
        const char32_t code = PopCodePoint(rest);
        if (!IsControlOrFormat(code)) {
            codes.push_back(code);
        }
    }
    // Uses the laid-out font size, which may have been shrunk, not the style's.
    ff::PrepareCharacters(Service<Pages>(), _style, Layout().fontSize, *scale, codes);
}

std::optional<float> Label::ScreenScale() const {
    const std::optional<UiContext> context = ContextOf(Owner());
    if (!context) {
        return std::nullopt;
    }
    const Mat4 localToScreen = context->worldToScreen * Owner().WorldMatrix();
    // The lengths of the transformed axes, so rotation does not matter. Of two unequal scales, 2
    // and 3, the larger counts.
    return std::max(glm::length(Vec2(localToScreen[0])), glm::length(Vec2(localToScreen[1])));
}

void Label::Configure(const Attributes& attributes) {
    Widget::Configure(attributes);
    ReadTextStyle(attributes, _style);
    ReadPivot(attributes, "align", _align);
    // Needs the size that Widget::Configure has read. This is just the default: the attribute
    // below may replace it.
    _overflow = _size.x <= 0.0f ? Overflow::kGrow : _size.y <= 0.0f ? Overflow::kHeight : Overflow::kShrink;
    attributes.Read("overflow", _overflow,
                    {{"shrink", Overflow::kShrink}, {"height", Overflow::kHeight}, {"grow", Overflow::kGrow}});
    OnResized();
}

void Label::CopyFrom(const Component& original, const CopyMap& map) {
    Widget::CopyFrom(original, map);
    const auto& label = static_cast<const Label&>(original);
    _style = label._style;
    _align = label._align;
    _overflow = label._overflow;
    _layout = label._layout;
}

void Label::OnResized() {
    // Must come first: PrintedSize reads the stored layout and would return the old text's size.
    // The new size is rounded up, so 100.2 becomes 101. In the height mode only y changes, so the
    // width that the text wraps at stays put.
    _layout.reset();
    if (_overflow == Overflow::kGrow) {
        _size = glm::ceil(PrintedSize());
    } else if (_overflow == Overflow::kHeight) {
        _size.y = glm::ceil(PrintedSize().y);
    }
}

const TextLayout& Label::Layout() const {
    if (!_layout) {
        _layout = LayOut(_text);
    }
    return *_layout;
}

TextLayout Label::LayOut(std::string_view text) const {
    Fonts& fonts = Service<Fonts>();
    // Zero means no limit on the width. Growing labels also pass zero, as their width is itself
    // taken from the layout.
    const float width = _overflow == Overflow::kHeight && _wrap ? _size.x : 0.0f;
    return _overflow == Overflow::kShrink ? FitText(fonts, text, _style, _size, _wrap)
                                          : LayOutText(fonts, text, _style, width);
}

}  // namespace ff
