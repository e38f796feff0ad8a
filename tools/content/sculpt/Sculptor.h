// Turns the shapes of a recipe into a surface. docs/art.md describes the elements and their attributes.
#pragma once

#include "tools/content/sculpt/Recipes.h"
#include "tools/content/sculpt/Surface.h"

#include <map>

namespace ff::builder {

// A point that lights the scenery around it.
struct Lamp {
    Vec3 position;
    Vec3 color;
    float reach = 0.0f;
};

// What an element hands down to its children.
struct Chisel {
    Mat4 matrix{1.0f};
    // Looked up when used, so that "sleeves are the main colour" still holds after the main colour has changed.
    std::map<std::string, std::string> palette;
    std::vector<Vec4> gradient{Vec4(1.0f)};
    std::string bone;
    float creaseDegrees = 0.0f;
    bool glows = false;
    bool mirrored = false;
    // Tells the copies of one element apart, so that no two rocks are rough in the same way.
    int variation = 0;
    int partDepth = 0;

    // Takes in the colours of a <Palette>.
    void Learn(const Element& colors);
    // Each word is "#rrggbb" or a name from the palette, then perhaps "*brightness", then perhaps "@opacity".
    std::vector<Vec4> Colors(const Element& element, const std::string& attribute) const;
};

class Sculptor {
public:
    // Elements whose `from` and `until` exclude the rank are left out. `joints` are the places that `on` may name.
    explicit Sculptor(const Recipes& recipes, int rank = 1, std::map<std::string, Vec3> joints = {});

    // Returns the chisel as the element's palettes left it.
    Chisel SculptChildren(const Element& parent, Chisel chisel);

    Surface& Result() { return _surface; }
    const std::vector<Lamp>& Lamps() const { return _lamps; }

private:
    bool Wears(const Element& element) const;
    void Sculpt(const Element& element, Chisel chisel);
    void SculptCopies(const Element& element, const Chisel& chisel);
    void SculptOne(const Element& element, const Chisel& chisel);
    void Scatter(const Element& element, const Chisel& chisel);
    void Add(Surface shape, const Element& element, const Chisel& chisel);
    void Project(Surface& decal, const Element& element, const Chisel& chisel) const;

    const Recipes& _recipes;
    int _rank;
    std::map<std::string, Vec3> _joints;
    Surface _surface;
    // Scattered things stand on the faces up to the last <Ground>, and not on each other.
    size_t _groundFaces = 0;
    std::vector<Lamp> _lamps;
};

}  // namespace ff::builder
