/*
 * Checks on a real sound device when decoded clips stay in memory and how broken ones are refused.
 * The fixture writes silent WAV files to a temporary folder, and the tests play them and compare
 * the decoded bytes with bounds given in seconds of sound.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include "engine/assets/FolderSource.h"
#include "engine/base/Files.h"

namespace ff {
namespace {

constexpr int kRateHz = 22050;

// Lowest byte first, as WAV requires: 22050 is 0x5622 and goes out as 0x22, 0x56.
void Append(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

// Silence: 16-bit mono samples at the game's rate.
std::string Wav(float seconds) {
    // Cut to whole samples before doubling, so the byte count stays even.
    const auto dataBytes = static_cast<uint32_t>(seconds * kRateHz) * 2;
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so 36 header bytes remain before the
    // samples.
    Append(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);
    Append(bytes, 1, 2);
    Append(bytes, 1, 2);
    Append(bytes, kRateHz, 4);
    Append(bytes, kRateHz * 2, 4);
    Append(bytes, 2, 2);
    Append(bytes, 16, 2);
    bytes += "data";
    Append(bytes, dataBytes, 4);
    bytes.append(dataBytes, '\0');
    return bytes;
}

class Mixing : public testing::Test {
protected:
    Mixing() {
        for (const auto& [name, seconds] :
             {std::pair("Lobby.wav", 8.0f), {"Battle.wav", 6.0f}, {"Rain.wav", 4.0f}, {"Hit.wav", 0.5f}}) {
            EXPECT_TRUE(ReplaceFile(_folder.Path() / name, Wav(seconds)));
        }
        // Thirty bytes end inside the format chunk, before any samples.
        EXPECT_TRUE(ReplaceFile(_folder.Path() / "Cut.wav", Wav(2.0f).substr(0, 30)));
        // Only the four-byte tag at the start differs from a sound file.
        EXPECT_TRUE(ReplaceFile(_folder.Path() / "Other.wav", "OggS" + Wav(2.0f).substr(4)));
        _source = std::make_shared<FolderSource>(_folder.Path());
        _mixer.OpenDevice();
    }

    Asset Clip(std::string_view name) const { return {_source, std::string(name)}; }

    // Decoded for the device: at least as many bytes as the file's samples take.
    static size_t AtLeast(float seconds) { return static_cast<size_t>(seconds * kRateHz) * 2; }

    TemporaryFolder _folder;
    std::shared_ptr<const AssetSource> _source;
    Mixer _mixer;
};

TEST_F(Mixing, MusicThatHasStoppedIsDecodedAgainWhenItNextPlays) {
    const Mixer::Voice lobby = _mixer.Play(Clip("Lobby.wav"), 1.0f, true);
    ASSERT_NE(lobby, 0) << "no sound device";
    _mixer.Play(Clip("Hit.wav"), 1.0f, false);
    _mixer.Stop(lobby);

    const Mixer::Voice battle = _mixer.Play(Clip("Battle.wav"), 1.0f, true);
    EXPECT_NE(battle, 0);
    // The lobby's music is gone; the battle's and the short effect stay.
    EXPECT_LT(_mixer.DecodedBytes(), AtLeast(8.0f));
    // Battle's 6 seconds and the effect's 0.5.
    EXPECT_GE(_mixer.DecodedBytes(), AtLeast(6.5f));

    _mixer.Stop(battle);
    EXPECT_NE(_mixer.Play(Clip("Lobby.wav"), 1.0f, true), 0);
    EXPECT_FLOAT_EQ(_mixer.Seconds(Clip("Lobby.wav")), 8.0f);
    // Lobby and the effect make 8.5 seconds; had Battle stayed too, it would be 14.5.
    EXPECT_LT(_mixer.DecodedBytes(), AtLeast(8.0f + 6.0f));
}

TEST_F(Mixing, ADamagedClipOrOneThatIsNoWavFileHasNoLengthAndIsNotHeard) {
    for (const char* name : {"Cut.wav", "Other.wav"}) {
        EXPECT_EQ(_mixer.Play(Clip(name), 1.0f, false), 0) << name;
        EXPECT_EQ(_mixer.Seconds(Clip(name)), 0.0f) << name;
    }
    EXPECT_FLOAT_EQ(_mixer.Seconds(Clip("Rain.wav")), 4.0f);
}

TEST_F(Mixing, MusicThatIsStillHeardStaysDecoded) {
    // Neither looping clip is stopped, so starting the second must not drop the first.
    _mixer.Play(Clip("Rain.wav"), 1.0f, true);
    _mixer.Play(Clip("Battle.wav"), 1.0f, true);
    EXPECT_GE(_mixer.DecodedBytes(), AtLeast(4.0f + 6.0f));
}

}  // namespace
}  // namespace ff
