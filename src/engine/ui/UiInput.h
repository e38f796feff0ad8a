// Hands the window's pointer and typing to the widgets. Use it as Service<UiInput>(); the first UI root starts it.
#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"

namespace ff {

class DragCamera;
class HitArea;
class TextInput;

class UiInput : public Tracked {
public:
    UiInput();

    // In screen points.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Wheel(Vec2 point, float notches);

    // How far the pressed pointer has moved in this frame, in screen points.
    Vec2 FrameDelta() const;

    // The text input that is being typed into, or null.
    TextInput* Focus() const { return _focus; }
    void SetFocus(TextInput* input);

    // A button or toggle that is not silent has been clicked: the moment for the click sound.
    Signal<> clicked;

private:
    struct Gesture {
        Handle<HitArea> area;
        std::vector<Handle<Component>> listeners;
        Handle<DragCamera> camera;
        Vec2 start{0.0f, 0.0f};
        Vec2 last{0.0f, 0.0f};
        bool active = false;
        bool dragging = false;
        bool mayClick = true;
    };

    void ReadEvents();
    void BeginDrag(Vec2 point);
    void EndGesture(Vec2 point);

    Gesture _gesture;
    Handle<TextInput> _focus;
    Vec2 _frameDelta{0.0f, 0.0f};
    int64_t _deltaFrame = 0;
};

}  // namespace ff
