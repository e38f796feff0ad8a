/*
 * Reads short recipes as scores and checks the notes, the rendered samples or the complaint. The
 * reading helper turns a recipe into a score with a single made-up instrument, and Perform turns
 * that score into samples, so pitch, loudness and the seam of a loop can be measured.
 */
#include "tests/content/SourceFolder.h"
#include "tools/content/sound/Score.h"

namespace ff::builder {
namespace {

class SoundTest : public SourceFolder {
protected:
    Score Read(const std::string& recipe) const {
        return ReadScore(ReadSheet("a.sounds", "[Tune]\n" + recipe).at(0), _instruments);
    }

    // One pure partial makes cycles countable, and the half second of release lets a note sound on
    // after its end.
    const Instruments _instruments = {{"sine", {.partials = {{1, 1}}, .releaseSeconds = 0.5}}};
};

TEST_F(SoundTest, APatternFollowsTheChords) {
    // At 120 beats a minute a beat lasts 0.5 s, so each chord of 2 beats lasts 1 s and the loop 2
    // s. The pattern plays degree 1, then 3 and 8 together: 60, 64 and 72 over C, and 57, 60 and
    // 69 over A minor.
    const Score score = Read("tempo = 120\nbeats = 2\nchords = C Am\n| sine 1 4 | 1:1 3+8");

    std::vector<std::pair<int, double>> notes;
    for (const Score::Note& note : score.notes) {
        notes.emplace_back(note.key, note.startSeconds);
    }
    EXPECT_EQ(notes, (decltype(notes){{60, 0}, {64, 0.5}, {72, 0.5}, {57, 1}, {60, 1.5}, {69, 1.5}}));
    EXPECT_EQ(score.loopSeconds, 2);
}

TEST_F(SoundTest, AnEffectIsInTuneAtItsPeakAndEndsInSilence) {
    const Samples samples = Perform(Read("peak = 0.25\n| sine 9 | A4:1"), _instruments);

    int cycles = 0;
    for (int index = 1; index < kSampleRate; ++index) {
        // Counts the falls through zero in the first second. A sine has one in each cycle, so A4
        // gives 440.
        cycles += samples[index - 1] > 0 && samples[index] <= 0;
    }
    EXPECT_EQ(cycles, 440);
    EXPECT_NEAR(std::ranges::max(samples), 0.25, 0.001);
    EXPECT_NEAR(samples.back(), 0, 0.001);
}

TEST_F(SoundTest, ALoopRingsOnAcrossItsSeam) {
    // The first beat is a rest and C3 sounds in the second, so anything loud in the first 500
    // samples must have been carried over from the end of the loop.
    const Samples loop = Perform(Read("reverb = 0.5\nbeats = 2\nchords = C\n| sine | -:1 C3"), _instruments);

    ASSERT_EQ(loop.size(), 2u * kSampleRate);
    EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + 500), 0.2);
    // A C3 at this level moves by less than 0.02 from one sample to the next.
    EXPECT_NEAR(loop.back(), loop.front(), 0.02);
}

TEST_F(SoundTest, RefusesFaultyRecipesByLine) {
    // In the bar line's case the second track line goes on from the first, so its bar line falls
    // at 4 + 3 = 7.
    const std::pair<std::string, std::string> cases[] = {
        {"| tuba | C4", "a.sounds:2: there is no instrument 'tuba'"},
        {"| sine | H4", "a.sounds:2: 'H4' is no note"},
        {"| sine | C4:0", "a.sounds:2: a note must have a length"},
        {"| sine | C4:4 /\n| | C4:3 /", "a.sounds:3: a bar line falls on beat 7"},
        {"chords = C\n| sine | C4:3", "a.sounds:3: the track does not end with the last chord"},
        {"peak = 1.5\n| sine | C4", "a.sounds:1: a sound needs notes, and a peak of at most 1"},
    };
    for (const auto& [recipe, complaint] : cases) {
        EXPECT_EQ(Refusal([&] { Read(recipe); }), complaint);
    }
}

}  // namespace
}  // namespace ff::builder
