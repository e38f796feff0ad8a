// Replaces a layout's styles, pieces, includes and repeats by the plain elements they stand for.
#pragma once

#include <map>
#include <string>

#include "engine/ui/layout/Element.h"

namespace ff::layout {

// The <Piece> and <Style> elements of the theme, or of one file on top of the theme's.
class Definitions {
public:
    explicit Definitions(const Definitions* outer = nullptr) : _outer(outer) {}

    // Moves the definitions among an element's children into this set.
    void TakeFrom(Element& root);

    const Element* FindPiece(const std::string& name) const;
    const Attributes* FindStyle(const std::string& tag, const std::string& name) const;

private:
    const Definitions* _outer;
    std::map<std::string, Element> _pieces;
    std::map<std::pair<std::string, std::string>, Attributes> _styles;
};

// Everything in the package's layouts/theme/ folder.
Definitions LoadTheme();

// The root element of a file, expanded. Mistakes are logged and the element concerned is left out.
std::optional<Element> Expand(const Asset& file, const Definitions& theme);

}  // namespace ff::layout
