#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <ranges>

#include "engine/base/Log.h"

namespace ff {
namespace {

// The rate of every clip that the game ships. The mixer converts each clip to the device's rate as it loads it, which
// for a long piece of music at another rate stalls that frame for tens of milliseconds.
constexpr int kSampleRateHz = 22050;
// Every clip that the game ships is mono too. A stereo device would hold each decoded clip twice over, and the game
// places no sound to the left or right.
constexpr int kDeviceChannels = 1;
// About 23 ms, so that a tap is heard as it lands.
constexpr int kBufferSamples = 512;
constexpr int kChannelCount = 24;

SDL_RWops* Reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

float WavSeconds(const std::string& bytes) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(Reader(bytes), SDL_TRUE, &format, &samples, &size)) {
        return 0.0f;
    }
    SDL_FreeWAV(samples);
    const int frameBytes = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    // Whole frames only.
    const auto frames = size / frameBytes;
    return static_cast<float>(frames) / static_cast<float>(format.freq);
}

bool IsWav(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE";
}

// Of samples decoded for the device.
float DeviceSeconds(const Mix_Chunk& samples) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        return 0.0f;
    }
    const auto frameBytes = static_cast<Uint32>(channels * SDL_AUDIO_BITSIZE(format) / 8);
    // Whole frames only: a clip's last incomplete frame is never played.
    const Uint32 frames = samples.alen / frameBytes;
    return static_cast<float>(frames) / static_cast<float>(rate);
}

int ToDeviceVolume(float volume) {
    return volume > 0.0f ? static_cast<int>(std::min(volume, 1.0f) * MIX_MAX_VOLUME) : 0;
}

}  // namespace

struct Mixer::Clip {
    float seconds = 0.0f;
    bool loops = false;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, &Mix_FreeChunk};
};

Mixer::Mixer() = default;

Mixer::~Mixer() {
    _clips.clear();
    if (_hasDevice) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Mixer::OpenDevice() {
    _hasDevice = Mix_OpenAudio(kSampleRateHz, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferSamples) == 0;
    if (!_hasDevice) {
        Log::Info("No sound: {}", Mix_GetError());
        return;
    }
    _channels.resize(Mix_AllocateChannels(kChannelCount));
}

Mixer::Clip& Mixer::Load(const Asset& file) {
    std::unique_ptr<Clip>& clip = _clips[file.Id()];
    if (clip && (clip->samples || clip->seconds == 0.0f || !_hasDevice)) {
        return *clip;
    }
    const bool isNew = !clip;
    if (isNew) {
        clip = std::make_unique<Clip>();
    }
    const std::string bytes = file.Read().value_or("");
    // With a device, a WAV file is decoded once, and its samples tell its length.
    if (_hasDevice && IsWav(bytes)) {
        clip->samples.reset(Mix_LoadWAV_RW(Reader(bytes), SDL_TRUE));
    }
    if (isNew) {
        clip->seconds = clip->samples ? DeviceSeconds(*clip->samples) : WavSeconds(bytes);
    }
    if (clip->seconds == 0.0f) {
        Log::Error("The sound {} is damaged", file.Id());
        clip->samples.reset();
    } else if (_hasDevice && !clip->samples) {
        clip->samples.reset(Mix_LoadWAV_RW(Reader(bytes), SDL_TRUE));
    }
    return *clip;
}

// A piece of music holds megabytes once decoded. One that has stopped is decoded again when it next plays.
void Mixer::ForgetSilentMusic(const std::string& next) {
    for (auto& [id, clip] : _clips) {
        if (id == next || !clip->loops || !clip->samples) {
            continue;
        }
        const bool isHeard = std::ranges::any_of(std::views::iota(0, std::ssize(_channels)), [&](int channel) {
            return Mix_Playing(channel) && Mix_GetChunk(channel) == clip->samples.get();
        });
        if (!isHeard) {
            clip->samples.reset();
        }
    }
}

size_t Mixer::DecodedBytes() const {
    size_t bytes = 0;
    for (const auto& [id, clip] : _clips) {
        bytes += clip->samples ? clip->samples->alen : 0;
    }
    return bytes;
}

float Mixer::Seconds(const Asset& clip) {
    return Load(clip).seconds;
}

Mixer::Voice Mixer::Play(const Asset& clip, float volume, bool loop) {
    started.Emit(clip);
    // Before the next piece is decoded, so that two are never held at once.
    if (loop) {
        ForgetSilentMusic(clip.Id());
    }
    Clip& loaded = Load(clip);
    loaded.loops = loaded.loops || loop;
    Mix_Chunk* samples = loaded.samples.get();
    const int channel = samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) {
        return 0;
    }
    Mix_Volume(channel, ToDeviceVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    return _channels[channel] = ++_lastVoice;
}

int Mixer::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_channels, voice);
    return voice == 0 || found == _channels.end() ? -1 : static_cast<int>(found - _channels.begin());
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, ToDeviceVolume(volume));
    }
}

void Mixer::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

}  // namespace ff
