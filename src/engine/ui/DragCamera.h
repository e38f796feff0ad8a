// The draggable camera of the ScrollArea above it. Its object's local position is the scroll position: code may read
// and set it at any time without breaking a drag or a glide. It overscrolls, and springs back when let go.
//
// Attributes: start (0 0), the position at which the content is seen as it was laid out.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

class ScrollArea;

class DragCamera : public Component {
public:
    const Vec3& LocalPosition() const { return Owner().LocalPosition(); }
    void SetLocalPosition(Vec3 position) { Owner().SetLocalPosition(position); }

    // The distance from the start along the list.
    float Scrolled() const;
    void ScrollTo(float distance);
    // Ends a glide or a spring.
    void Stop();
    bool IsGliding() const;

    // What the pointer does to it. `delta` is in screen points.
    void BeginDrag();
    void Drag(Vec2 delta);
    void EndDrag();
    void Wheel(float notches);

private:
    void Link() override;
    void OnDisabled() override;
    void Update() override;

    ScrollArea& Area() const;
    float Overscroll() const;
    void Push(float distance);
    void Glide(float seconds);
    void SpringBack(float seconds);

    PROPERTY(Vec2, _start, 0.0f, 0.0f);
    bool _dragging = false;
    float _draggedThisFrame = 0.0f;
    float _speed = 0.0f;
    float _wheelDistance = 0.0f;
    float _springDelaySeconds = 0.25f;
};

// Passes drags on its object's hit area to a camera. A row inside a scroll area scrolls it without one.
class DragForwarder : public Component {
public:
    DragCamera* GetCamera() const { return _camera; }
    void SetCamera(DragCamera* camera) { _camera = camera; }

private:
    void CopyFrom(const Component& original, const CopyMap& map) override;

    Handle<DragCamera> _camera;
};

}  // namespace ff
