/*
 * Turns the names in a script into live objects, finds the screen points where a tap or a drag
 * would land on them, and writes the screen out as text. FindShown narrows the world step by step
 * from its root; TapPoint, IsReachable and DragPoint take its matches on to hit areas and ask
 * TopmostHit what really lies at a point. DescribeScreen walks the same tree by itself. Nothing is
 * kept between calls, so an object or a point found here holds only until the scene changes.
 */
#include "tools/drive/Sight.h"

#include <algorithm>

#include "engine/render/Drawable.h"
#include "engine/scene/World.h"
#include "engine/text/ColorTags.h"
#include "engine/text/Strings.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/MessageButton.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"
#include "tools/drive/Failure.h"

namespace ff::drive {
namespace {

// What the layouts call an element that was given no name.
constexpr std::string_view kNoNames[] = {"Object", "Row", "Column", "Grid", "Spacer", "Sprite"};

std::vector<std::string> CallbacksOf(const Object& object) {
    std::vector<std::string> names;
    if (const auto* button = object.Get<Button>()) {
        for (const ButtonAction& action : button->Actions()) {
            names.push_back(action.FunctionName());
        }
    }
    if (auto* toggle = object.Get<Toggle>()) {
        names.push_back(toggle->ChangeHandler().FunctionName());
    }
    if (const auto* messageButton = object.Get<MessageButton>()) {
        names.push_back(messageButton->Message().FunctionName());
    }
    // A handler without a name would otherwise be listed as a bare "@" and be matched by that
    // name.
    std::erase(names, "");
    return names;
}

bool Matches(const Object& object, std::string_view name) {
    if (name.starts_with('@')) {
        return std::ranges::count(CallbacksOf(object), name.substr(1)) > 0;
    }
    const std::string_view own = object.Name();
    // "Row" takes "Row" and "Row(Clone)" but not "Rows".
    return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
}

// Takes one step of a name: the objects at any depth below the outers that match it. An index
// counts through the matches of all outers together, not within each.
std::vector<Object*> FindBelow(const std::vector<Object*>& outers, std::string_view step) {
    std::optional<size_t> index;
    if (const size_t bracket = step.rfind('['); bracket != std::string_view::npos && step.ends_with(']')) {
        // In "Row[12]" the bracket is at 3 and the size is 7, so two characters are read, "12". If
        // they are no number, the brackets stay part of the name.
        index = ParseNumber<size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
        step = index ? step.substr(0, bracket) : step;
    }
    std::vector<Object*> found;
    for (Object* outer : outers) {
        const auto visit = [&](Object& object) {
            // An outer name's own callback counts, as in "Row[1]/@OnClick". A copy made for its looks is no control.
            const bool eligible = (&object != outer || step.starts_with('@')) && !object.IsLooksOnly();
            // One outer may lie inside another, so the same object can come by twice; keeping it
            // twice would shift the index.
            if (eligible && Matches(object, step) && std::ranges::count(found, &object) == 0) {
                found.push_back(&object);
            }
        };
        outer->ForEach(visit, Hidden::kSkipped);
    }
    if (index) {
        return *index < found.size() ? std::vector{found[*index]} : std::vector<Object*>();
    }
    return found;
}

Box2 VisiblePart(const UiBox& box) {
    return Intersection(box.ScreenRect(), ContextOf(box.Owner()).value_or(UiContext()).clip);
}

// Its own or the first below it; else, for a part of a control such as its label, the control's.
HitArea* AreaOf(Object& object) {
    for (HitArea* area : object.GetAllInChildren<HitArea>(Hidden::kSkipped)) {
        if (area->IsRunning()) {
            return area;
        }
    }
    HitArea* above = object.GetInParents<HitArea>();
    // The area above counts only when its owner listens to the pointer, so a label on a mere
    // backdrop does not resolve to the backdrop.
    return above && above->Owner().Get<PointerListener>() ? above : nullptr;
}

std::string WhyUnreachable(const HitArea* area) {
    if (!area) {
        return "has no hit area";
    }
    const Box2 rect = VisiblePart(*area);
    if (IsEmpty(rect)) {
        return "is off screen";
    }
    // Asking at the centre is enough once ReachablePoint has failed: the centre was among its
    // points, so whatever is hit there is in the way.
    const HitArea* cover = TopmostHit(Center(rect));
    return cover ? "is covered by " + cover->Owner().Path() : "takes no input";
}

std::optional<std::string> OwnText(const Object& object) {
    if (const auto* label = object.Get<Label>(); label && label->IsRunning()) {
        return StripColorTags(label->Text());
    }
    const auto* list = object.Get<TextList>();
    return list ? std::optional(StripColorTags(list->Text())) : std::nullopt;
}

// Each piece begins with a space, to be appended to a line as it is. An empty result tells
// Describe that there is no state to show.
std::string DescribeState(const Object& object) {
    std::string state;
    if (const std::optional<std::string> text = OwnText(object)) {
        state += fmt::format(" \"{}\"", ReplaceAll(*text, "\n", "\\n"));
    }
    if (const auto* label = object.Get<Label>(); label && label->PrintedFontSize() < label->Style().size) {
        state += fmt::format(" shrunk to {}", label->PrintedFontSize());
    }
    if (const auto* toggle = object.Get<Toggle>()) {
        state += toggle->Value() ? " on" : " off";
    }
    if (const auto* slider = object.Get<Slider>()) {
        state += fmt::format(" {:.2f}", slider->Value());
    }
    if (const auto* button = object.Get<Button>(); button && !button->IsEnabled()) {
        state += " disabled";
    }
    for (const std::string& callback : CallbacksOf(object)) {
        state += " @" + callback;
    }
    return state;
}

// Empty when nothing at or below the object is visible.
std::string Describe(const Object& object, size_t depth) {
    if (!object.IsActiveSelf()) {
        return {};
    }
    const UiBox* box = object.Get<Widget>();
    box = box && box->IsRunning() ? box : object.Get<HitArea>();
    const bool visible = box && box->IsRunning() && !IsEmpty(VisiblePart(*box));
    const std::string state = visible ? DescribeState(object) : "";
    // A name from kNoNames earns a line only with a state or a visible hit area. Without a line,
    // the children are indented as if they stood in the object's place.
    const bool hasLine =
        !state.empty() || (visible && object.Get<HitArea>()) || std::ranges::count(kNoNames, object.Name()) == 0;

    // Built before the object's own line, because one that is neither visible nor a model gets a
    // line only if something below it does.
    std::string below;
    for (const auto& child : object.Children()) {
        below += Describe(*child, hasLine ? depth + 1 : depth);
    }
    // The outermost Drawable gets a line even without a rectangle; the Drawables below it do not
    // on that ground.
    const bool isModel = object.Get<Drawable>() && !(object.Parent() && object.Parent()->GetInParents<Drawable>());
    if (!hasLine || !(visible || isModel || !below.empty())) {
        return below;
    }
    std::string line = std::string(2 * depth, ' ') + object.Name();
    if (visible) {
        // The whole rectangle and not the clipped part, so it can reach past the screen.
        const Box2 rect = box->ScreenRect();
        line += fmt::format(" ({:.0f} {:.0f} {:.0f}x{:.0f})", rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
    }
    if (const auto* sprite = object.Get<Sprite>(); visible && sprite && !sprite->SpriteName().empty()) {
        line += fmt::format(" <{}>", sprite->SpriteName());
    }
    return line + state + "\n" + below;
}

}  // namespace

std::vector<Object*> FindShown(std::string_view name) {
    std::vector<Object*> found{&World::Current().Root()};
    for (const std::string_view step : Split(name, '/')) {
        found = FindBelow(found, step);
    }
    return found;
}

bool IsShown(std::string_view name) {
    return !FindShown(name).empty();
}

std::optional<Vec2> ReachablePoint(const HitArea& area) {
    // Shares of the visible part, the middle first. If that runs from x 100 to 300, the tries are
    // 200, 160, 240, 108 and 292, first at half height and then at the other four heights: 25
    // points at most.
    constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.04f, 0.96f};
    const Box2 rect = VisiblePart(area);
    if (IsEmpty(rect)) {
        return std::nullopt;
    }
    for (const float y : kShares) {
        for (const float x : kShares) {
            Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            if (const HitArea* hit = TopmostHit(point); hit == &area || IsTutorialHoleOver(hit, area)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

Vec2 TapPoint(std::string_view name) {
    const std::vector<Object*> objects = FindShown(name);
    if (objects.empty()) {
        const bool exists = World::Current().Root().FindPath(name) != nullptr;
        throw Failure("{} {}", name, exists ? "is hidden" : "is not there");
    }
    // A covered first match does not end the search, but the failure at the end speaks of the
    // first match alone.
    for (Object* object : objects) {
        const HitArea* area = AreaOf(*object);
        if (const std::optional<Vec2> point = area ? ReachablePoint(*area) : std::nullopt) {
            return *point;
        }
    }
    throw Failure("{} {}", objects.front()->Path(), WhyUnreachable(AreaOf(*objects.front())));
}

bool IsReachable(std::string_view name) {
    return std::ranges::any_of(FindShown(name), [](Object* object) {
        const HitArea* area = AreaOf(*object);
        return area && ReachablePoint(*area);
    });
}

Vec2 DragPoint(std::string_view name) {
    for (Object* object : FindShown(name)) {
        const auto* list = object->Get<ScrollArea>();
        const Vec2 point = list ? Center(VisiblePart(*list)) : Vec2();
        // The topmost hit must lie within the scroll area's object, so a pop-up over its middle
        // rules it out. With no match left, TapPoint decides, and may throw.
        if (const HitArea* top = list ? TopmostHit(point) : nullptr; top && top->Owner().IsWithin(*object)) {
            return point;
        }
    }
    return TapPoint(name);
}

std::optional<std::string> TextOf(Object& object) {
    std::optional<std::string> text;
    // The first text found stays, even an empty one, since the optional then holds a value.
    object.ForEach([&](Object& part) { text = text ? text : OwnText(part); }, Hidden::kSkipped);
    return text;
}

std::string DescribeScreen() {
    std::string description;
    for (const auto& object : World::Current().Root().Children()) {
        description += Describe(*object, 0);
    }
    return description;
}

}  // namespace ff::drive
