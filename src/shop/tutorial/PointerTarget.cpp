#include "shop/tutorial/PointerTarget.h"

#include "core/util/SystemUtil.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace ff::PointerTarget {
namespace {

Object* ShownInsideElseAnywhere(Object* inside, std::string_view name) {
    Object* found = SystemUtil::FindChildOnActive(inside, name);
    return found ? found : Object::FindActive(name);
}

}  // namespace

Object* Find(std::string_view targetUI, Object* page, Object* topBar) {
    Object* found = nullptr;
    if (const size_t slash = targetUI.find('/'); slash != std::string_view::npos) {
        std::string_view second = targetUI.substr(slash + 1);
        second = second.substr(0, second.find('/'));
        if (Object* outer = ShownInsideElseAnywhere(page, targetUI.substr(0, slash))) {
            found = ShownInsideElseAnywhere(outer, second);
        }
    } else {
        found = ShownInsideElseAnywhere(page, targetUI);
    }
    return found ? found : SystemUtil::FindChildOnActive(topBar, targetUI);
}

void CentreTopLeftSprite(Object& target) {
    const Sprite* sprite = target.Get<Sprite>();
    if (!sprite || sprite->Pivot() != Vec2(0.0f, 1.0f)) {
        return;
    }
    const int halfWidth = static_cast<int>(sprite->Width()) / 2;
    const int halfHeight = static_cast<int>(sprite->Height()) / 2;
    target.SetLocalPosition(target.LocalPosition() +
                            Vec3(static_cast<float>(halfWidth), static_cast<float>(-halfHeight), 0.0f));
}

}  // namespace ff::PointerTarget
