/*
 * Turns the attributes of a shape element into a call of the matching shape function, filling in
 * defaults. ShapeOf looks the kind up in a table of readers, then gives the result flat normals
 * and its size.
 */
#include "tools/content/sculpt/ShapeElements.h"

#include "tools/content/sculpt/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace ff::builder {
namespace {

// A star takes precedence over points, and without either the outline is an oval.
std::vector<Vec2> OutlineOf(const Element& element) {
    if (element.Has("star")) {
        return Star(element.Whole("star", 0), element.Number("waist", 0.45f));
    }
    return element.Has("points") ? element.Points<2>("points") : Oval(element.Whole("sides", 8));
}

Surface LatheOf(const Element& element) {
    return Lathe(element.Points<2>("profile"), element.Whole("sides", 6), element.Number("arc", 360.0f));
}

Surface BallOf(const Element& element) {
    return Ball(element.Whole("sides", 6), element.Whole("rings", 4), element.Number("cover", 1.0f),
                element.Number("arc", 360.0f));
}

Surface BoxOf(const Element& element) {
    return Box(element.Number("taper", 1.0f));
}

Surface TubeOf(const Element& element) {
    const std::vector<Vec4> path = element.Points<4>("path");
    // A ring is set square to the line between neighbouring points, and a single point has no such
    // line.
    if (path.size() < 2) {
        element.Refuse("a path needs two points or more");
    }
    return Tube(path, element.Whole("sides", 4));
}

Surface SheetOf(const Element& element) {
    return Sheet(OutlineOf(element));
}

Surface BladeOf(const Element& element) {
    return Blade(OutlineOf(element), element.Number("depth", 0.05f));
}

Surface PrismOf(const Element& element) {
    return Prism(OutlineOf(element), element.Number("depth", 0.05f));
}

Surface GroundOf(const Element& element) {
    return Ground(element.Points<3>("rows"), element.Points<2>("span").front(), element.Number("step", 2.0f));
}

// A decal is read as a sheet; laying it on the surface is left to the Sculptor, which asks for the
// kind again. A new shape needs an entry here.
constexpr std::pair<std::string_view, Surface (*)(const Element&)> kShapes[] = {
    {"Lathe", LatheOf}, {"Ball", BallOf},   {"Box", BoxOf},     {"Tube", TubeOf},     {"Sheet", SheetOf},
    {"Decal", SheetOf}, {"Blade", BladeOf}, {"Prism", PrismOf}, {"Ground", GroundOf},
};

}  // namespace

Surface ShapeOf(const Element& element) {
    const auto found = std::ranges::find(kShapes, element.Kind(), [](const auto& shape) { return shape.first; });
    if (found == std::end(kShapes)) {
        element.Refuse("there is no such shape");
    }
    Surface shape = found->second(element);
    // Transform normalises the normals it carries along, so they have to be there first. A crease
    // of 0 keeps the faces flat.
    ComputeNormals(shape, 0.0f);
    Transform(shape, glm::scale(Mat4(1.0f), element.Vector("size", Vec3(1.0f))));
    return shape;
}

}  // namespace ff::builder
