#include "engine/ui/TextFit.h"

#include <fmt/format.h>

#include <optional>

#include "engine/render/Camera.h"
#include "engine/text/ColorTags.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace ff {
namespace {

// What a frame paints, across every tree, from the back to the front.
struct Painted {
    Widget* widget;
    Label* label;  // Null for every other widget.
    Box2 rect;     // The widget's rectangle, or a label's printed text, in screen points.
    Box2 seen;     // The same within the clip.
    bool clipped;  // By a scroll area or a panel, not just the screen's edge.
};

// Rounding in the layout leaves a fraction of a unit; less than this is no overlap and no overflow.
constexpr float kSlackUnits = 1.0f;
// A tint fainter than this is a fade on its way, not something a player reads or sees as cover.
constexpr float kFaintAlpha = 0.1f;
// Enough to hide what lies beneath.
constexpr float kCoverAlpha = 0.9f;

Box2 ToScreen(const UiItem& item, const Box2& local) {
    return Transformed(item.context.worldToScreen * item.component->Owner().WorldMatrix(), local);
}

bool Overlap(const Box2& a, const Box2& b) {
    const Box2 common = Intersection(a, b);
    return common.max.x - common.min.x > kSlackUnits && common.max.y - common.min.y > kSlackUnits;
}

bool Inside(const Box2& inner, const Box2& outer) {
    return inner.min.x >= outer.min.x - kSlackUnits && inner.min.y >= outer.min.y - kSlackUnits &&
           inner.max.x <= outer.max.x + kSlackUnits && inner.max.y <= outer.max.y + kSlackUnits;
}

// A sprite with no name draws nothing, and text is no cover.
bool DrawsSurface(const Widget& widget) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) {
        return !sprite->SpriteName().empty();
    }
    return dynamic_cast<const Picture*>(&widget) != nullptr;
}

std::optional<Painted> Look(const UiItem& item) {
    // A model stands among the widgets with none of its own.
    if (!item.widget) {
        return std::nullopt;
    }
    Widget& widget = *item.widget;
    const float alpha = item.context.tint.a * widget.GetColor().a;
    if (alpha < kFaintAlpha) {
        return std::nullopt;
    }
    auto* label = dynamic_cast<Label*>(&widget);
    if (label && StripColorTags(label->Text()).empty()) {
        return std::nullopt;
    }
    const Box2 rect = ToScreen(item, label ? label->PrintedRect() : widget.LocalRect());
    const Box2 seen = Intersection(rect, item.context.clip);
    if (IsEmpty(seen)) {
        return std::nullopt;
    }
    const bool covers = alpha >= kCoverAlpha && DrawsSurface(widget);
    const Box2 screen{{0.0f, 0.0f}, kScreenSize};
    const bool clipped = !Inside(screen, item.context.clip);
    return Painted{label || covers ? &widget : nullptr, label, rect, seen, clipped};
}

std::vector<Painted> PaintedNow() {
    std::vector<Painted> painted;
    for (const Camera* camera : Camera::All()) {
        const auto* root = camera->Owner().Get<UiRoot>();
        for (const UiItem& item : root ? Flatten(*root, UiPurpose::kPainting) : std::vector<UiItem>()) {
            if (std::optional<Painted> look = Look(item); look && look->widget) {
                painted.push_back(*look);
            }
        }
    }
    return painted;
}

bool PastBox(const Label& label) {
    const Vec2 printed = label.PrintedSize();
    const Vec2 box = label.Size();
    const bool wide = printed.x > box.x + kSlackUnits;
    switch (label.GetOverflow()) {
        case Label::Overflow::kShrink:
            return wide || printed.y > box.y + kSlackUnits;
        case Label::Overflow::kHeight:
            return wide;
        case Label::Overflow::kGrow:
            break;
    }
    return false;
}

bool OffScreen(const Painted& label) {
    const Box2 screen{{0.0f, 0.0f}, kScreenSize};
    return !label.clipped && !Inside(label.rect, screen);
}

// Whether something opaque painted between the two hides all of where they meet.
bool CoveredBetween(const std::vector<Painted>& painted, size_t back, size_t front) {
    const Box2 common = Intersection(painted[back].seen, painted[front].seen);
    for (size_t i = back + 1; i < front; ++i) {
        if (!painted[i].label && Inside(common, painted[i].seen)) {
            return true;
        }
    }
    return false;
}

bool IsFace(const Painted& item) {
    return !item.label && item.widget->Owner().Get<Pressable>();
}

void FindOverlaps(const std::vector<Painted>& painted, size_t index, std::vector<Misfit>& misfits) {
    const Painted& label = painted[index];
    const Object& owner = label.label->Owner();
    for (size_t i = 0; i < painted.size(); ++i) {
        const Painted& other = painted[i];
        if (i <= index && other.label) {
            continue;
        }
        // A button painted later hides the words rather than lying under them. Words laid wholly on a plate that is
        // a button are its caption, wherever the layout put them.
        const bool foreignFace =
            i < index && IsFace(other) && !owner.IsWithin(other.widget->Owner()) && !Inside(label.seen, other.seen);
        if (!(other.label || foreignFace) || !Overlap(label.seen, other.seen)) {
            continue;
        }
        if (!CoveredBetween(painted, std::min(i, index), std::max(i, index))) {
            const auto kind = other.label ? Misfit::Kind::kOverLabel : Misfit::Kind::kOverButton;
            misfits.push_back({kind, label.label, &other.widget->Owner(), label.rect});
        }
    }
}

}  // namespace

std::vector<Misfit> FindMisfits() {
    const std::vector<Painted> painted = PaintedNow();
    std::vector<Misfit> misfits;
    for (size_t i = 0; i < painted.size(); ++i) {
        const Painted& item = painted[i];
        if (!item.label) {
            continue;
        }
        Label* label = item.label;
        if (PastBox(*label)) {
            misfits.push_back({Misfit::Kind::kPastBox, label, nullptr, item.rect});
        }
        if (OffScreen(item)) {
            misfits.push_back({Misfit::Kind::kOffScreen, label, nullptr, item.rect});
        }
        FindOverlaps(painted, i, misfits);
    }
    return misfits;
}

std::string Describe(const Misfit& misfit) {
    const Label* label = misfit.label.Get();
    const Object* other = misfit.other.Get();
    if (!label) {
        return "a label that has gone";
    }
    std::string what = fmt::format("{} '{}'", label->Owner().Path(), StripColorTags(label->Text()));
    const std::string otherPath = other ? other->Path() : std::string("something that has gone");
    switch (misfit.kind) {
        case Misfit::Kind::kPastBox:
            return fmt::format("{} runs past its box of {} x {}", what, label->Width(), label->Height());
        case Misfit::Kind::kOffScreen:
            return fmt::format("{} leaves the screen", what);
        case Misfit::Kind::kOverLabel:
            return fmt::format("{} overlaps {}", what, otherPath);
        case Misfit::Kind::kOverButton:
            return fmt::format("{} lies over the button {}", what, otherPath);
    }
    return what;
}

}  // namespace ff
