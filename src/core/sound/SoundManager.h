// Short effects by name, and one looping track at a time that cross-fades into the next.
#pragma once

#include "core/util/Instances.h"

#include <optional>
#include <vector>

namespace ff {

class AudioSource;

// A sound is looked for in the bundles and then in the package. It also gives every button its click.
class SoundManager : public Component {
public:
    static constexpr OnDemand<SoundManager> Instance{};
    static SoundManager& GetOrCreate();

    // A volume given here stays with that effect.
    void PlaySound(std::string_view name, std::optional<float> volume = std::nullopt);
    void PlaySound(AudioSource* source);
    // Does nothing when that track is the current one.
    void PlayMusic(std::string_view name);

    // The player's switches, 1 or 0, which are stored at once.
    void SetSoundOnOff(int onOff);
    void SetMusicOnOff(int onOff);
    bool IsSoundOn() const { return _soundOnOff != 0; }
    bool IsMusicOn() const { return _musicOnOff != 0; }
    // Take the switches from the settings store again.
    void UpdateSoundOnOff();
    void UpdateMusicOnOff();

    void ClearSound();
    void ClearMusic();

private:
    void OnCreated() override;
    void Update() override;

    AudioSource* CreateSource(std::string_view name);
    AudioSource* FindEffect(std::string_view name) const;
    void FadeOut();
    void FadeIn();
    void ApplyMusicSwitch();

    std::vector<Handle<AudioSource>> _soundList;
    std::vector<Handle<AudioSource>> _audioList;  // The effects started last, oldest first.

    Handle<AudioSource> _music;
    float _musicVolume = 0.0f;
    float _fadeInWeight = 0.0f;

    Handle<AudioSource> _musicToDestroy;
    float _musicToDestroyVolume = 0.0f;
    float _fadeOutWeight = 0.0f;

    int _musicOnOff = 1;
    int _soundOnOff = 1;
};

}  // namespace ff
