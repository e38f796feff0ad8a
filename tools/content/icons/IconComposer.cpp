/*
 * Builds SVG pictures by stacking painted glyphs and keeps each result as a glyph for later
 * pictures. Compose splits its recipe at the commas and hands each part to Layer, which parses it,
 * looks the glyph up, paints it and places one or more copies. The gradients that painting calls
 * for gather in a map that Compose owns and writes out as the picture's definitions. Palettes and
 * glyphs must be added before the pictures that name them, and a picture before those that stack
 * it; files in the art folder load on demand.
 */
#include "tools/content/icons/IconComposer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <sstream>

#include "tools/content/sheets/Formula.h"
#include "tools/content/sheets/Sheet.h"

namespace ff::builder {

namespace {

// Glyphs inherit the theme's outline unless they say otherwise.
constexpr std::string_view kOutline =
    R"(stroke="#131a3d" stroke-width="3" stroke-linejoin="round" stroke-linecap="round")";

// A gradient in the coordinates of the glyph rather than of each painted shape, so shapes that use
// the same one share one light. The linear kind runs from y = -30 to y = 30 around the origin.
struct GradientKind {
    std::string_view suffix;
    std::string_view markup;
};

// {0} is the id, {1} to {3} the light, middle and dark shades. The empty suffix must come last.
constexpr GradientKind kGradients[] = {
    {".glow", R"(<radialGradient id="{0}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="32">)"
              R"(<stop offset="0.15" stop-color="#{1}"/><stop offset="0.5" stop-color="#{2}" stop-opacity="0.45"/>)"
              R"(<stop offset="1" stop-color="#{2}" stop-opacity="0"/></radialGradient>)"},
    {".orb", R"(<radialGradient id="{0}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="44">)"
             R"(<stop offset="0" stop-color="#{1}"/><stop offset="0.45" stop-color="#{2}"/>)"
             R"(<stop offset="1" stop-color="#{3}"/></radialGradient>)"},
    {"", R"(<linearGradient id="{0}" gradientUnits="userSpaceOnUse" x1="0" y1="-30" x2="0" y2="30">)"
         R"(<stop offset="0" stop-color="#{1}"/><stop offset="0.5" stop-color="#{2}"/>)"
         R"(<stop offset="1" stop-color="#{3}"/></linearGradient>)"},
};

// Returns whether there was anything to replace.
bool ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    const bool found = text.find(from) != text.npos;
    // The search goes on behind the inserted text. Embedded replaces a string by one that begins
    // with it, which would otherwise be found again without end.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return found;
}

pugi::xml_document Parse(const std::string& svg) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(svg.c_str()); !result) {
        throw ContentError(result.description());
    }
    return document;
}

std::string ChildrenOf(pugi::xml_node node) {
    std::ostringstream markup;
    for (const pugi::xml_node child : node.children()) {
        // Printing puts attributes into double quotes whatever the source had, which is the form
        // that Embedded searches for.
        child.print(markup, "", pugi::format_raw);
    }
    return markup.str();
}

// A whole picture as markup around the origin. Its ids get a prefix, as other layers may use the same ones.
std::string Embedded(std::string prefix, const std::string& svg) {
    const pugi::xml_document document = Parse(svg);
    const pugi::xml_node root = document.document_element();
    std::string markup = ChildrenOf(root);
    std::ranges::replace(prefix, '/', '_');
    ReplaceAll(markup, " id=\"", " id=\"" + prefix);
    ReplaceAll(markup, "url(#", "url(#" + prefix);
    // A stroke of none keeps the outer picture's outline from reaching shapes that set no stroke.
    // The shift brings the centre to the origin: a picture of 64 by 48 moves by -32 and -24.
    return fmt::format(R"svg(<g stroke="none" transform="translate({} {})">{}</g>)svg",
                       -root.attribute("width").as_double() / 2, -root.attribute("height").as_double() / 2, markup);
}

struct LayerRecipe {
    std::string glyph;
    std::vector<std::string> palettes;
    std::map<std::string, std::vector<double>> placement = {{"at", {0, 0}}, {"size", {1}}, {"turn", {0}}};
};

// The first word is the glyph, the words up to the first keyword are palettes, and the rest are
// numbers for the keyword before them. In "gem gold at 10 0 -10 0 size 0.5" the glyph gem gets the
// palette gold, two positions and half its size.
LayerRecipe ReadLayer(const std::string& text) {
    LayerRecipe layer;
    std::vector<double>* numbers = nullptr;
    for (const std::string& word : SplitWords(text)) {
        if (layer.glyph.empty()) {
            layer.glyph = word;
        } else if (layer.placement.contains(word)) {
            numbers = &layer.placement[word];
            // Drops the default, so that a keyword without numbers stays empty and is refused
            // below. A repeated keyword starts over.
            numbers->clear();
        } else if (numbers) {
            numbers->push_back(ToNumber(word));
        } else {
            layer.palettes.push_back(word);
        }
    }
    const bool lacksNumbers = std::ranges::any_of(layer.placement, [](const auto& one) { return one.second.empty(); });
    if (lacksNumbers || layer.placement["at"].size() % 2 != 0) {
        throw ContentError(fmt::format("a number is missing in '{}'", Trimmed(text)));
    }
    return layer;
}

}  // namespace

void IconComposer::AddGlyphs(const std::string& svg) {
    const pugi::xml_document document = Parse(svg);
    for (const pugi::xml_node node : document.document_element().children()) {
        _glyphs[node.attribute("id").value()] = {ChildrenOf(node), SplitWords(node.attribute("palettes").value())};
    }
}

std::string IconComposer::Compose(const std::string& name, int width, int height, const std::string& layers) {
    std::map<std::string, std::string> gradients;
    std::string body;
    std::istringstream recipes(layers);
    for (std::string recipe; std::getline(recipes, recipe, ',');) {
        body += Layer(recipe, gradients);
    }
    std::string definitions;
    for (const auto& [id, markup] : gradients) {
        definitions += markup;
    }
    const std::string svg =
        fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
                    R"svg(<defs>{2}</defs><g transform="translate({3} {4})" {5}>{6}</g></svg>)svg",
                    width, height, definitions, width / 2.0, height / 2.0, kOutline, body);
    // Takes the place of any glyph of the same name, and has no default palettes.
    _glyphs[name] = {Embedded(name, svg)};
    return svg;
}

const IconComposer::Glyph& IconComposer::FindGlyph(const std::string& name) {
    // Glyphs and composed pictures win over files of the same name, and a file is read only once.
    if (!_glyphs.contains(name)) {
        const std::string file = "art/" + name + ".svg";
        if (!std::filesystem::exists(_sources.Root() / file)) {
            throw ContentError(fmt::format("there is no glyph or picture '{}'", name));
        }
        _glyphs[name] = {Embedded(name, _sources.Read(file))};
    }
    return _glyphs.at(name);
}

std::string IconComposer::Layer(const std::string& recipe, std::map<std::string, std::string>& gradients) {
    LayerRecipe layer = ReadLayer(recipe);
    const Glyph& glyph = FindGlyph(layer.glyph);
    // Fills up by position: a layer that names only sapphire, for a glyph with the defaults gold
    // and ruby, gets sapphire and ruby.
    for (size_t index = layer.palettes.size(); index < glyph.palettes.size(); ++index) {
        layer.palettes.push_back(glyph.palettes[index]);
    }
    const std::string painted = Paint(glyph.markup, layer.palettes, gradients);

    const std::vector<double>& at = layer.placement["at"];
    std::string markup;
    for (size_t index = 0; index < at.size(); index += 2) {
        // Two numbers for size scale x and y apart, while only the first for turn counts. The
        // translation is outermost, so size and turn leave the position alone.
        markup +=
            fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({})">{}</g>)svg", at[index],
                        at[index + 1], layer.placement["turn"][0], fmt::join(layer.placement["size"], " "), painted);
    }
    return markup;
}

std::string IconComposer::Paint(std::string markup, const std::vector<std::string>& palettes,
                                std::map<std::string, std::string>& gradients) const {
    char letter = 'A';
    for (const std::string& name : palettes) {
        if (!_palettes.contains(name)) {
            throw ContentError(fmt::format("there is no palette '{}'", name));
        }
        const auto& [light, middle, dark] = _palettes.at(name);
        const std::string mark = {'$', letter++};
        // The shades go before the gradients, as the bare $A of the empty suffix is also the start
        // of $A.light.
        ReplaceAll(markup, mark + ".light", "#" + light);
        ReplaceAll(markup, mark + ".middle", "#" + middle);
        ReplaceAll(markup, mark + ".dark", "#" + dark);
        for (const auto& [suffix, gradient] : kGradients) {
            const std::string id = name + std::string(suffix);
            if (ReplaceAll(markup, mark + std::string(suffix), "url(#" + id + ")")) {
                // Only gradients in use are defined, and layers that share one write the same
                // entry.
                gradients[id] = fmt::format(fmt::runtime(gradient), id, light, middle, dark);
            }
        }
    }
    return markup;
}

}  // namespace ff::builder
