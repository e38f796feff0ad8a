/*
 * Places a tiny, fully transparent sprite halfway between the camera's near and far planes, on the
 * lowest layer that the camera draws.
 */
#include "startup/shell/CrashFix.h"

#include <bit>

#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"

namespace ff {

REGISTER_COMPONENT(CrashFix);

int CrashFix::GetFirstLayerNumberFromMask(uint32_t mask) {
    // The lowest set bit is the layer, so 0b1000 gives 3. For 0, countr_zero would return 32,
    // which is past the last layer.
    return mask == 0 ? 0 : std::countr_zero(mask);
}

void CrashFix::OnCreated() {
    const Handle<Camera> camera = Owner().Get<Camera>();
    Object& quad = Object::Create("CrashFix", &Owner());
    quad.SetLayer(GetFirstLayerNumberFromMask(camera->layers));
    quad.SetLocalScale(Vec3(0.001f));
    quad.SetPosition(Owner().Position() + Owner().Forward() * (camera->lens.nearPlane + camera->lens.farPlane) / 2.0f);
    quad.Add<Sprite>({{"sprite", "white"}, {"size", "1"}, {"color", "#00000000"}});
}

}  // namespace ff
