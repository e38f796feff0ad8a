// The sound device and the decoded clips. Reach it as Service<Mixer>(); play through an AudioSource.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Signal.h"

namespace ff {

class Mixer {
public:
    // One playing of a clip. 0 is none, which every call accepts.
    using Voice = uint64_t;

    Mixer();
    ~Mixer();

    // Without this, or without a device, everything works in silence.
    void OpenDevice();

    // Of a WAV file; 0, logged once, when it is damaged.
    float Seconds(const Asset& clip);

    Voice Play(const Asset& clip, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);

    // Of the clips held in the device's format. Only the music that plays, or last played, is held.
    size_t DecodedBytes() const;

    // Tells of every clip that starts, heard or not.
    Signal<const Asset&> started;

private:
    struct Clip;

    Clip& Load(const Asset& file);
    void ForgetSilentMusic(const std::string& next);
    int ChannelOf(Voice voice) const;

    bool _hasDevice = false;
    std::map<std::string, std::unique_ptr<Clip>> _clips;
    std::vector<Voice> _channels;
    Voice _lastVoice = 0;
};

}  // namespace ff
