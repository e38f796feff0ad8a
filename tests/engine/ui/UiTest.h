// A fixture that builds UI trees from XML, with no theme, and works the pointer in the frame's coordinates.
#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Members.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiRoot.h"
#include "tests/support/engine/MemorySource.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {

using Heard = std::vector<std::string>;

// Writes down each callback with the object that sent it, and then does whatever the test has put in `then`.
class Listener : public Component {
public:
    CALLBACK(A, Object& sender);
    CALLBACK(B, Object& sender);
    CALLBACK(Changed, Object& sender);

    Heard heard;
    std::function<void(Object&)> then;

private:
    void Hear(std::string_view what, Object& sender);
};

class UiTest : public WorldTest {
protected:
    UiTest();

    // Adds the elements to the root, which has the listener.
    void Build(std::string_view xml);
    Object& Find(std::string_view path) { return *Handle(root.FindPath(path)); }
    template <class T>
    T& Get(std::string_view path) {
        return *Handle(Find(path).Get<T>());
    }

    // Each takes one frame.
    void Send(InputEvent event);
    void Press(Vec2 point) { Point(PointerEvent::Phase::kDown, point); }
    void MoveBy(Vec2 distance) { Point(PointerEvent::Phase::kMove, _pointer + distance); }
    void Release() { Point(PointerEvent::Phase::kUp, _pointer); }

    void TapAt(Vec2 point);
    void Tap(std::string_view path);

    Heard TakeHeard() { return std::exchange(listener.heard, {}); }

    std::shared_ptr<MemorySource> package = std::make_shared<MemorySource>();
    Object& root = Object::Create("Root").Add<UiRoot>().Owner();
    Listener& listener = root.Add<Listener>();

private:
    void Point(PointerEvent::Phase phase, Vec2 point);

    Vec2 _pointer{0.0f, 0.0f};
    int _layoutCount = 0;
};

}  // namespace ff
