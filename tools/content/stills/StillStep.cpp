/*
 * Renders still pictures to PNG files with the game's own renderer. ReadStills turns each recipe
 * into an ordinary layout and notes which models it refers to. LayOut writes those layouts and
 * models to a temporary folder, which then serves as the asset source. Take sets up one still at a
 * time in a shared world, draws it enlarged, shrinks it and clears the set away. One world serves
 * all the stills, so nothing of one may remain when the next is set up.
 */
#include "tools/content/stills/StillStep.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "engine/assets/FolderSource.h"
#include "engine/base/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "tools/content/models/Figures.h"
#include "tools/content/scenery/Baking.h"

namespace ff::builder {
namespace {

struct Still {
    std::string name;
    std::string atlas;
    Vec2 size;
    // The still as an ordinary layout, whose root is named after it.
    std::string layout;
    // The places and figures that it shows, by name.
    std::set<std::string> places;
    std::set<std::string> figures;
};

// The renderer draws hard edges in software, so a picture is drawn this many times larger and then shrunk.
constexpr int kOversampling = 2;
// Long enough for the figures to settle into the pose that their clip starts with.
constexpr float kPoseSeconds = 0.05f;

// Searches the layout's text instead of its tree, so a reference counts in whichever element or
// attribute it stands: "models/fox.glb" yields fox. Only names of letters, digits and underscores
// are found.
std::set<std::string> Referenced(const std::string& layout, const std::string& folder) {
    const std::regex reference(folder + "/([A-Za-z0-9_]+)\\.glb");
    std::set<std::string> names;
    for (auto match = std::sregex_iterator(layout.begin(), layout.end(), reference); match != std::sregex_iterator();
         ++match) {
        names.insert((*match)[1]);
    }
    return names;
}

// The children of a <Still> under a bare object, which the engine's layouts know how to build.
std::string AsLayout(const Element& still) {
    pugi::xml_document document;
    const std::string xml = still.Xml({});
    document.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = document.first_child();
    root.set_name("Object");
    for (const char* setting : {"atlas", "size"}) {
        root.remove_attribute(setting);
    }
    std::ostringstream stream;
    document.save(stream, "  ", pugi::format_indent | pugi::format_no_declaration);
    return stream.str();
}

std::vector<Still> ReadStills(const Recipes& recipes) {
    std::vector<Still> stills;
    for (const Element& element : recipes.All("Still")) {
        element.Allow("name atlas size");
        const std::vector<float> size = element.Numbers("size");
        // Take cuts the size to whole pixels, so anything below 1 would leave an empty picture.
        if (size.size() != 2 || size[0] < 1 || size[1] < 1) {
            element.Refuse("size needs a width and a height");
        }
        Still& still = stills.emplace_back();
        still.name = element.Text("name");
        still.atlas = element.Text("atlas", "story");
        still.size = {size[0], size[1]};
        still.layout = AsLayout(element);
        still.places = Referenced(still.layout, "scenery");
        still.figures = Referenced(still.layout, "models");
    }
    return stills;
}

// Bakes the places and builds the figures that the stills show into `folder`, where their layouts find them.
void LayOut(const Sources& sources, const std::vector<Still>& stills, const std::filesystem::path& folder) {
    // Merged over all stills, so a model that several of them show is built only once.
    std::set<std::string> places, figures;
    for (const Still& still : stills) {
        WriteFile(folder / "stills" / (still.name + ".xml"), still.layout);
        places.insert(still.places.begin(), still.places.end());
        figures.insert(still.figures.begin(), still.figures.end());
    }

    const Recipes scenery(sources, "scenery");
    for (const Element& place : scenery.All("Place")) {
        // Erasing both asks whether the place is wanted and ticks it off, so what is left at the
        // end has no recipe.
        if (places.erase(place.Text("name")) > 0) {
            WriteFile(folder / "scenery" / (place.Text("name") + ".glb"), BakePlace(scenery, place).Encode());
        }
    }
    const Recipes models(sources, "models");
    for (const Form& form : AllForms(models)) {
        if (figures.erase(form.name) > 0) {
            WriteFile(folder / "models" / (form.name + ".glb"), BuildFigure(models, form).Encode());
        }
    }
    // Stops before anything is drawn. Only the first missing name of a kind is given, and places
    // are checked before figures.
    for (const auto& [kind, missing] : {std::pair{"place", places}, std::pair{"figure", figures}}) {
        if (!missing.empty()) {
            throw ContentError(
                fmt::format("a still shows the {} \"{}\", which no recipe makes", kind, *missing.begin()));
        }
    }
}

// Averages each square of `factor` pixels, weighting colour by coverage so that edges against nothing stay clean.
Image Shrink(const Image& large, int factor) {
    Image small(large.width / factor, large.height / factor);
    const float samples = static_cast<float>(factor * factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            float red = 0.0f, green = 0.0f, blue = 0.0f, coverage = 0.0f;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const Color pixel = large.At(x * factor + dx, y * factor + dy);
                    red += pixel.r * pixel.a;
                    green += pixel.g * pixel.a;
                    blue += pixel.b * pixel.a;
                    coverage += pixel.a;
                }
            }
            // A square without any coverage is skipped, which also avoids dividing by 0.
            if (coverage > 0.0f) {
                small.Set(x, y, {red / coverage, green / coverage, blue / coverage, coverage / samples});
            }
        }
    }
    return small;
}

Image Take(World& world, const Still& still, const std::shared_ptr<const AssetSource>& source) {
    Object* set = Instantiate(Asset{source, "stills/" + still.name + ".xml"});
    if (!set) {
        throw ContentError(fmt::format("the still \"{}\" cannot be set up", still.name));
    }
    world.Step(kPoseSeconds);
    world.Step(kPoseSeconds);
    // The count covers all cameras, not just this still's, so one left over from an earlier set
    // would be refused here too.
    if (Camera::All().size() != 1) {
        set->Destroy();
        throw ContentError(fmt::format("the still \"{}\" needs exactly one camera", still.name));
    }
    // Both sides are cut to whole pixels before they are multiplied, so the picture shrinks back
    // without a remainder: 512 by 256 is drawn at 1024 by 512.
    const Image large =
        Service<Renderer>().DrawToImage(*Camera::All().front(), static_cast<int>(still.size.x) * kOversampling,
                                        static_cast<int>(still.size.y) * kOversampling);
    // The set goes, and the world takes one more step, before the next still is set up. The
    // picture is already in `large` by then.
    set->Destroy();
    world.Step(kPoseSeconds);
    return Shrink(large, kOversampling);
}

void BuildStills(const Sources& sources, Output& output) {
    const Recipes recipes(sources, "stills");
    const std::vector<Still> stills = ReadStills(recipes);
    // Declared before the world and the asset source, so the folder outlives both and its files
    // stay readable while stills are drawn.
    const TemporaryFolder folder;
    LayOut(sources, stills, folder.Path());

    // Before the world, which needs its GL context to the end.
    const Window window({.size = {64, 64}, .offscreen = true});
    World world;
    const auto source = std::make_shared<FolderSource>(folder.Path());
    // One after another, because the stills share the world and its cameras.
    for (const Still& still : stills) {
        output.AddToPackage(fmt::format("art/{}/{}.png", still.atlas, still.name),
                            Take(world, still, source).EncodePng());
    }
}

}  // namespace

// The recipe folders named here are the ones this step opens: stills in BuildStills, scenery and
// models in LayOut.
Step StillStep() {
    return {"stills",
            {"stills", "scenery", "models"},
            {"tools/content/stills/", "tools/content/sculpt/", "tools/content/models/", "tools/content/scenery/",
             "src/engine/render/", "src/engine/scene/"},
            BuildStills};
}

}  // namespace ff::builder
