/*
 * Starts and stops one voice in the Mixer and keeps its own end time, by which it tells whether it
 * is playing.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/Mixer.h"
#include "engine/scene/Services.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

bool FillFromSound(const Asset& file, Object& root) {
    root.Add<AudioSource>().SetClip(file);
    return true;
}

// Initialising this constant is what registers the format; its value is not used.
[[maybe_unused]] const bool kRegisteredSounds = RegisterTemplateFormat({".wav", &FillFromSound});

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::OnEnabled() {
    if (_playWhenShown) {
        Play();
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    Service<Mixer>().SetVolume(_voice, volume);
}

void AudioSource::Play() {
    // Comes before the checks, so a Play that cannot start still ends the previous sound.
    Stop();
    if (!_clip || !IsRunning()) {
        return;
    }
    Mixer& mixer = Service<Mixer>();
    _voice = mixer.Play(_clip, _volume, _loop);
    // A clip of 2 seconds started at 10 ends at 12; a looping one never ends by itself.
    _endTime = _loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + mixer.Seconds(_clip);
}

void AudioSource::Stop() {
    // The voice is set back to 0, so a second Stop does nothing.
    Service<Mixer>().Stop(std::exchange(_voice, 0));
    _endTime = 0.0;
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < _endTime;
}

}  // namespace ff
