#include "tools/content/models/ModelStep.h"

#include "tools/content/models/Figures.h"

#include <fmt/format.h>

namespace ff::builder {

FileSet MakeModels(const Sources& sources) {
    const Recipes recipes(sources, "models");
    const std::vector<Form> forms = AllForms(recipes);
    std::vector<std::string> encoded(forms.size());
    ParallelFor(forms.size(), [&](size_t index) { encoded[index] = BuildFigure(recipes, forms[index]).Encode(); });

    FileSet models;
    for (size_t index = 0; index < forms.size(); ++index) {
        models[forms[index].name] = std::move(encoded[index]);
    }
    for (const std::string& path : sources.List("models", ".glb")) {
        models[std::filesystem::path(path).stem()] = sources.Read(path);
    }
    return models;
}

void BuildModels(const Sources& sources, Output& output) {
    for (const auto& [name, bytes] : MakeModels(sources)) {
        output.AddToBundle(fmt::format("BundleData/Arts/Character/Prefab/{}.glb", name), bytes);
    }
}

}  // namespace ff::builder
