/*
 * Turns recipes into emitted files: places and props are baked to .glb for the package, and
 * effects are written as XML templates for the bundles. Each Step pairs the function that does
 * this with the sources and code it depends on.
 */
#include "tools/content/scenery/SceneryStep.h"

#include "tools/content/scenery/Baking.h"

#include <fmt/format.h>

namespace ff::builder {
namespace {

void BuildScenery(const Sources& sources, Output& output) {
    const Recipes recipes(sources, "scenery");
    for (const Element& place : recipes.All("Place")) {
        output.AddToPackage(fmt::format("scenery/{}.glb", place.Text("name")), BakePlace(recipes, place).Encode());
    }
    for (const Element& prop : recipes.All("Prop")) {
        output.AddToPackage(fmt::format("props/{}.glb", prop.Text("name")), BakeProp(recipes, prop).Encode());
    }
}

void BuildEffects(const Sources& sources, Output& output) {
    const std::pair<std::string_view, std::string_view> kDestinations[] = {
        {"effects/shown", "BundleData/Arts/Effect"},
        {"effects/missiles", "BundleData/Arts/Effect/fx_Projectile"},
    };
    for (const auto& [folder, destination] : kDestinations) {
        // Each folder gets its own Recipes, so names and Pieces of one folder are unknown in the
        // other.
        const Recipes recipes(sources, folder);
        const std::vector<Element> pieces = recipes.All("Piece");
        for (const Element& effect : recipes.All()) {
            if (effect.Kind() != "Piece") {
                // The path holds the name but not the kind, so Output refuses two effects of
                // different kinds that share a name.
                output.AddToBundle(fmt::format("{}/{}.xml", destination, effect.Text("name")), effect.Xml(pieces));
            }
        }
    }
}

}  // namespace

Step SceneryStep() {
    return {"scenery", {"scenery"}, {"tools/content/sculpt/", "tools/content/scenery/"}, BuildScenery};
}

Step EffectStep() {
    // These are path beginnings, narrower than whole folders. Other code that comes to shape the
    // effects must be added here, or the cached files go on being used.
    return {
        "effects", {"effects"}, {"tools/content/sculpt/Recipes", "tools/content/scenery/SceneryStep"}, BuildEffects};
}

}  // namespace ff::builder
