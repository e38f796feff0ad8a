/*
 * Turns the sheets of the icons folder into pictures and files each under the atlases that its row
 * names. BuildIcons loads glyphs, then palettes, then composes the pictures row by row, all
 * through one composer, because a picture can only use what was added before it. Emit decides
 * between SVG in the package and PNG for download.
 */
#include "tools/content/icons/IconStep.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/ui/paint/Atlases.h"
#include "tools/content/icons/IconComposer.h"
#include "tools/content/sheets/TableSection.h"

namespace ff::builder {

namespace {

// Its pictures are downloaded as PNG files. They have no words, so every language gets the same ones.
constexpr std::string_view kGuideAtlas = "guide";

GameData ReadRecipes(const Sources& sources) {
    GameData recipes;
    Problems problems;
    for (const std::string& file : sources.List("icons", ".icons")) {
        for (const Section& section : ReadSheet(file, sources.Read(file))) {
            AddTableRows(section, recipes, problems);
        }
    }
    // Waits until every file is read, so that one run reports the problems of all of them.
    problems.ThrowIfAny();
    return recipes;
}

void Emit(const std::string& atlas, const std::string& name, const std::string& svg, Output& output) {
    if (atlas != kGuideAtlas) {
        output.AddToPackage(fmt::format("art/{}/{}.svg", atlas, name), svg);
        return;
    }
    const std::optional<Image> picture = RasterizeSvg(svg, {0, 0});
    if (!picture) {
        throw ContentError("the picture cannot be drawn");
    }
    const std::string png = picture->EncodePng();
    // The picture is drawn and encoded once, and the same bytes go out under each language.
    for (const std::string_view language : {"eng", "kor", "ind"}) {
        output.AddToCdn(fmt::format("png/guide/{}/{}.png", language, name), png);
    }
}

void BuildIcons(const Sources& sources, Output& output) {
    constexpr int kIconSize = 64;
    IconComposer composer(sources);
    for (const std::string& file : sources.List("icons", ".glyphs")) {
        AtPlace({file}, [&] { composer.AddGlyphs(sources.Read(file)); });
    }
    const GameData recipes = ReadRecipes(sources);
    for (const DataRow& row : recipes.Rows("Palette")) {
        composer.AddPalette(row.Text("Name"), {row.Text("Light"), row.Text("Middle"), row.Text("Dark")});
    }
    for (const DataRow& row : recipes.Rows("Picture")) {
        // A width that is not positive becomes 64, and such a height becomes the width: 96 and 0
        // give 96 by 96.
        const int width = row.Int("Width") > 0 ? row.Int("Width") : kIconSize;
        const int height = row.Int("Height") > 0 ? row.Int("Height") : width;
        AtPlace(row.place, [&] {
            // Composed even if the row names no atlas, so a picture can serve purely as a layer
            // for later rows.
            const std::string svg = composer.Compose(row.Text("Name"), width, height, row.Text("Layers"));
            for (const std::string& atlas : SplitWords(row.Text("Atlas"))) {
                Emit(atlas, row.Text("Name"), svg, output);
            }
        });
    }
}

}  // namespace

// BuildIcons reads from both folders: the sheets from icons, and pictures that layers name from
// art.
Step IconStep() {
    return {"icons", {"icons", "art"}, {"tools/content/icons/", "tools/content/sheets/"}, BuildIcons};
}

}  // namespace ff::builder
