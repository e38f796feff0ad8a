/*
 * Plays short effects and one music track through audio sources that are created by name under the
 * manager's own object. An effect's source is made on first use, kept in _soundList and found
 * again by its object's name; _audioList limits how many of them sound together. PlayMusic moves
 * the current track to _musicToDestroy and starts the next at volume 0, and Update then fades the
 * one out and the other in. Both switches live in the settings store, and the members are copies
 * that are read back after each change.
 */
#include "core/sound/SoundManager.h"

#include "core/resources/ResourceManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiInput.h"

#include <algorithm>

namespace ff {
namespace {

constexpr std::string_view kMusicSetting = "BGM";
constexpr std::string_view kSoundSetting = "SoundOnOff";
// The limit for _audioList, not for _soundList, which keeps a source for each effect name until
// ClearSound.
constexpr size_t kMaxSound = 4;
// A whole fade takes 1 / 1.7, or about 0.59 seconds. After 0.1 seconds the weight is 0.17, so the
// old track is at 83% of its volume and the new one at 17%.
constexpr float kFadePerSecond = 1.7f;

int ReadSwitch(std::string_view setting) {
    // A switch that was never stored reads as 1, so sound and music start switched on.
    return Service<Settings>().GetInt(setting, 1);
}

void StoreSwitch(std::string_view setting, int onOff) {
    Service<Settings>().SetInt(setting, onOff);
    Service<Settings>().Save();
}

void DestroySource(AudioSource* source) {
    if (source) {
        // Destroys the whole object that carries the source, not just the component.
        source->Owner().Destroy();
    }
}

}  // namespace

SoundManager& SoundManager::GetOrCreate() {
    return KeptComponent<SoundManager>("SoundManager");
}

void SoundManager::OnCreated() {
    _musicOnOff = ReadSwitch(kMusicSetting);
    _soundOnOff = ReadSwitch(kSoundSetting);
    Service<UiInput>().clicked.Connect(*this, [this] { PlaySound("Click"); });
}

AudioSource* SoundManager::CreateSource(std::string_view name) {
    ResourceManager& resources = *ResourceManager::Instance;
    Asset file = resources.RetrieveObject<Template>(fmt::format("BundleData/Sounds/{}", name));
    if (!file) {
        file = resources.RetrieveObjectInPackage<Template>(fmt::format("Sounds/{}", name));
    }
    AudioSource* source = file ? InstantiateAs<AudioSource>(file, &Owner()) : nullptr;
    if (source) {
        // FindEffect and PlayMusic compare this name with the one asked for. Without it an effect
        // would be created anew on every play.
        source->Owner().SetName(std::string(name));
    }
    return source;
}

void SoundManager::PlaySound(std::string_view name, std::optional<float> volume) {
    // Tested here as well as in the overload, so that no source is created while the sound is off.
    if (_soundOnOff == 0) {
        return;
    }
    AudioSource* source = FindEffect(name);
    if (!source && (source = CreateSource(name))) {
        _soundList.emplace_back(source);
    }
    if (source && volume) {
        source->SetVolume(*volume);
    }
    PlaySound(source);
}

AudioSource* SoundManager::FindEffect(std::string_view name) const {
    for (AudioSource* source : _soundList) {
        if (source && source->Owner().Name() == name) {
            return source;
        }
    }
    return nullptr;
}

void SoundManager::PlaySound(AudioSource* source) {
    if (_soundOnOff == 0 || !source) {
        return;
    }
    // Update disables effects that have run out, so the source must be enabled before it can play.
    // Stop comes before Play so that a sound still running starts again from its beginning.
    source->SetEnabled(true);
    source->Stop();
    source->Play();

    // A source that is already listed keeps its place, so a replay neither adds an entry nor makes
    // it the newest.
    if (std::ranges::find(_audioList, source, &Handle<AudioSource>::Get) == _audioList.end()) {
        _audioList.emplace_back(source);
    }
    // With A, B, C and D listed, starting E makes five entries: A is stopped and dropped. The
    // entry goes even if its source no longer exists.
    if (_audioList.size() > kMaxSound) {
        if (AudioSource* oldest = _audioList.front()) {
            oldest->Stop();
        }
        _audioList.erase(_audioList.begin());
    }
}

void SoundManager::PlayMusic(std::string_view name) {
    if (_music && _music->Owner().Name() == name) {
        return;
    }
    if (_music) {
        // Only one track can fade out at a time, so one that is still fading is cut off here to
        // make room.
        DestroySource(_musicToDestroy);
        _musicToDestroy = _music;
        _musicToDestroyVolume = _musicVolume;
    }

    _music = CreateSource(name);
    // On failure _music is left empty, while the former track still fades out to silence.
    if (!_music) {
        Log::Error("There isn't sound : Sounds/{}", name);
        return;
    }
    _music->SetLoop(true);
    // The volume that the template brings is the target of the fade, so it must be read before the
    // next line sets it to 0.
    _musicVolume = _music->Volume();
    _music->SetVolume(0.0f);
    ApplyMusicSwitch();
}

void SoundManager::Update() {
    for (AudioSource* source : _soundList) {
        if (source && !source->IsPlaying()) {
            source->SetEnabled(false);
        }
    }
    FadeOut();
    FadeIn();
}

void SoundManager::FadeOut() {
    if (!_musicToDestroy) {
        return;
    }
    _fadeOutWeight += Time::Delta() * kFadePerSecond;
    _musicToDestroy->SetVolume(_musicToDestroyVolume * (1.0f - std::min(_fadeOutWeight, 1.0f)));
    if (_musicToDestroy->Volume() <= 0.0f) {
        _fadeOutWeight = 0.0f;
        DestroySource(_musicToDestroy);
    }
}

// At weight 1 the product is exactly _musicVolume, which the comparison waits for; the weight then
// returns to 0 for the next track. The switch plays no part, so a silenced track reaches its full
// volume too.
void SoundManager::FadeIn() {
    if (!_music || _music->Volume() == _musicVolume) {
        _fadeInWeight = 0.0f;
        return;
    }
    _fadeInWeight += Time::Delta() * kFadePerSecond;
    _music->SetVolume(_musicVolume * std::min(_fadeInWeight, 1.0f));
}

void SoundManager::SetSoundOnOff(int onOff) {
    if (onOff != _soundOnOff) {
        StoreSwitch(kSoundSetting, onOff);
        UpdateSoundOnOff();
    }
}

void SoundManager::SetMusicOnOff(int onOff) {
    if (onOff != _musicOnOff) {
        StoreSwitch(kMusicSetting, onOff);
        // The member is not set here, because UpdateMusicOnOff acts only if the stored value
        // differs from it.
        UpdateMusicOnOff();
    }
}

void SoundManager::UpdateSoundOnOff() {
    _soundOnOff = ReadSwitch(kSoundSetting);
}

void SoundManager::UpdateMusicOnOff() {
    const int stored = ReadSwitch(kMusicSetting);
    if (std::exchange(_musicOnOff, stored) != stored) {
        ApplyMusicSwitch();
    }
}

void SoundManager::ApplyMusicSwitch() {
    if (!_music) {
        return;
    }
    if (_musicOnOff == 0) {
        _music->Stop();
    } else {
        _music->Play();
    }
}

void SoundManager::ClearSound() {
    // The list is emptied before the first source is destroyed, so the loop runs over a copy that
    // nothing else can reach.
    for (AudioSource* source : std::exchange(_soundList, {})) {
        DestroySource(source);
    }
    std::erase_if(_audioList, [](const Handle<AudioSource>& source) { return !source; });
}

void SoundManager::ClearMusic() {
    // Ends the current track without a fade and leaves alone the one that is fading out.
    DestroySource(_music);
}

}  // namespace ff
