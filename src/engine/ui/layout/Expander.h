// Replaces a layout's styles, pieces, includes and repeats by the plain elements they stand for.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/layout/Element.h"

namespace ff::layout {

// The <Piece>, <Style> and <TypeScale> elements of the theme, or of one file on top of the theme's.
class Definitions {
public:
    explicit Definitions(const Definitions* outer = nullptr) : _outer(outer) {}

    // Moves the definitions among an element's children into this set.
    void TakeFrom(Element& root);

    const Element* FindPiece(const std::string& name) const;
    const Attributes* FindStyle(const std::string& tag, const std::string& name) const;
    // The size of a step of the type scale (<TypeScale caption="18" body="22"/>), which `fontSize` may name.
    const std::string* FindTextSize(std::string_view step) const;

private:
    const Definitions* _outer;
    std::map<std::string, Element> _pieces;
    std::map<std::pair<std::string, std::string>, Attributes> _styles;
    std::map<std::string, std::string, std::less<>> _textSizes;
};

// Everything in the package's layouts/theme/ folder.
Definitions LoadTheme();

// The root element of a file, expanded. Mistakes are logged and the element concerned is left out.
std::optional<Element> Expand(const Asset& file, const Definitions& theme);

}  // namespace ff::layout
