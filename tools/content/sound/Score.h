// A sound's recipe: which instruments play which notes. An effect is a very short piece of music.
#pragma once

#include <map>

#include "tools/content/sheets/Sheet.h"
#include "tools/content/sound/Synthesizer.h"

namespace ff::builder {

using Instruments = std::map<std::string, Instrument>;

struct Score {
    struct Note {
        std::string instrument;
        // 69 is the A of 440 Hz.
        int key = 0;
        double startSeconds = 0;
        double seconds = 0;
        double gain = 1;
    };

    std::string name;
    std::vector<Note> notes;
    // 0 for a sound that plays once.
    double loopSeconds = 0;
    double reverb = 0;
    double peak = 0;
    bool packaged = false;
};

// Both throw ContentError, naming the line.
void ReadInstruments(const Section& section, Instruments& instruments);
Score ReadScore(const Section& section, const Instruments& instruments);

Samples Perform(const Score& score, const Instruments& instruments);

}  // namespace ff::builder
