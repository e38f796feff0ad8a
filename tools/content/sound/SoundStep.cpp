/*
 * Renders each recipe in the sound sheets to a WAV file, placed in the package or the bundle as
 * the recipe says. All sheets are read before any sound is made, so a recipe may use an instrument
 * from another file.
 */
#include "tools/content/sound/SoundStep.h"

#include "tools/content/sound/Score.h"

namespace ff::builder {

namespace {

void BuildSounds(const Sources& sources, Output& output) {
    Instruments instruments;
    std::vector<Section> recipes;
    for (const std::string& file : sources.List("sounds", ".sounds")) {
        for (Section& section : ReadSheet(file, sources.Read(file))) {
            if (section.name == "instruments") {
                ReadInstruments(section, instruments);
            } else {
                recipes.push_back(std::move(section));
            }
        }
    }
    // The calls may overlap: they share `instruments`, which is only read from here on, and
    // `output`, which has to accept files from several threads.
    ParallelFor(recipes.size(), [&](size_t index) {
        const Score score = ReadScore(recipes[index], instruments);
        const std::string wav = EncodeWav(Perform(score, instruments));
        if (score.packaged) {
            output.AddToPackage("Sounds/" + score.name + ".wav", wav);
        } else {
            output.AddToBundle("BundleData/Sounds/" + score.name + ".wav", wav);
        }
    });
}

}  // namespace

Step SoundStep() {
    return {"sounds", {"sounds"}, {"tools/content/sound/", "tools/content/sheets/Sheet"}, BuildSounds};
}

}  // namespace ff::builder
