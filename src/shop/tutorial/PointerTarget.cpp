/*
 * Finds the object that a tutorial step names and judges where the pointer may stand. The director
 * repeats Find until a target turns up, and uses InListView and ShowListRow to bring a list's row
 * into view. It then tries positions for the arrow with OnScreen and CoversAnother. Nothing is
 * kept between calls, so an answer holds only for the scene as it stands at that moment.
 */
#include "shop/tutorial/PointerTarget.h"

#include <algorithm>
#include <optional>

#include "core/util/SystemUtil.h"
#include "engine/render/Shown.h"
#include "engine/scene/Object.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTree.h"
#include "screens/lists/RecycledHeroList.h"

namespace ff::PointerTarget {
namespace {

Object* ShownInsideElseAnywhere(Object* inside, std::string_view name) {
    Object* found = SystemUtil::FindChildOnActive(inside, name);
    return found ? found : Object::FindActive(name);
}

// The walk starts at the object itself, so an object counts as within itself.
bool Within(const Object* object, const Object& outer) {
    for (; object; object = object->Parent()) {
        if (object == &outer) {
            return true;
        }
    }
    return false;
}

// Where a control, or the printed part of a text, lies on the screen: what a player would miss under the pointer.
std::optional<Box2> Readable(const Object& object) {
    // A hit area takes precedence over a label on the same object; an object with neither, or with
    // an empty text, has no rectangle and cannot be covered.
    if (const HitArea* area = object.Get<HitArea>()) {
        return area->ScreenRect();
    }
    const Label* label = object.Get<Label>();
    if (!label || label->Text().empty()) {
        return std::nullopt;
    }
    const UiContext context = ContextOf(object).value_or(UiContext());
    return Transformed(context.worldToScreen * object.WorldMatrix(), label->PrintedRect());
}

// A target's path names the row first, then what to press in it.
std::string_view RowName(std::string_view targetUI) {
    // "Row/Button" gives "Row". Without a slash find returns npos, and substr then keeps the whole
    // text.
    return targetUI.substr(0, targetUI.find('/'));
}

}  // namespace

Object* Find(std::string_view targetUI, Object* page, Object* topBar) {
    Object* found = nullptr;
    if (const size_t slash = targetUI.find('/'); slash != std::string_view::npos) {
        std::string_view second = targetUI.substr(slash + 1);
        // "A/B/C" looks for A and then for B; C is cut off here.
        second = second.substr(0, second.find('/'));
        if (Object* outer = ShownInsideElseAnywhere(page, targetUI.substr(0, slash))) {
            found = ShownInsideElseAnywhere(outer, second);
        }
    } else {
        found = ShownInsideElseAnywhere(page, targetUI);
    }
    return found ? found : SystemUtil::FindChildOnActive(topBar, targetUI);
}

bool InListView(const Object& target) {
    const ScrollArea* area = target.GetInParents<ScrollArea>();
    const HitArea* box = target.GetInChildren<HitArea>();
    if (!area || !box) {
        return true;
    }
    const Box2 view = area->ScreenRect();
    const Box2 rect = box->ScreenRect();
    return Contains(view, rect.min) && Contains(view, rect.max);
}

DragCamera* ShowListRow(std::string_view targetUI) {
    for (RecycledHeroList* list : Shown<RecycledHeroList>::All()) {
        // The first list that answers true ends the search, so later lists are not asked to move.
        if (list->ShowNamed(RowName(targetUI))) {
            return list->GetCamera();
        }
    }
    return nullptr;
}

bool ListLacksRow(std::string_view targetUI) {
    const auto& lists = Shown<RecycledHeroList>::All();
    return std::ranges::any_of(lists,
                               [&](const RecycledHeroList* list) { return list->LacksNamed(RowName(targetUI)); });
}

void CentreTopLeftSprite(Object& target) {
    const Sprite* sprite = target.Get<Sprite>();
    // The pivot stays as it is, so a second call would shift the target again: call this once for
    // each target.
    if (!sprite || sprite->Pivot() != Vec2(0.0f, 1.0f)) {
        return;
    }
    const int halfWidth = static_cast<int>(sprite->Width()) / 2;
    // Whole-number division drops the half: a sprite of 101 by 40 moves 50 to the right and 20
    // down.
    const int halfHeight = static_cast<int>(sprite->Height()) / 2;
    target.SetLocalPosition(target.LocalPosition() +
                            Vec3(static_cast<float>(halfWidth), static_cast<float>(-halfHeight), 0.0f));
}

bool CoversAnother(const Box2& screenRect, std::initializer_list<Object*> roots, const Object& target) {
    const HitArea* own = target.GetInChildren<HitArea>();
    // A target without a hit area is judged by the centre of the tested rectangle instead.
    const Vec2 centre = Center(own ? own->ScreenRect() : screenRect);
    bool covers = false;
    const auto check = [&](Object& object) {
        // Once something is covered the rest of the walk must be skipped, or a later object would
        // set the result back to false.
        if (covers || Within(&object, target)) {
            return;
        }
        if (const std::optional<Box2> rect = Readable(object)) {
            // Take an arrow over (0,0)-(10,10) and a target centred at (5,-20). A button at
            // (8,0)-(30,10) overlaps the arrow without holding that centre, so it is covered; a
            // card at (-50,-50)-(50,50) holds it and does not count.
            covers = !IsEmpty(Intersection(screenRect, *rect)) && !Contains(*rect, centre);
        }
    };
    for (Object* root : roots) {
        if (root) {
            root->ForEach(check, Hidden::kSkipped);
        }
    }
    return covers;
}

bool OnScreen(const Box2& screenRect) {
    // The edges belong to the screen: a rectangle that just touches them still passes.
    return screenRect.min.x >= 0.0f && screenRect.min.y >= 0.0f && screenRect.max.x <= kScreenSize.x &&
           screenRect.max.y <= kScreenSize.y;
}

}  // namespace ff::PointerTarget
