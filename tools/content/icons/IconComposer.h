// Stacks recoloured glyphs and finished pictures into new SVG pictures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content/pipeline/Step.h"

namespace ff::builder {

// Three shades of one colour, as rrggbb.
struct Palette {
    std::string light;
    std::string middle;
    std::string dark;
};

class IconComposer {
public:
    // A layer may name a file of the sources' art folder, as in "ui/icon_ruby".
    explicit IconComposer(const Sources& sources) : _sources(sources) {}

    void AddPalette(const std::string& name, Palette palette) { _palettes[name] = std::move(palette); }
    // Each child of the document's root that has an id is a glyph, drawn around the origin.
    void AddGlyphs(const std::string& svg);

    // `layers` are separated by commas, back to front: name [palette [palette]] [at x y ...] [size s] [turn degrees].
    // Later pictures can use this one as a layer, by its name. Throws ContentError.
    std::string Compose(const std::string& name, int width, int height, const std::string& layers);

private:
    struct Glyph {
        std::string markup;
        // What $A and $B stand for when a layer names no palettes.
        std::vector<std::string> palettes;
    };

    const Glyph& FindGlyph(const std::string& name);
    std::string Layer(const std::string& recipe, std::map<std::string, std::string>& gradients);
    std::string Paint(std::string markup, const std::vector<std::string>& palettes,
                      std::map<std::string, std::string>& gradients) const;

    const Sources& _sources;
    std::map<std::string, Palette> _palettes;
    std::map<std::string, Glyph> _glyphs;
};

}  // namespace ff::builder
