// A clip in the making: the motions of a style are played into it one after another, with events in between.
#pragma once

#include "tools/content/models/Skeleton.h"

namespace ff::builder {

struct Pose {
    // Degrees, each about its parent; but the hands' are about the body, so that a weapon is aimed whatever the arm
    // does.
    std::array<Vec3, kBoneCount> turns;
    Vec3 move;
    // Above 1 the figure is taller and thinner.
    float stretch = 1.0f;
    float size = 1.0f;
    float eyesOpen = 1.0f;
};

// A way of standing and moving. What a <Style> lacks comes from its base.
class Style {
public:
    Style(const Recipes& recipes, const Element& figure);

    const Pose& Stance() const { return _stance; }
    Element Motion(const std::string& name) const;

private:
    // From the figure's own style to its furthest base.
    std::vector<Element> _lineage;
    Pose _stance;
};

class Take {
public:
    using Argument = decltype(GlbEvent::argument);

    // Starts in the style's stance.
    explicit Take(const Style& style);

    // A key marked as a hit raises `hitEvent`, if there is one. A looping motion must be the take's only one.
    Take& Play(const std::string& motion, const std::string& hitEvent = {});
    // Begins where that motion does, as the clip that follows it must.
    Take& StartLike(const std::string& motion);
    Take& Hold(float seconds);
    Take& Settle(float seconds);
    Take& Raise(std::string event, Argument argument = {});

    // `size` scales the distances moved, and a larger figure takes its time.
    GlbClip Clip(std::string name, const Skeleton& skeleton, float size) const;

private:
    void MoveTo(Pose pose, float seconds, const std::string& ease);

    const Style& _style;
    bool _loops = false;
    std::vector<float> _times{0.0f};
    std::vector<Pose> _poses;
    std::vector<GlbEvent> _events;
};

}  // namespace ff::builder
