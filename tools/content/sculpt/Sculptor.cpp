/*
 * Walks a tree of recipe elements and gathers one surface and a list of lamps from it. Settings
 * travel down in a chisel that is passed by value, so a child cannot disturb its parent. Sculpt
 * applies an element's settings and mirror, SculptCopies repeats it, and SculptOne acts on its
 * kind; groups, parts and scatterings lead back into SculptChildren, while shapes end in Add.
 * Document order matters, because decals and scattered things cast rays at the surface as it
 * stands when their turn comes.
 */
#include "tools/content/sculpt/Sculptor.h"

#include "engine/text/Strings.h"
#include "tools/content/sculpt/ShapeElements.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <charconv>

namespace ff::builder {
namespace {

// One list serves all kinds, so an attribute that a new shape reads must be added here or Sculpt
// refuses it.
constexpr std::string_view kAttributes =
    "at turn scale mirror ring copies shift twist bone on from until color crease glow "
    "size rough mottle banded both lean profile sides arc rings cover taper path points star waist depth "
    "rows span step part count x z sizes spin stand reach";
constexpr int kDeepestParts = 16;

// Its own inverse, so applying it twice leads back to the unmirrored side.
const Mat4 kMirror = glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 1.0f));

// Scales first, then turns, then moves, so the position is not affected by the element's own turn
// and scale.
Mat4 Placement(Vec3 at, Vec3 turn, Vec3 scale) {
    return glm::translate(Mat4(1.0f), at) * glm::mat4_cast(FromEuler(turn)) * glm::scale(Mat4(1.0f), scale);
}

// Only the last letter counts: "HandR" becomes "HandL", and a name with another ending stays as it
// is.
std::string OtherSide(std::string bone) {
    if (bone.ends_with('R') || bone.ends_with('L')) {
        bone.back() = bone.back() == 'R' ? 'L' : 'R';
    }
    return bone;
}

// Cuts the mark and the number after it off the word; 1 when there is no mark.
std::optional<float> TakeFactor(std::string& word, char mark) {
    const size_t place = word.find(mark);
    if (place == std::string::npos) {
        return 1.0f;
    }
    const auto factor = ParseNumber<float>(word.substr(place + 1));
    word.erase(place);
    return factor;
}

// Resolves aliases by recursion and multiplies the factors on the way: if "trim" is "#808080*0.5",
// then "trim*0.5" has a quarter of the brightness of #808080. The depth limit ends a chain of
// names that leads back to itself.
std::optional<Vec4> ParseColor(std::string word, const std::map<std::string, std::string>& palette, int depth = 0) {
    constexpr int kDeepestAlias = 8;
    const auto opacity = TakeFactor(word, '@');
    const auto brightness = TakeFactor(word, '*');
    if (!opacity || !brightness || depth > kDeepestAlias) {
        return std::nullopt;
    }
    const Vec4 factors(Vec3(*brightness), *opacity);
    if (const auto named = palette.find(word); named != palette.end()) {
        const auto color = ParseColor(named->second, palette, depth + 1);
        return color ? std::optional(*color * factors) : std::nullopt;
    }
    uint32_t rgb = 0;
    const char* end = word.data() + word.size();
    // The parser has to stop exactly at the end, which means that all six characters after the #
    // are hexadecimal digits.
    if (word.size() != 7 || word.front() != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) {
        return std::nullopt;
    }
    const Color color = Color::FromHex(rgb);
    return Vec4(color.r, color.g, color.b, 1.0f) * factors;
}

// The offset depends on the position and not on the face, so corners that meet at one point move
// together and no crack opens. Three salts per variation keep the axes apart: variation 2 uses 6,
// 7 and 8.
void Roughen(Surface& shape, float amount, int variation) {
    for (Face& face : shape) {
        for (Corner& corner : face.corners) {
            const Vec3 point = corner.position;
            const int salt = variation * 3;
            corner.position +=
                amount * Vec3(Scramble(point, salt), Scramble(point, salt + 1), Scramble(point, salt + 2));
        }
    }
}

}  // namespace

void Chisel::Learn(const Element& colors) {
    for (const std::string& name : colors.AttributeNames()) {
        // These belong to the <Palette> itself, so no colour can go by such a name.
        if (name != "from" && name != "until" && name != "name" && name != "use") {
            palette[name] = colors.Text(name);
        }
    }
}

// The result has at least one colour, which Gradient and the lamps rely on.
std::vector<Vec4> Chisel::Colors(const Element& element, const std::string& attribute) const {
    std::vector<Vec4> colors;
    for (const std::string& word : element.Words(attribute)) {
        const auto color = ParseColor(word, palette);
        if (!color) {
            element.Refuse(fmt::format("\"{}\" is no colour", word));
        }
        colors.push_back(*color);
    }
    if (colors.empty()) {
        element.Refuse(attribute + " needs a colour");
    }
    return colors;
}

Sculptor::Sculptor(const Recipes& recipes, int rank, std::map<std::string, Vec3> joints)
    : _recipes(recipes), _rank(rank), _joints(std::move(joints)) {}

// A palette changes the local chisel, so it holds for the siblings after it and what they contain,
// but not for those before it.
Chisel Sculptor::SculptChildren(const Element& parent, Chisel chisel) {
    for (const Element& child : parent.Children()) {
        if (!Wears(child)) {
            continue;
        }
        if (child.Kind() != "Palette") {
            Sculpt(child, chisel);
            continue;
        }
        // The named palette comes first, so that the element's own colours replace those of the
        // same name.
        if (child.Has("use")) {
            chisel.Learn(_recipes.Named("Palette", child, "use"));
        }
        chisel.Learn(child);
    }
    return chisel;
}

// Both ends are included, and a missing bound defaults to the rank itself and so excludes nothing.
bool Sculptor::Wears(const Element& element) const {
    return element.Whole("from", _rank) <= _rank && _rank <= element.Whole("until", _rank);
}

void Sculptor::Sculpt(const Element& element, Chisel chisel) {
    element.Allow(kAttributes);
    // Only <Use> counts towards the depth. Sixteen may be nested; the next one is taken for a part
    // that leads back to itself.
    if (element.Kind() == "Use" && ++chisel.partDepth > kDeepestParts) {
        element.Refuse("the part contains itself");
    }
    if (element.Has("color")) {
        chisel.gradient = chisel.Colors(element, "color");
    }
    chisel.creaseDegrees = element.Number("crease", chisel.creaseDegrees);
    chisel.glows = element.Flag("glow", chisel.glows);
    // An `on` also names the bone unless `bone` says otherwise.
    const std::string bone = element.Text("bone", element.Text("on"));
    if (!bone.empty() && !_joints.contains(bone)) {
        element.Refuse("there is no bone " + bone);
    }
    Vec3 joint(0.0f);
    if (element.Has("on")) {
        // A joint is given in the space of the whole figure, so the placement inherited from the
        // parents is dropped and only the mirroring is kept.
        chisel.matrix = chisel.mirrored ? kMirror : Mat4(1.0f);
        joint = _joints.at(element.Text("on"));
    }

    // The second pass mirrors across X = 0 of the space the element stands in, before joint and
    // placement: an element at 0.3 gets its twin at -0.3. The flag flips along with the matrix, so
    // a mirror within a mirror comes back to the first side's bones.
    for (int side = 0; side < (element.Flag("mirror") ? 2 : 1); ++side) {
        Chisel placed = chisel;
        if (!bone.empty()) {
            // Recipes name the bone of the unmirrored side. An element without one keeps the
            // inherited bone on both passes.
            placed.bone = chisel.mirrored ? OtherSide(bone) : bone;
        }
        placed.matrix = glm::translate(chisel.matrix, joint);
        SculptCopies(element, placed);
        chisel.matrix *= kMirror;
        chisel.mirrored = !chisel.mirrored;
    }
}

void Sculptor::SculptCopies(const Element& element, const Chisel& chisel) {
    const Mat4 placement = Placement(element.Vector("at"), element.Vector("turn"), element.Vector("scale", Vec3(1.0f)));
    const int ring = element.Whole("ring", 0);
    // A ring of 6 turns each copy by 60 degrees and makes 6 copies unless `copies` says otherwise.
    // It takes precedence over `twist`.
    const Vec3 twist = ring > 0 ? Vec3(0.0f, 360.0f / static_cast<float>(ring), 0.0f) : element.Vector("twist");
    for (int index = 0; index < element.Whole("copies", std::max(ring, 1)); ++index) {
        const auto steps = static_cast<float>(index);
        Chisel copy = chisel;
        // The placement applies before the step, so copies turn about the parent's origin and `at`
        // sets the radius of a ring. The first copy has zero steps and stays in place.
        copy.matrix *= Placement(element.Vector("shift") * steps, twist * steps, Vec3(1.0f)) * placement;
        // Mixes the parent's variation in, so that copies within copies differ too: copy 3 under
        // variation 2 gets 65. The remainder keeps deep nesting from growing the number without
        // limit.
        copy.variation = chisel.variation * 31 % 9973 + index;
        SculptOne(element, copy);
    }
}

void Sculptor::SculptOne(const Element& element, const Chisel& chisel) {
    const std::string kind = element.Kind();
    if (kind == "Group") {
        SculptChildren(element, chisel);
    } else if (kind == "Use") {
        // Palettes inside a <Use> recolour the part.
        SculptChildren(_recipes.Named("Part", element, "part"), SculptChildren(element, chisel));
    } else if (kind == "Scatter") {
        Scatter(element, chisel);
    } else if (kind == "Lamp") {
        // Only the place and the first colour are taken from the chisel; the scale of the parents
        // does not change the reach.
        _lamps.push_back({Vec3(chisel.matrix[3]), Vec3(chisel.gradient.front()), element.Number("reach", 4.0f)});
    } else {
        Add(ShapeOf(element), element, chisel);
    }
}

// Spreads the children evenly along X and by chance along Z, each standing on the ground.
void Sculptor::Scatter(const Element& element, const Chisel& chisel) {
    // Rays start at this height, so ground has to lie below it to be found.
    constexpr float kSky = 200.0f;
    const Vec2 xs = element.Points<2>("x").front();
    const Vec2 zs = element.Points<2>("z").front();
    const Vec2 sizes = element.Has("sizes") ? element.Points<2>("sizes").front() : Vec2(0.8f, 1.2f);
    const int count = element.Whole("count", 1);
    for (int index = 0; index < count; ++index) {
        // From 0 to 1, and the same on each run for the same ranges. Eight salts per thing keep
        // its draws apart from those of the next.
        const auto chance = [&](int salt) { return Scramble(Vec3(xs.x, zs), index * 8 + salt) * 0.5f + 0.5f; };
        // Each thing keeps to the middle 70 percent of its own slot, so neighbours stay apart
        // along X. With 4 things, number 1 at chance 0.5 lands at 1.5 / 4 = 0.375 of the range.
        const float share = (static_cast<float>(index) + 0.15f + 0.7f * chance(0)) / static_cast<float>(count);
        Vec3 place(glm::mix(xs.x, xs.y, share), 0.0f, glm::mix(zs.x, zs.y, chance(1)));
        if (element.Flag("stand", true)) {
            const auto drop =
                CastRay(std::span(_surface).first(_groundFaces), place + Vec3(0, kSky, 0), Vec3(0, -1, 0));
            place.y = drop ? kSky - *drop : 0.0f;
        }
        // The spin is the full range, so 360 means up to 180 degrees either way.
        const Vec3 turn(0.0f, (chance(2) - 0.5f) * element.Number("spin", 360.0f), 0.0f);
        Chisel copy = chisel;
        copy.matrix *= Placement(place, turn, Vec3(glm::mix(sizes.x, sizes.y, chance(3))));
        copy.variation = index + 1;
        SculptChildren(element, copy);
    }
}

void Sculptor::Add(Surface shape, const Element& element, const Chisel& chisel) {
    if (element.Has("rough")) {
        Roughen(shape, element.Number("rough", 0.0f), chisel.variation);
    }
    // Has to follow the roughening, which moves corners, and precede the transform, which carries
    // the normals along.
    ComputeNormals(shape, chisel.creaseDegrees);
    Transform(shape, chisel.matrix);
    const float mottle = element.Number("mottle", 0.0f);
    const Vec3 lean = element.Vector("lean");
    const bool banded = element.Flag("banded");
    for (Face& face : shape) {
        face.bone = chisel.bone;
        face.glows = chisel.glows;
        // One factor per face, taken from where it ended up, so copies in different places are
        // speckled differently. A mottle of 0.1 gives a brightness from 0.9 to 1.1.
        const Vec4 speckle(Vec3(1.0f + mottle * Scramble(face.Middle())), 1.0f);
        // Banding gives all three corners the colour of the lowest one, so the face is flat
        // instead of blended.
        const float lowest = std::ranges::min(face.corners, {}, &Corner::along).along;
        for (Corner& corner : face.corners) {
            corner.normal = glm::normalize(corner.normal + lean);
            corner.color = Gradient(chisel.gradient, banded ? lowest : corner.along) * speckle;
        }
    }
    // The decal is laid before it is appended, so its rays cannot hit itself. What it lies on must
    // come earlier in the recipe.
    if (element.Kind() == "Decal") {
        Project(shape, element, chisel);
    }
    if (element.Flag("both")) {
        AddBackFaces(shape);
    }
    Append(_surface, shape);
    if (element.Kind() == "Ground") {
        _groundFaces = _surface.size();
    }
}

// Lays a decal on what is behind it, just far enough out that no edge of that pokes through.
void Sculptor::Project(Surface& decal, const Element& element, const Chisel& chisel) const {
    constexpr float kClearance = 0.004f;
    // The decal's own +Z after all placement. Its corners must start in front of the target, since
    // the rays run the other way.
    const Vec3 outwards = glm::normalize(Vec3(chisel.matrix[2]));
    for (Face& face : decal) {
        for (Corner& corner : face.corners) {
            const auto distance = CastRay(_surface, corner.position, -outwards);
            if (!distance) {
                element.Refuse("part of it has nothing behind it");
            }
            corner.position -= outwards * *distance;
        }
    }

    constexpr float kProbe = 0.05f;
    float lift = 0.0f;
    for (const Face& face : decal) {
        const auto& [a, b, c] = face.corners;
        for (const Vec3& point : {face.Middle(), (a.position + b.position) / 2.0f, (b.position + c.position) / 2.0f,
                                  (c.position + a.position) / 2.0f}) {
            // The corners now touch the surface, but it may bulge between them. A ray from 0.05
            // above a point that hits after 0.03 shows a bulge of 0.02; a ray without a hit asks
            // for no lift.
            lift = std::max(lift, kProbe - CastRay(_surface, point + outwards * kProbe, -outwards).value_or(kProbe));
        }
    }
    // The whole decal moves by the largest lift, so its faces stay joined.
    Transform(decal, glm::translate(Mat4(1.0f), outwards * (lift + kClearance)));
}

}  // namespace ff::builder
