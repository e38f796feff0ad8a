// Plays one clip. Whether it is playing goes by the world's real time, so it is the same with or without a device.
// Hiding or disabling it stops it. A .wav file is a template for an object with one of these.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

class AudioSource final : public Component {
public:
    void SetClip(Asset clip) { _clip = std::move(clip); }
    const Asset& Clip() const { return _clip; }

    // From 0 to 1; takes effect at once.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }

    // From the start. Does nothing while hidden or disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    PROPERTY(Asset, _clip);
    PROPERTY(float, _volume, 1.0f);
    PROPERTY(bool, _loop, false);
    PROPERTY(bool, _playWhenShown, false);

    uint64_t _voice = 0;
    double _endTime = 0.0;
};

}  // namespace ff
