/*
 * Computes sound sample by sample. RenderNote sums sine partials and filtered noise under one
 * envelope, with PitchAt giving the momentary pitch for both. AddReverb sends a finished mix
 * through a Room of delay lines, Normalise sets its loudness, and EncodeWav packs it into bytes.
 * The filter and the delay lines remember earlier samples, so they must be fed each sample once
 * and in order.
 */
#include "tools/content/sound/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace ff::builder {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Partials above this would alias, or merely hiss.
constexpr double kHighestHertz = kSampleRate * 0.4;
// Anything shorter is heard as a click.
constexpr double kShortestFadeSeconds = 0.002;

// Eases from 0 to 1 with no slope at either end. The clamp lets callers pass times before the
// start or after the end.
double SmoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Vibrato swells over the first 0.4 seconds. A glide of -12 semitones starts an octave low and,
// after glideSeconds, is still about 4.4 semitones below.
double PitchAt(const Instrument& instrument, double hertz, double time) {
    constexpr double kVibratoHertz = 5.2;
    constexpr double kVibratoOnsetSeconds = 0.4;
    double semitones =
        instrument.vibratoSemitones * SmoothStep(time / kVibratoOnsetSeconds) * std::sin(kTurn * kVibratoHertz * time);
    if (instrument.glideSeconds > 0) {
        semitones += instrument.glideSemitones * std::exp(-time / instrument.glideSeconds);
    }
    return hertz * std::exp2(semitones / 12);
}

// White noise through a band-pass filter that stays stable while its pitch slides.
class NoiseBand {
public:
    double Next(double hertz) {
        constexpr double kWidth = 0.7;
        const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
        // The cap keeps the angle well below a quarter turn, where the tangent would shoot off to
        // infinity.
        const double g = std::tan(std::numbers::pi * std::min(hertz, kHighestHertz) / kSampleRate);
        const double band = (_band + g * (white - _low)) / (1 + g * (g + kWidth));
        // Both states are updated from the new band value, and _low must be read above before it
        // changes here.
        _low += 2 * g * band;
        _band = 2 * band - _band;
        // A low band is narrow and would be much the quieter.
        return band / std::sqrt(g);
    }

private:
    // The fixed seed gives a note the same noise on each build.
    std::minstd_rand _random{7};
    double _band = 0;
    double _low = 0;
};

class DelayLine {
public:
    explicit DelayLine(size_t length) : _samples(length) {}

    // An echo that grows duller with each round.
    float Comb(float input) {
        // A running average that takes the edge off the oldest sample. The feedback of 0.8 is
        // below 1, so the echoes die away.
        _dull += (_samples[_at] - _dull) * 0.6f;
        return Push(input + _dull * 0.8f);
    }

    // Smears echoes in time while leaving the balance of frequencies as it was.
    float AllPass(float input) {
        const float fed = input + _samples[_at] * 0.5f;
        return Push(fed) - fed * 0.5f;
    }

private:
    // Stores a value and hands back the one stored a full line length ago: 653 samples are about
    // 30 ms.
    float Push(float value) {
        std::swap(value, _samples[_at]);
        _at = (_at + 1) % _samples.size();
        return value;
    }

    Samples _samples;
    size_t _at = 0;
    float _dull = 0;
};

class Room {
public:
    // The combs run side by side on the same input, and the diffusers then work on their sum one
    // after another.
    float Echo(float input) {
        float sum = 0;
        for (DelayLine& comb : _combs) {
            sum += comb.Comb(input);
        }
        for (DelayLine& diffuser : _diffusers) {
            sum = diffuser.AllPass(sum);
        }
        return sum / static_cast<float>(_combs.size());
    }

private:
    // Prime lengths, so that the echoes never line up.
    std::vector<DelayLine> _combs{DelayLine(653), DelayLine(727), DelayLine(809),
                                  DelayLine(877), DelayLine(953), DelayLine(1031)};
    std::vector<DelayLine> _diffusers{DelayLine(277), DelayLine(173), DelayLine(113)};
};

// Writes the lowest `size` bytes, so a negative number cast to unsigned keeps its two's complement
// form: -1 in two bytes is FF FF.
void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int index = 0; index < size; ++index) {
        bytes += static_cast<char>(value >> (8 * index));
    }
}

}  // namespace

Samples RenderNote(const Instrument& instrument, double hertz, double seconds) {
    const double attack = std::max(instrument.attackSeconds, kShortestFadeSeconds);
    const double release = std::max(instrument.releaseSeconds, kShortestFadeSeconds);
    // After decaySeconds the level is 1/e, about 0.37. A rate of 0 holds it steady.
    const double fadeRate = instrument.decaySeconds > 0 ? 1 / instrument.decaySeconds : 0;

    Samples samples(static_cast<size_t>((seconds + release) * kSampleRate));
    NoiseBand noise;
    double phase = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        const double pitch = PitchAt(instrument, hertz, time);
        // The phase is added up step by step, because computing it from time and a sliding pitch
        // would make the wave jump.
        phase += kTurn * pitch / kSampleRate;

        double value = instrument.noise > 0 ? instrument.noise * noise.Next(pitch) : 0;
        for (const auto& [ratio, gain] : instrument.partials) {
            // Checked against the momentary pitch: at 3000 Hz a partial of ratio 2 sounds, while
            // one of ratio 3, at 9000 Hz, is left out.
            if (pitch * ratio < kHighestHertz) {
                value += gain * std::sin(phase * ratio) * std::exp(-time * instrument.damping * (ratio - 1));
            }
        }
        // Attack, decay and release multiply, so a note shorter than its attack still fades
        // smoothly. The release starts at `seconds` and reaches 0 where the buffer ends.
        const double envelope =
            SmoothStep(time / attack) * std::exp(-time * fadeRate) * (1 - SmoothStep((time - seconds) / release));
        samples[index] = static_cast<float>(value * envelope);
    }
    return samples;
}

void AddReverb(Samples& samples, double amount, bool loops) {
    Room room;
    // The first pass only fills the room with the loop's echoes and discards the output, so the
    // second begins as if the loop had already been playing.
    if (loops) {
        for (const float sample : samples) {
            room.Echo(sample);
        }
    }
    for (float& sample : samples) {
        sample += static_cast<float>(amount) * room.Echo(sample);
    }
}

void Normalise(Samples& samples, double peak) {
    float loudest = 0;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    for (float& sample : samples) {
        // Silence stays silence instead of being divided by 0.
        sample *= loudest > 0 ? static_cast<float>(peak) / loudest : 0;
    }
}

std::string EncodeWav(const Samples& samples) {
    constexpr int kSampleBytes = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * kSampleBytes);
    std::string bytes = "RIFF";
    // The size of all that follows this field: 36 bytes of header, then the samples.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of the fields up to "data".
    AppendLittleEndian(bytes, 1, 2);   // PCM.
    AppendLittleEndian(bytes, 1, 2);   // One channel.
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
    AppendLittleEndian(bytes, kSampleBytes, 2);
    AppendLittleEndian(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const float sample : samples) {
        // Samples must lie within -1 to 1, as larger ones wrap around: 1.1 becomes 36044, which
        // reads back as -29492.
        AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
    }
    return bytes;
}

}  // namespace ff::builder
