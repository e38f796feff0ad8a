/*
 * Turns XML text into a layout below the root and pointer positions into input events, running a
 * frame after each so that the tree has settled before a test looks at it. Callbacks from the
 * layout land in the listener.
 */
#include "tests/engine/ui/UiTest.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"

namespace ff {

void Listener::A(Object& sender) {
    Hear("A", sender);
}

void Listener::B(Object& sender) {
    Hear("B", sender);
}

void Listener::Changed(Object& sender) {
    const auto* toggle = sender.Get<Toggle>();
    Hear(!toggle ? "changed" : toggle->Value() ? "on" : "off", sender);
}

void Listener::Hear(std::string_view what, Object& sender) {
    // Written down before `then` runs, so callbacks that `then` sets off come later in the list.
    heard.push_back(fmt::format("{} {}", sender.Name(), what));
    if (then) {
        then(sender);
    }
}

UiTest::UiTest() {
    SetPackage(package);
}

void UiTest::Build(std::string_view xml) {
    const std::string path = fmt::format("layout{}.xml", ++_layoutCount);
    package->files[path] = fmt::format("<Object>{}</Object>", xml);
    Instantiate(Asset{package, path}, &root);
    Step();
}

void UiTest::Send(InputEvent event) {
    Service<Input>().Push(std::move(event));
    Step();
}

void UiTest::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void UiTest::Tap(std::string_view path) {
    // Point adds half the screen again, so it is taken off here.
    TapAt(ScreenPosition(Find(path)) - kScreenSize / 2.0f);
}

void UiTest::Point(PointerEvent::Phase phase, Vec2 point) {
    _pointer = point;
    Send(PointerEvent{phase, point + kScreenSize / 2.0f});
}

}  // namespace ff
