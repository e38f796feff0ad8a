/*
 * Keeps a log of text lines, each stored with its wrapped layout, and paints them from the newest
 * at the bottom upward. A line is laid out when it is added and again when the box is resized, so
 * painting and measuring only read stored layouts. Adding, resizing and the wheel all end in
 * ScrollBack, which keeps the scroll offset between zero and the height that does not fit the
 * view.
 */
#include "engine/ui/TextList.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Services.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/TextPainting.h"

namespace ff {

REGISTER_COMPONENT(TextList);

void TextList::Add(std::string_view line) {
    _lines.push_back({std::string(line), LayOutText(Service<Fonts>(), line, _style, _size.x)});
    // Whoever is reading older lines keeps their place.
    const float shift = _scrolledBack > 0.0f ? HeightOf(_lines.back()) : 0.0f;
    // At least one line stays even if the limit is zero or negative. Old lines go before
    // ScrollBack runs, because its clamp measures what is left.
    while (std::ssize(_lines) > std::max(_maxLines, 1)) {
        _lines.pop_front();
    }
    ScrollBack(shift);
}

void TextList::Clear() {
    _lines.clear();
    _scrolledBack = 0.0f;
}

std::string TextList::Text() const {
    std::string text;
    for (const Line& line : _lines) {
        text += (&line == &_lines.front() ? "" : "\n") + line.text;
    }
    return text;
}

void TextList::Paint(Painter& painter) {
    const Box2 rect = LocalRect();
    // Wider at the sides only, so that outlines are not cut there while lines still end at the top
    // and bottom edges.
    painter.ClipTo(Grown(rect, {_style.outline + 2.0f, 0.0f}));
    float bottom = rect.min.y - _scrolledBack;
    // From the newest line up, as far as the top of the view: a long log costs no more than a screenful.
    for (const Line& line : _lines | std::views::reverse) {
        if (bottom >= rect.max.y) {
            break;
        }
        const Box2 place{{rect.min.x, bottom}, {rect.max.x, bottom + HeightOf(line)}};
        if (painter.IsVisible(place)) {
            PaintText(painter, line.layout, _style, place, {0.0f, 0.5f}, GetColor());
        }
        bottom = place.max.y;
    }
}

void TextList::Configure(const Attributes& attributes) {
    Widget::Configure(attributes);
    // The style comes before the first line, which Add lays out with it.
    ReadTextStyle(attributes, _style);
    if (const std::string* firstLine = attributes.Find("text")) {
        Add(*firstLine);
    }
}

void TextList::CopyFrom(const Component& original, const CopyMap& map) {
    Widget::CopyFrom(original, map);
    const auto& list = static_cast<const TextList&>(original);
    _style = list._style;
    _lines = list._lines;
}

void TextList::OnResized() {
    for (Line& line : _lines) {
        line.layout = LayOutText(Service<Fonts>(), line.text, _style, _size.x);
    }
    // A distance of zero only clamps again: new wrapping may have made the log shorter than the
    // old offset allows.
    ScrollBack(0.0f);
}

void TextList::OnWheel(float notches) {
    constexpr float kLinesPerNotch = 3.0f;
    ScrollBack(notches * kLinesPerNotch * _style.size * _style.lineSpacing);
}

void TextList::ScrollBack(float distance) {
    // The inner max keeps the upper bound at zero for a log shorter than the view; clamp needs
    // bounds in order.
    _scrolledBack = std::clamp(_scrolledBack + distance, 0.0f, std::max(0.0f, TotalHeight() - _size.y));
}

float TextList::HeightOf(const Line& line) const {
    // A layout without lines still takes the height of one.
    return _style.size * _style.lineSpacing * static_cast<float>(std::max<size_t>(line.layout.lines.size(), 1));
}

float TextList::TotalHeight() const {
    float height = 0.0f;
    for (const Line& line : _lines) {
        height += HeightOf(line);
    }
    return height;
}

}  // namespace ff
