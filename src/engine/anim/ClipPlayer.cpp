/*
 * Drives clip playback frame by frame. One shared service advances the running players, and each
 * player moves its clock forward, stopping at each event's moment to pose the objects and call the
 * handlers before it settles on the frame's final time. Handlers may play, stop or seek in the
 * middle of this. So the methods that change the course raise `_run`, and the code that called the
 * handlers compares it and leaves the new state alone.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace ff {

REGISTER_COMPONENT(ClipPlayer);

// Advances the shown players once a frame, between the updates and the late updates.
class ClipPlayers : public Tracked {
public:
    ClipPlayers() { World::Current().On(Phase::kAnimate).Connect(*this, &ClipPlayers::Advance); }

    void Add(ClipPlayer& player) {
        // `_listed` stands for being in `_players`. A player hidden and shown again before the
        // next clean-up is therefore not added twice, which would advance it twice a frame.
        if (!std::exchange(player._listed, true)) {
            _players.emplace_back(&player);
        }
    }

private:
    void Advance() {
        // Players that an event shows or makes wait for the next frame.
        for (size_t i = 0, count = _players.size(); i < count; ++i) {
            if (ClipPlayer* player = _players[i]; player && player->IsRunning()) {
                player->Advance();
            }
        }
        // Clearing out waits until the loop is over, because erasing inside it would shift the
        // indices. A dropped player has `_listed` false again, so the next OnEnabled can add it.
        std::erase_if(_players, [](const Handle<ClipPlayer>& player) {
            if (player) {
                player->_listed = player->IsRunning();
            }
            return !player || !player->_listed;
        });
    }

    std::vector<Handle<ClipPlayer>> _players;
};

void ClipPlayer::AddClip(std::shared_ptr<const Clip> clip, std::string_view name) {
    if (!clip) {
        return;
    }
    Entry entry{std::string(name.empty() ? clip->name : name), clip};
    // `_time` and `_nextEvent` belong to the old clip, so play ends before the entry is exchanged
    // under `_current`.
    if (IsPlaying(entry.name)) {
        Stop();
    }
    if (const auto index = IndexOf(entry.name)) {
        _clips[*index] = std::move(entry);
    } else {
        _clips.push_back(std::move(entry));
    }
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    const auto index = IndexOf(name);
    return index ? _clips[*index].clip.get() : nullptr;
}

std::optional<size_t> ClipPlayer::IndexOf(std::string_view name) const {
    const auto entry = std::ranges::find(_clips, name, &Entry::name);
    return entry == _clips.end() ? std::nullopt : std::optional<size_t>(entry - _clips.begin());
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeSeconds, float speed) {
    const auto index = IndexOf(name);
    if (!index) {
        return false;
    }
    // This comes before the early return, so asking for the clip that already plays still changes
    // its speed.
    SetSpeed(speed);
    if (_playing && _current == *index) {
        return true;
    }
    ++_run;
    _current = *index;
    _playing = true;
    _time = 0.0;
    _nextEvent = 0;
    // There is nothing to fade from until a clip has been seen.
    _fadeSeconds = _pose.IsEmpty() || !IsRunning() ? 0.0f : fadeSeconds;
    // The full fade is left at first, which gives a weight of 0, so the objects start where Begin
    // finds them. Without a fade the weight is 1 at once.
    _fadeLeft = _fadeSeconds;
    // Begin has to read the current values before ApplyPose overwrites them, or there would be
    // nothing to blend from. Events at time 0 are not called here but in the next Advance.
    _pose.Begin(_clips[_current].clip, Owner());
    ApplyPose();
    return true;
}

void ClipPlayer::Stop() {
    ++_run;
    _playing = false;
}

void ClipPlayer::Seek(float seconds) {
    if (!_playing) {
        return;
    }
    const Clip& clip = *_clips[_current].clip;
    ++_run;
    _time = std::clamp(seconds, 0.0f, clip.length);
    // The first event at or after the new time comes next, so one at exactly that time is still
    // called. With events at 0.2, 0.5 and 0.5, seeking to 0.5 gives index 1.
    _nextEvent = std::ranges::lower_bound(clip.events, _time, {}, &ClipEvent::time) - clip.events.begin();
    _fadeLeft = 0.0f;
    ApplyPose();
}

void ClipPlayer::PoseThrough(float stepSeconds, const std::function<void()>& atEachStep) {
    const bool wasPlaying = _playing;
    if (!wasPlaying && !Play()) {
        atEachStep();
        return;
    }
    const double time = _time;
    const size_t nextEvent = _nextEvent;
    const float fadeLeft = _fadeLeft;
    const unsigned run = _run;
    const float length = _clips[_current].clip->length;
    // Running one step past the length makes the last pose the clip's end, since Seek clamps. A
    // length of 1 and a step of 0.4 give 0, 0.4, 0.8 and 1.2, which becomes 1. The step must be
    // above zero for the loop to end.
    for (float seconds = 0.0f; seconds < length + stepSeconds; seconds += stepSeconds) {
        Seek(seconds);
        atEachStep();
    }
    if (!wasPlaying) {
        Stop();
        return;
    }
    // As though nothing had happened, also to an event's handler that this is called from.
    _time = time;
    _nextEvent = nextEvent;
    _fadeLeft = fadeLeft;
    // Each Seek has raised `_run`. With the old count back, DeliverEventsUpTo sees no change of
    // course and goes on with its events.
    _run = run;
    ApplyPose();
}

void ClipPlayer::Advance() {
    if (!_playing) {
        return;
    }
    const float seconds = _realTime ? Time::RealDelta() : Time::Delta();
    // `_pose` keeps the clip alive, whatever a handler does to the list.
    const Clip& clip = *_clips[_current].clip;
    // The fade runs on frame time, untouched by the clip's speed.
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);

    double goal = _time + double{seconds} * _speed;
    // Each pass plays out one round. With a length of 1, a time of 0.9 and a frame of 0.2, the
    // goal is 1.1: events up to 1 are called, then those from the start up to 0.1.
    for (; clip.loops && goal >= clip.length; goal -= clip.length) {
        if (!DeliverEventsUpTo(clip.length)) {
            return;
        }
        _nextEvent = 0;
    }
    const bool ends = !clip.loops && goal + kTimeSlackSeconds >= clip.length;
    if (ends) {
        goal = clip.length;
        // No later frame would finish the fade once the clip has ended, so the last pose is
        // written at full weight.
        _fadeLeft = 0.0f;
    }
    // After a change of course `_time` and `_playing` belong to what the handler started, and
    // writing them here would undo it.
    if (DeliverEventsUpTo(goal)) {
        _time = goal;
        _playing = !ends;
        ApplyPose();
    }
}

// False when a handler has changed the course of play.
bool ClipPlayer::DeliverEventsUpTo(double time) {
    const Clip& clip = *_clips[_current].clip;
    const unsigned run = _run;
    while (run == _run && _nextEvent < clip.events.size() && clip.events[_nextEvent].time <= time + kTimeSlackSeconds) {
        const float moment = clip.events[_nextEvent].time;
        const auto events = std::ranges::equal_range(clip.events, moment, {}, &ClipEvent::time);
        // This moves past the whole group before any handler runs, so that a handler's own Seek or
        // CrossFade has the last word on `_nextEvent`. Events that share a moment are all called,
        // even if the first of them stops the clip.
        _nextEvent = events.end() - clip.events.begin();

        // Handlers find the bones where the moment has them, and at the very end a clip that they can play again.
        _time = moment;
        _playing = clip.loops || moment < clip.length;
        ApplyPose();
        for (const ClipEvent& event : events) {
            Owner().Invoke(event.name, event.argument);
        }
    }
    return run == _run;
}

void ClipPlayer::ApplyPose() {
    // `_fadeLeft` above zero implies that `_fadeSeconds` is too, so the division is sound. With
    // 0.1 of 0.4 seconds left, the fraction is 0.75 and the weight 0.9375.
    _pose.Apply(Elapsed(), _fadeLeft > 0.0f ? Eased(Ease::kOut, 1.0f - _fadeLeft / _fadeSeconds) : 1.0f);
}

void ClipPlayer::Configure(const Attributes& attributes) {
    for (const std::string& reference : attributes.Get<std::vector<std::string>>("clips", {})) {
        const Asset file = attributes.File() ? attributes.File().Resolve(reference) : PackagedAsset(reference);
        if (file || attributes.Reject("clips")) {
            std::ranges::for_each(LoadClips(file), [this](const auto& clip) { AddClip(clip); });
        }
    }
}

void ClipPlayer::CopyFrom(const Component& original, const CopyMap& map) {
    const auto& player = static_cast<const ClipPlayer&>(original);
    // The time and the playing state are not taken over. The pose is, because it holds the values
    // from before any clip moved them, which can't be read from objects that are already posed.
    _clips = player._clips;
    _pose.CopyFrom(player._pose, map);
}

void ClipPlayer::OnEnabled() {
    Service<ClipPlayers>().Add(*this);
    // A clip chosen while the object was hidden goes on instead of the default one. If no clip has
    // the default name, CrossFade changes nothing.
    if (!_playing) {
        CrossFade(_play, 0.0f);
    }
}

void ClipPlayer::OnDisabled() {
    Stop();
}

}  // namespace ff
