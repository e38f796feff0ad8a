/*
 * Turns a sheet's lines into a timed list of notes, and that list into one buffer of sound.
 * ScoreReader parses all the lines before it plays any track, so tempo, bar length and chords may
 * stand below the tracks that depend on them. A piece with chords is a loop of one bar per chord;
 * one without plays once and lasts as long as its notes. Perform renders the notes, adds them up,
 * and then applies reverb and loudness. Instruments must be read first, since a track that names
 * an unknown one is refused.
 */
#include "tools/content/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/content/sheets/Formula.h"

namespace ff::builder {

namespace {

// In beats. Written lengths are rounded: three notes of 0.333 end at 0.999, which has to count as
// 1.
constexpr double kBeatTolerance = 0.01;
constexpr double kEchoSeconds = 0.6;

// Takes a note's letter and its sharp or flat off the front of `text`. C is 0.
int TakePitchClass(std::string_view& text) {
    // The index found is the number of semitones above C, with doubled letters filling the places
    // of the sharps: F gives 5 and F# 6. The result is not wrapped into an octave, so Cb gives -1.
    const size_t letter = text.empty() ? text.npos : std::string_view("CCDDEFFGGAAB").find(text[0]);
    if (letter == text.npos) {
        throw ContentError(fmt::format("'{}' is no note", text));
    }
    text.remove_prefix(1);
    const int shift = text.starts_with('#') - text.starts_with('b');
    // Drops one character or none, which leaves the octave or the chord's quality for the caller
    // to read.
    text.remove_prefix(shift != 0);
    return static_cast<int>(letter) + shift;
}

// A in octave 4 is 9 + 12 * 5 = 69, the key that Perform tunes to 440 Hz. A fraction in the octave
// is cut off.
int KeyOf(int pitchClass, double octave) {
    return pitchClass + 12 * (static_cast<int>(octave) + 1);
}

// The key of a chord's root (1), third, fifth, octave (8) and so on.
int KeyInChord(std::string_view chord, int degree, double octave) {
    constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
    constexpr int kHighestRoot = 7;
    if (degree < 1) {
        throw ContentError("a chord's notes count from 1");
    }
    int root = TakePitchClass(chord);
    // Roots stay within a fifth of C, so that the accompaniment never leaps far.
    root -= root > kHighestRoot ? 12 : 0;
    const int step = (degree - 1) % 7;
    // Only the bare suffix "m" makes a chord minor. For the third of Am in octave 4, the root 9
    // drops to -3, KeyOf gives 57, and 57 + 4 - 1 = 60, a C.
    const int flattened = chord == "m" && step == 2;
    return KeyOf(root, octave) + kMajorScale[step] - flattened + 12 * ((degree - 1) / 7);
}

struct Track {
    std::string instrument;
    double gain = 1;
    double octave = 4;
    std::vector<SheetLine> lines;
};

class ScoreReader {
public:
    ScoreReader(const Section& section, const Instruments& instruments) : _instruments(instruments) {
        _score.name = section.name;
        for (const SheetLine& line : section.lines) {
            AtPlace(line.place, [&] { ReadLine(line); });
        }
    }

    Score Finish() {
        // Four chords of 4 beats at tempo 120 make 16 beats, or 8 seconds. Without chords both
        // values are 0, and the loop below plays each track once.
        const double loopBeats = _beatsPerBar * static_cast<double>(_chords.size());
        _score.loopSeconds = loopBeats * 60 / _tempo;
        for (const Track& track : _tracks) {
            // Tracks sound together, so each starts again from beat 0 and does not inherit the
            // last track's note length.
            _beat = 0;
            _length = 1;
            // In a loop, a short track repeats to the end.
            do {
                for (const SheetLine& line : track.lines) {
                    AtPlace(line.place, [&] { Play(track, line.text); });
                }
            } while (_beat < loopBeats - kBeatTolerance);
            // Repeats must fit exactly: in a loop of 16 beats, a track of 8 plays twice, but one
            // of 6 would reach 18 and is refused.
            if (loopBeats > 0 && _beat > loopBeats + kBeatTolerance) {
                throw ContentError(track.lines.back().place, "the track does not end with the last chord");
            }
        }
        return _score;
    }

private:
    // Gives a reference to the field itself, so that ReadLine can assign through it.
    double& Setting(const std::string& name) {
        const std::map<std::string, double*> settings = {
            {"tempo", &_tempo}, {"beats", &_beatsPerBar}, {"reverb", &_score.reverb}, {"peak", &_score.peak}};
        if (!settings.contains(name)) {
            throw ContentError(fmt::format("there is no setting '{}'", name));
        }
        return *settings.at(name);
    }

    void ReadLine(const SheetLine& line) {
        if (line.text.starts_with('|')) {
            ReadTrack(line);
            return;
        }
        const std::vector<std::string> words = SplitWords(line.text);
        if (words.size() < 3 || words[1] != "=") {
            throw ContentError("expected 'setting = value', or a track that begins with a bar");
        }
        if (words[0] == "chords") {
            // Several chords lines add up to one progression.
            _chords.insert(_chords.end(), words.begin() + 2, words.end());
        } else if (words[0] == "packaged") {
            // Any word but "true" counts as false. This has to come before Setting, which would
            // refuse the name.
            _score.packaged = words[2] == "true";
        } else if (!((Setting(words[0]) = ToNumber(words[2])) > 0)) {
            throw ContentError("a setting must be above 0");
        }
    }

    void ReadTrack(const SheetLine& line) {
        const std::vector<std::string> cells = SplitCells(line.text.substr(1));
        const std::vector<std::string> voice = SplitWords(cells[0]);
        if (cells.size() != 2 || cells[1].empty() || (voice.empty() && _tracks.empty())) {
            throw ContentError("expected: | instrument gain octave | notes");
        }
        // A line with an empty voice continues the track above it, which is why the very first
        // track line must name an instrument.
        if (!voice.empty()) {
            if (!_instruments.contains(voice[0])) {
                throw ContentError(fmt::format("there is no instrument '{}'", voice[0]));
            }
            Track& track = _tracks.emplace_back(Track{voice[0]});
            track.gain = voice.size() > 1 ? ToNumber(voice[1]) : track.gain;
            track.octave = voice.size() > 2 ? ToNumber(voice[2]) : track.octave;
        }
        _tracks.back().lines.push_back({line.place, cells[1]});
    }

    void Play(const Track& track, const std::string& notes) {
        for (std::string word : SplitWords(notes)) {
            if (word == "/") {
                // The remainder is the signed distance to the nearest bar line, so a beat just
                // short of it passes as well: with 4 beats to the bar, 3.999 gives -0.001, while
                // 3.5 gives -0.5 and is refused.
                if (std::abs(std::remainder(_beat, _beatsPerBar)) > kBeatTolerance) {
                    throw ContentError(fmt::format("a bar line falls on beat {}", _beat));
                }
                continue;
            }
            // The length is cut off first, so a rest can have one too: "-:2" is silent for two
            // beats.
            if (const size_t colon = word.find(':'); colon != word.npos) {
                _length = ToNumber(word.substr(colon + 1));
                word.resize(colon);
            }
            if (_length <= 0) {
                throw ContentError("a note must have a length");
            }
            std::ranges::replace(word, '+', ' ');
            // Pitches joined by + start together and share one length; "1+3+5" is a whole triad. A
            // rest yields no pitches, yet still moves the beat on below.
            for (const std::string& pitch : SplitWords(word == "-" ? "" : word)) {
                const double secondsPerBeat = 60 / _tempo;
                _score.notes.push_back({track.instrument, Key(track, pitch), _beat * secondsPerBeat,
                                        _length * secondsPerBeat, track.gain * Accent()});
            }
            _beat += _length;
        }
    }

    int Key(const Track& track, std::string_view pitch) const {
        // Letters sort after digits, so "A4" is a fixed pitch and "5" a degree of the current
        // bar's chord. Without chords there is nothing to count from, and each pitch must be a
        // letter.
        if (pitch[0] > '9' || _chords.empty()) {
            // Must run before ToNumber, because it strips the letter and leaves only the octave in
            // `pitch`.
            const int pitchClass = TakePitchClass(pitch);
            return KeyOf(pitchClass, ToNumber(pitch));
        }
        // The tolerance keeps a note at beat 3.999 from taking the chord of the bar that is
        // ending.
        const auto bar = static_cast<size_t>((_beat + kBeatTolerance) / _beatsPerBar);
        return KeyInChord(_chords[bar % _chords.size()], static_cast<int>(ToNumber(pitch)), track.octave);
    }

    // Music leans on its beats, as a player would.
    double Accent() const {
        // With chords, a note at beat 2.5 is played at 0.8 of its gain and one at beat 2 in full.
        const bool offBeat = std::abs(std::remainder(_beat, 1)) > kBeatTolerance;
        return offBeat && !_chords.empty() ? 0.8 : 1;
    }

    const Instruments& _instruments;
    Score _score{.peak = 0.5};
    double _tempo = 60;
    double _beatsPerBar = 4;
    std::vector<std::string> _chords;
    std::vector<Track> _tracks;
    // The position in the track being played, in beats. Finish resets it, Play advances it, and
    // Key and Accent read it.
    double _beat = 0;
    // A note without a length takes the previous one's.
    double _length = 1;
};

Instrument ReadInstrument(std::vector<std::string> cells) {
    // The order of the sheet's columns, which follow the name; the partials come last.
    constexpr double Instrument::*kColumns[] = {&Instrument::attackSeconds,    &Instrument::decaySeconds,
                                                &Instrument::releaseSeconds,   &Instrument::damping,
                                                &Instrument::vibratoSemitones, &Instrument::noise,
                                                &Instrument::glideSemitones,   &Instrument::glideSeconds};
    // A short line is padded, so the columns left out read as 0 and the partials as none.
    cells.resize(std::size(kColumns) + 2);

    Instrument instrument;
    for (size_t column = 0; column < std::size(kColumns); ++column) {
        instrument.*kColumns[column] = cells[column + 1].empty() ? 0 : ToNumber(cells[column + 1]);
    }
    for (const std::string& partial : SplitWords(cells.back())) {
        const size_t colon = partial.find(':');
        instrument.partials.push_back({ToNumber(partial.substr(0, colon)), ToNumber(partial.substr(colon + 1))});
    }
    return instrument;
}

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

}  // namespace

void ReadInstruments(const Section& section, Instruments& instruments) {
    for (const SheetLine& line : section.lines) {
        const std::vector<std::string> cells = SplitCells(line.text);
        // A name that comes up again replaces the earlier instrument.
        AtPlace(line.place, [&] { instruments[cells[0]] = ReadInstrument(cells); });
    }
}

Score ReadScore(const Section& section, const Instruments& instruments) {
    Score score = ScoreReader(section, instruments).Finish();
    // A peak above 1 would exceed the range that EncodeWav can write.
    if (score.notes.empty() || score.peak > 1) {
        throw ContentError(section.place, "a sound needs notes, and a peak of at most 1");
    }
    return score;
}

Samples Perform(const Score& score, const Instruments& instruments) {
    const bool loops = score.loopSeconds > 0;
    Samples mix(ToSamples(score.loopSeconds));
    // Gain is not part of the key, since it is applied while mixing; accented and soft notes share
    // one rendering.
    std::map<std::tuple<std::string, int, double>, Samples> rendered;
    for (const Score::Note& note : score.notes) {
        Samples& samples = rendered[{note.instrument, note.key, note.seconds}];
        if (samples.empty()) {
            samples =
                RenderNote(instruments.at(note.instrument), 440 * std::exp2((note.key - 69) / 12.0), note.seconds);
        }
        const size_t start = ToSamples(note.startSeconds);
        // A loop's length is fixed by its chords, while a sound that plays once grows to hold its
        // longest ring.
        if (!loops) {
            mix.resize(std::max(mix.size(), start + samples.size()));
        }
        // What rings on past a loop's end is heard at its start, which hides the seam.
        for (size_t index = 0; index < samples.size(); ++index) {
            mix[(start + index) % mix.size()] += samples[index] * static_cast<float>(note.gain);
        }
    }

    // Room for the echoes to ring out after a sound that plays once. In a loop they carry over
    // into the start instead.
    const size_t tail = loops || score.reverb == 0 ? 0 : ToSamples(kEchoSeconds);
    mix.resize(mix.size() + tail);
    AddReverb(mix, score.reverb, loops);
    // Fades the tail in a straight line to exactly 0 at the last sample, so that the echoes are
    // not cut off with a click.
    for (size_t left = 0; left < tail; ++left) {
        mix[mix.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(tail);
    }
    // Has to come last, as overlapping notes and echoes both change the loudest sample.
    Normalise(mix, score.peak);
    return mix;
}

}  // namespace ff::builder
