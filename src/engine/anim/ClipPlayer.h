// Plays one clip at a time on its object and the objects below it, seen or not, and calls the clip's events on its
// object: in order and exactly once, however long the frame. Hiding the object stops the clip.
#pragma once

#include <functional>
#include <optional>

#include "engine/anim/Clip.h"
#include "engine/anim/Pose.h"
#include "engine/scene/Members.h"

namespace ff {

class ClipPlayer : public Component {
public:
    // Under its own name unless another is given. Replaces a clip of that name.
    void AddClip(std::shared_ptr<const Clip> clip, std::string_view name = {});
    bool HasClip(std::string_view name) const { return IndexOf(name).has_value(); }
    // Null when there is none of that name.
    const Clip* FindClip(std::string_view name) const;

    // A clip that is already playing goes on; stop it first to start it over. False, with nothing changed, when there
    // is no such clip. On a hidden object the clip waits to be shown.
    bool Play(std::string_view name, float speed = 1.0f) { return CrossFade(name, _fade, speed); }
    bool CrossFade(std::string_view name, float fadeSeconds, float speed = 1.0f);
    // Plays the default clip.
    bool Play() { return Play(_play); }
    // Leaves the pose as it is.
    void Stop();

    bool IsPlaying() const { return _playing; }
    bool IsPlaying(std::string_view name) const { return _playing && _clips[_current].name == name; }
    // Null when none plays.
    const Clip* PlayingClip() const { return _playing ? _clips[_current].clip.get() : nullptr; }

    // The clip that plays whenever the object is shown.
    void SetDefaultClip(std::string_view name) { _play = name; }
    // How long Play blends from the pose it finds.
    void SetFadeSeconds(float seconds) { _fade = seconds; }

    // Of the playing clip.
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }
    float Speed() const { return _speed; }
    float Elapsed() const { return static_cast<float>(_time); }
    // Jumps there, passing over the events on the way.
    void Seek(float seconds);
    // Poses the objects at every step through the clip that plays, or else the default one, calling `atEachStep` at
    // each (once, as they are, when there is neither), then puts back the pose and the time of a clip that played, or
    // leaves the player stopped, to start afresh when shown. No event is called on the way.
    void PoseThrough(float stepSeconds, const std::function<void()>& atEachStep);

private:
    friend class ClipPlayers;

    struct Entry {
        std::string name;
        std::shared_ptr<const Clip> clip;
    };

    std::optional<size_t> IndexOf(std::string_view name) const;
    void Advance();
    bool DeliverEventsUpTo(double time);
    void ApplyPose();

    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnEnabled() override;
    void OnDisabled() override;

    PROPERTY(std::string, _play);
    PROPERTY(float, _fade, 0.0f);
    PROPERTY(bool, _realTime, false);

    std::vector<Entry> _clips;
    Pose _pose;
    size_t _current = 0;
    bool _playing = false;
    bool _listed = false;
    double _time = 0.0;
    float _speed = 1.0f;
    size_t _nextEvent = 0;
    float _fadeSeconds = 0.0f;
    float _fadeLeft = 0.0f;
    // Goes up whenever the course of play is changed, which is how an event's handler is noticed doing so.
    unsigned _run = 0;
};

}  // namespace ff
