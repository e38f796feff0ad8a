/*
 * Turns the recipes into encoded models, lays the .glb files found beside them over the result,
 * and hands the whole set to the output. One FileSet, keyed by model name without folder or
 * extension, goes through every stage: MakeModels fills it, BuildModels files each entry in the
 * bundle and a few in the package as well, and AddPortraits photographs each for its card.
 */
#include "tools/content/models/ModelStep.h"

#include "engine/assets/FolderSource.h"
#include "engine/base/Files.h"
#include "tools/content/models/Cues.h"
#include "tools/content/models/Figures.h"
#include "tools/content/models/Studio.h"

#include <fmt/format.h>

namespace ff::builder {
namespace {

constexpr int kPortraitPixels = 160;
// The tutorial's speakers stand three hundred units tall in its dialogue box.
constexpr int kSpeakerPortraitPixels = 320;
constexpr std::string_view kSpeakers[] = {"Wick", "Hollis", "Bess"};

// These stand on the title screen, which shows before anything is downloaded.
constexpr std::string_view kPackagedModels[] = {"H01_5", "H02_5", "H03_5", "H04_5", "H09_5"};

void AddPortraits(const FileSet& models, Output& output) {
    // The studio loads models through an asset source, so the bytes must first lie in a folder. It
    // has to outlast the studio's work below.
    const TemporaryFolder folder;
    for (const auto& [name, bytes] : models) {
        WriteFile(folder.Path() / (name + ".glb"), bytes);
    }
    const auto source = std::make_shared<FolderSource>(folder.Path());
    Studio studio;
    for (const auto& [name, bytes] : models) {
        const int pixels = std::ranges::count(kSpeakers, name) > 0 ? kSpeakerPortraitPixels : kPortraitPixels;
        const Image portrait = studio.Portrait({source, name + ".glb"}, pixels);
        output.AddToPackage(fmt::format("art/cards/{}.png", name), portrait.EncodePng());
    }
}

FileSet MakeModels(const Sources& sources) {
    const Recipes recipes(sources, "models");
    const std::vector<Form> forms = AllForms(recipes);
    std::vector<std::string> encoded(forms.size());
    // Each worker writes only its own slot of a vector sized beforehand, so no lock is needed. The
    // map is filled afterwards on one thread.
    ParallelFor(forms.size(), [&](size_t index) { encoded[index] = BuildFigure(recipes, forms[index]).Encode(); });

    FileSet models;
    for (size_t index = 0; index < forms.size(); ++index) {
        models[forms[index].name] = std::move(encoded[index]);
    }
    for (const std::string& path : sources.List("models", ".glb")) {
        // A name that no form has gets an empty entry here, and then the file is taken whole.
        // Where a form was built, both models go to WithCuesOf.
        std::string& model = models[std::filesystem::path(path).stem()];
        AtPlace({path}, [&] { model = model.empty() ? sources.Read(path) : WithCuesOf(model, sources.Read(path)); });
    }
    return models;
}

void BuildModels(const Sources& sources, Output& output) {
    const FileSet models = MakeModels(sources);
    for (const auto& [name, bytes] : models) {
        output.AddToBundle(fmt::format("BundleData/Arts/Character/Prefab/{}.glb", name), bytes);
        if (std::ranges::count(kPackagedModels, name) > 0) {
            output.AddToPackage(fmt::format("models/{}.glb", name), bytes);
        }
    }
    AddPortraits(models, output);
}

}  // namespace

Step ModelStep() {
    return {"models",
            {"models"},
            {"tools/content/sculpt/", "tools/content/models/", "src/engine/render/Shaders"},
            BuildModels};
}

}  // namespace ff::builder
