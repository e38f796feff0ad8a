/*
 * Turns drags and wheel notches into movement along the list of the ScrollArea above. A drag moves
 * the position at once, while the wheel only stores a distance to cover. Update then measures the
 * drag's speed or, once let go, plays one motion at a time: the wheel's distance first, then the
 * glide, then the spring back from beyond an edge. The position is read afresh from the object at
 * each step, so code may change it in between.
 */
#include "engine/ui/DragCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollArea.h"

namespace ff {
namespace {

// Rates are those of exponential decay, for each second.
constexpr float kGlideRate = 2.8f;
constexpr float kGlideRateBeyondEdge = 14.0f;
constexpr float kSpringRate = 12.0f;
constexpr float kWheelRate = 16.0f;
constexpr float kSpeedSmoothingRate = 30.0f;

// Speeds are in units per second. Within the range a glide ends below the first; beyond an edge it
// ends below the second, so that the spring can take over sooner.
constexpr float kRestingSpeed = 20.0f;
constexpr float kGlidingSpeed = 250.0f;
constexpr float kTopSpeed = 5000.0f;
constexpr float kWheelUnitsPerNotch = 130.0f;
// Beyond an edge the list follows at this share. It never stiffens: windowed lists advance only out there.
constexpr float kOverscrollShare = 0.6f;
// Reached with the finger about 533 units past the edge (320 / 0.6).
constexpr float kLargestOverscrollUnits = 320.0f;
// A position that code has set may be waiting for its rows.
constexpr float kSpringDelayAtRestSeconds = 0.25f;

// The share that is left after the time given. Two short frames multiply to the same share as one
// long one, so motion does not depend on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

REGISTER_COMPONENT(DragCamera);
REGISTER_COMPONENT(DragForwarder);

float DragCamera::Scrolled() const {
    return glm::dot(Vec2(LocalPosition()) - _start, Area().Direction());
}

// Moves only along the list's direction, which must have length one for this to land on
// `distance`; the other axis and z stay.
void DragCamera::ScrollTo(float distance) {
    SetLocalPosition(LocalPosition() + Vec3(Area().Direction() * (distance - Scrolled()), 0.0f));
}

void DragCamera::Stop() {
    _speed = 0.0f;
    _wheelDistance = 0.0f;
    _springDelaySeconds = kSpringDelayAtRestSeconds;
}

bool DragCamera::IsGliding() const {
    return !_dragging && std::abs(_speed) > kGlidingSpeed;
}

void DragCamera::BeginDrag() {
    Stop();
    _dragging = true;
    _draggedThisFrame = 0.0f;
}

void DragCamera::Drag(Vec2 delta) {
    // With 2 screen points to a unit, 10 points of drag are 5 units. An area of no size gives
    // infinity or NaN here, which the check below drops.
    const Vec2 pointsPerUnit = Area().ScreenRect().Size() / Area().Size();
    const float distance = -glm::dot(delta / pointsPerUnit, Area().Direction());
    if (_dragging && std::isfinite(distance)) {
        _draggedThisFrame += distance;
        Push(distance);
    }
}

void DragCamera::EndDrag() {
    _dragging = false;
    // The speed is kept, so the next Update glides on from it; any overscroll left after that
    // springs back without delay.
    _springDelaySeconds = 0.0f;
}

void DragCamera::Wheel(float notches) {
    _speed = 0.0f;
    _wheelDistance -= notches * kWheelUnitsPerNotch;
    _springDelaySeconds = 0.0f;
}

void DragCamera::Link() {
    SetLocalPosition(Vec3(_start, 0.0f));
    if (!Owner().GetInParents<ScrollArea>() || Owner().Get<ScrollArea>()) {
        Log::Fault("{}: a drag camera must be a child of a ScrollArea", Owner().Path());
        SetEnabled(false);
    }
}

void DragCamera::OnDisabled() {
    Stop();
    _dragging = false;
}

void DragCamera::Update() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0.0f) {
        return;
    }
    if (_dragging) {
        // Taking the sum empties it, so a finger that rests feeds in zeros: after 0.1 seconds
        // about 5% of its speed is left to glide with.
        const float speed = std::clamp(std::exchange(_draggedThisFrame, 0.0f) / seconds, -kTopSpeed, kTopSpeed);
        _speed = glm::mix(speed, _speed, Decay(kSpeedSmoothingRate, seconds));
    } else if (_wheelDistance != 0.0f) {
        // The last unit is covered at once, since decay alone would never reach zero and the
        // spring would never get its turn.
        const float left = std::abs(_wheelDistance) < 1.0f ? 0.0f : _wheelDistance * Decay(kWheelRate, seconds);
        Push(std::exchange(_wheelDistance, left) - left);
    } else if (_speed != 0.0f) {
        Glide(seconds);
    } else {
        SpringBack(seconds);
    }
}

ScrollArea& DragCamera::Area() const {
    return *Handle(Owner().GetInParents<ScrollArea>());
}

// Negative before the start.
float DragCamera::Overscroll() const {
    const float scrolled = Scrolled();
    return scrolled <= 0.0f ? scrolled : std::max(0.0f, scrolled - Area().Range());
}

// Moves as a finger would: freely within the range, and by a share of the way outside it.
void DragCamera::Push(float distance) {
    // Undoes the share to find where the finger would be, moves that, and applies the share again.
    // With a range of 1000, from 1060 a push of 50 puts the finger at 1150 and the list at 1090. A
    // position already beyond the limit raises it, so that a push does not make it jump.
    const float range = Area().Range();
    const float from = Scrolled();
    const float fromInside = std::clamp(from, 0.0f, range);
    const float finger = fromInside + (from - fromInside) / kOverscrollShare + distance;
    const float inside = std::clamp(finger, 0.0f, range);
    const float limit = std::max(kLargestOverscrollUnits, std::abs(from - fromInside));
    ScrollTo(inside + std::clamp((finger - inside) * kOverscrollShare, -limit, limit));
}

void DragCamera::Glide(float seconds) {
    const float overscroll = Overscroll();
    const float rate = overscroll == 0.0f ? kGlideRate : kGlideRateBeyondEdge;
    const float decay = Decay(rate, seconds);
    // The exact distance covered while the speed decays, not speed times time. From 2800 units per
    // second a glide covers just under 1000 units (2800 / 2.8).
    Push(_speed * (1.0f - decay) / rate);
    _speed *= decay;
    if (std::abs(_speed) < (overscroll == 0.0f ? kRestingSpeed : kGlidingSpeed)) {
        _speed = 0.0f;
    }
}

void DragCamera::SpringBack(float seconds) {
    const float overscroll = Overscroll();
    if (std::abs(overscroll) < 0.01f) {
        // Rearmed while within the range, so a position that code sets beyond an edge gets the
        // full delay.
        _springDelaySeconds = kSpringDelayAtRestSeconds;
        return;
    }
    _springDelaySeconds -= seconds;
    if (_springDelaySeconds <= 0.0f) {
        const float left = std::abs(overscroll) < 0.5f ? 0.0f : overscroll * Decay(kSpringRate, seconds);
        ScrollTo(Scrolled() - overscroll + left);
    }
}

void DragForwarder::CopyFrom(const Component& original, const CopyMap& map) {
    _camera = map(static_cast<const DragForwarder&>(original)._camera);
}

}  // namespace ff
