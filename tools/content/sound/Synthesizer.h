// A small additive synthesizer: notes from sine partials and filtered noise, a room to play them in, and a WAV writer.
#pragma once

#include <string>
#include <vector>

namespace ff::builder {

inline constexpr int kSampleRate = 22050;

// Mono, nominally from -1 to 1.
using Samples = std::vector<float>;

struct Instrument {
    struct Partial {
        double ratio = 1;
        double gain = 1;
    };

    std::vector<Partial> partials;
    // Gain of a band of noise around the note's pitch.
    double noise = 0;
    double attackSeconds = 0;
    // How long a held note takes to fall to a third; 0 for one that sustains.
    double decaySeconds = 0;
    double releaseSeconds = 0;
    // How much sooner the higher partials fade, as those of a plucked string do.
    double damping = 0;
    // The note starts this far from its pitch and slides towards it.
    double glideSemitones = 0;
    double glideSeconds = 0;
    double vibratoSemitones = 0;
};

// Includes the release, and begins and ends in silence.
Samples RenderNote(const Instrument& instrument, double hertz, double seconds);

// Mixes in a room's echoes. Those of a loop's end carry over into its start.
void AddReverb(Samples& samples, double amount, bool loops);

// Scales the loudest sample to `peak`.
void Normalise(Samples& samples, double peak);

// 16-bit PCM.
std::string EncodeWav(const Samples& samples);

}  // namespace ff::builder
