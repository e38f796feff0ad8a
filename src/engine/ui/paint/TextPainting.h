// Paints laid-out text: shadow, then the letters over their outline, each rasterised at the size at which it is seen.
#pragma once

#include <string_view>

#include "engine/ui/paint/TextLayout.h"

namespace ff {

class Attributes;
class Painter;
class Pages;

void ReadTextStyle(const Attributes& attributes, TextStyle& style);

// Where a line lies, one font size tall, when the text is aligned in a rectangle.
Box2 LineRect(const TextLayout& layout, size_t line, const TextStyle& style, const Box2& rect, Vec2 align);

// A colour tag replaces `color` but for its alpha.
void PaintText(Painter& painter, const TextLayout& layout, const TextStyle& style, const Box2& rect, Vec2 align,
               Color color);

// Rasterise ahead of time the glyphs that PaintText would need, when one unit of the text covers `scale` screen points,
// so that no frame that shows them has to: for this text where the layout places it, or for these characters at any
// place within a line.
void PrepareGlyphs(Pages& pages, const TextLayout& layout, const TextStyle& style, float scale);
void PrepareCharacters(Pages& pages, const TextStyle& style, float fontSize, float scale,
                       std::u32string_view characters);

}  // namespace ff
