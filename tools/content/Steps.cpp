/*
 * Puts together the content build as a list of steps, followed by a check of the content. A step
 * here gives its name, the sources it reads, the paths of the code behind it and the function that
 * fills the output; the larger steps come ready-made from their own folders.
 */
#include "tools/content/Steps.h"

#include "tools/content/checks/Checks.h"
#include "tools/content/icons/IconStep.h"
#include "tools/content/models/ModelStep.h"
#include "tools/content/scenery/SceneryStep.h"
#include "tools/content/sound/SoundStep.h"
#include "tools/content/stills/StillStep.h"
#include "tools/content/tables/TableDocuments.h"

namespace ff::builder {

namespace {

// Serves both as the declared sources of the copies step and as the list that CopyToPackage walks,
// so the two cannot differ.
const std::vector<std::string> kPackagedAsTheyAre = {"layouts", "scenes", "art"};

void CopyToPackage(const Sources& sources, Output& output) {
    for (const std::string& folder : kPackagedAsTheyAre) {
        for (const std::string& path : sources.List(folder)) {
            output.AddToPackage(path, sources.Read(path));
        }
    }
}

// Real and Dev receive the same configuration. A file read here must also stand in the step's list
// of sources in GamePipeline.
void CopyConfiguration(const Sources& sources, Output& output) {
    output.AddToCdn("CDN/Real/AndroidConfig.json", sources.Read("configuration.json"));
    output.AddToCdn("CDN/Dev/AndroidConfig.json", sources.Read("configuration.json"));
    for (const char* page : {"store.html", "community.html"}) {
        output.AddToCdn(page, sources.Read(page));
    }
}

void BuildTables(const Sources& sources, Output& output) {
    WriteTables(LoadGameData(sources), output);
}

}  // namespace

Pipeline GamePipeline() {
    Pipeline pipeline;
    pipeline.steps = {
        {"copies", kPackagedAsTheyAre, {"tools/content/Steps"}, CopyToPackage},
        {"configuration",
         {"configuration.json", "store.html", "community.html"},
         {"tools/content/Steps"},
         CopyConfiguration},
        {"tables",
         {"tables", "texts"},
         {"tools/content/sheets/", "tools/content/tables/", "src/core/tables/"},
         BuildTables},
        SoundStep(),
        IconStep(),
        ModelStep(),
        SceneryStep(),
        EffectStep(),
        StillStep(),
    };
    pipeline.check = CheckContent;
    return pipeline;
}

}  // namespace ff::builder
