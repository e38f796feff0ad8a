/*
 * Describes a view of the world and finds the camera for a purpose. Enabled cameras enter a shared
 * list, which All puts in depth order for Main and ForLayer to search; other methods convert
 * between screen, viewport and world.
 */
#include "engine/render/Camera.h"

#include "engine/render/Shown.h"

namespace ff {

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(All(), &Camera::main);
    return found == All().end() ? nullptr : *found;
}

Camera* Camera::ForLayer(int layer) {
    // The lowest depth wins, except that a camera with a painter beats one without. With depths 0,
    // 1 and 2, where only the last two have painters, the result is the one at 1.
    Camera* best = nullptr;
    for (Camera* camera : All()) {
        if ((camera->layers & MaskOf(layer)) && (!best || (camera->_painter && !best->_painter))) {
            best = camera;
        }
    }
    return best;
}

const std::vector<Camera*>& Camera::All() {
    std::vector<Camera*>& cameras = Shown<Camera>::All();
    // The order is checked on each call, as a depth may have changed since. Equal depths keep
    // their order.
    if (!std::ranges::is_sorted(cameras, {}, &Camera::depth)) {
        std::ranges::stable_sort(cameras, {}, &Camera::depth);
    }
    return cameras;
}

View Camera::GetView() const {
    // At least 1 point each way, so a flat viewport cannot cause a division by zero.
    const Vec2 size = glm::max(viewport.Size() * kScreenSize, Vec2(1.0f));
    return {Owner().Position(), Owner().Rotation(), lens, size.x / size.y};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    // With a viewport from (0.5, 0) to (1, 1), the point (0.5, 0.5) becomes (0.75, 0.5) of the
    // screen, which is (960, 360) on 1280 x 720.
    return {(viewport.min + Vec2(point) * viewport.Size()) * kScreenSize, point.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    return {(Vec2(point) / kScreenSize - viewport.min) / viewport.Size(), point.z};
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    const Vec3 origin = ScreenToWorld({screenPoint, lens.nearPlane});
    return {origin, glm::normalize(ScreenToWorld({screenPoint, lens.farPlane}) - origin)};
}

void Camera::Configure(const Attributes& attributes) {
    if (std::vector<std::string> names; attributes.Read("layers", names)) {
        layers = 0;
        for (const std::string& name : names) {
            layers |= MaskOf(LayerNamed(name));
        }
    }
    if (Vec4 box; attributes.Read("viewport", box)) {
        // The box is a corner and a size: 0.5, 0, 0.5, 1 gives min (0.5, 0) and max (1, 1).
        viewport = {{box.x, box.y}, {box.x + box.z, box.y + box.w}};
    }
    attributes.Read("fov", lens.fieldOfView);
    attributes.Read("orthographic", lens.halfHeight);
    attributes.Read("near", lens.nearPlane);
    attributes.Read("far", lens.farPlane);
    attributes.Read("clear", clear,
                    {{"sky", Clear::kSky}, {"color", Clear::kColor}, {"depth", Clear::kDepth}, {"none", Clear::kNone}});
}

void Camera::CopyFrom(const Component& original, const CopyMap&) {
    // The cast is unchecked, so the original must be a Camera.
    const auto& camera = static_cast<const Camera&>(original);
    layers = camera.layers;
    viewport = camera.viewport;
    lens = camera.lens;
    clear = camera.clear;
}

void Camera::OnEnabled() {
    Shown<Camera>::Enter(*this);
}

void Camera::OnDisabled() {
    Shown<Camera>::Leave(*this);
}

}  // namespace ff
