// Hands the window's pointer and typing to the widgets. Use it as Service<UiInput>(); the first UI root starts it.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"

namespace ff {

class DragCamera;
class HitArea;
class TextInput;

class UiInput : public Tracked {
public:
    UiInput();

    // How far the pressed pointer has moved in this frame, in screen points.
    Vec2 FrameDelta() const { return _frameDelta; }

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
        bool dragging = false;
    };

    void ReadEvents();
    void Take(const PointerEvent& event);
    void Take(const WheelEvent& event);
    void Take(const KeyEvent& event);
    void Take(const TextEvent& event);
    void Take(const CompositionEvent& event);

    void TapEnterButton();
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(bool mayClick);

    std::optional<Gesture> _gesture;
    Handle<TextInput> _focus;
    Vec2 _frameDelta{0.0f, 0.0f};
};

}  // namespace ff
