/*
 * Sets up the camera of a UI tree and paints the tree through it. Link scales the root and
 * configures the camera, OnCreated hooks the painter to it, and each paint flattens the tree into
 * a list and draws that in order. Context gives the starting transform from which the positions of
 * everything below are worked out.
 */
#include "engine/ui/UiRoot.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderPass.h"
#include "engine/scene/Services.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Widget.h"
#include "engine/ui/paint/Painter.h"

namespace ff {
namespace {

// Half of 720 makes 360 UI units to one world unit.
constexpr float kUnitsPerWorldUnit = kScreenSize.y / 2.0f;
// Widgets are flat and ordered by the tree, so the camera may as well see every z.
constexpr float kReachWorldUnits = 100.0f;

}  // namespace

REGISTER_COMPONENT(UiRoot);

UiContext UiRoot::Context() const {
    // The inverse brings a world point into the root's units, with the origin in the middle; the
    // shift moves that origin to (640, 360) on the screen.
    const Mat4 centered = glm::translate(Mat4(1.0f), Vec3(kScreenSize / 2.0f, 0.0f));
    return {.worldToScreen = centered * glm::inverse(Owner().WorldMatrix())};
}

void UiRoot::Link() {
    Owner().ForEach([ui = LayerNamed("UI")](Object& object) {
        if (object.Layer() == kDefaultLayer) {
            object.SetLayer(ui);
        }
    });
    const Object* parent = Owner().Parent();
    // Dividing by the parent's scale makes the root come out at 1/360 in the world, whatever it
    // hangs under.
    Owner().SetLocalScale(1.0f / kUnitsPerWorldUnit / (parent ? parent->Scale() : Vec3(1.0f)));

    _camera = &Owner().GetOrAdd<Camera>();
    _camera->depth = _depth;
    _camera->clear = Camera::Clear::kDepth;
    _camera->lens = {.halfHeight = 1.0f, .nearPlane = -kReachWorldUnits, .farPlane = kReachWorldUnits};
    // Read after the loop above, which may have moved the root itself to the UI layer.
    _camera->layers = MaskOf(Owner().Layer());
    for (const std::string& name : _layers) {
        _camera->layers |= MaskOf(LayerNamed(name));
    }
}

void UiRoot::OnCreated() {
    Service<UiInput>();
    _camera = Owner().Get<Camera>();
    // A handle, because the camera may keep this painter after the root is gone.
    _camera->SetPainter([root = Handle(this)](RenderPass& pass) {
        if (root && root->IsRunning()) {
            root->Paint(pass);
        }
    });
}

void UiRoot::Paint(RenderPass& pass) {
    Pages& pages = Service<Pages>();
    pages.Prepare(pass.Density());
    Painter painter(pass.Quads(), pages, Owner().WorldMatrix());
    // Taken while it paints, in case a widget's painting should paint this root again.
    std::vector<UiItem> items = std::exchange(_painted, {});
    Flatten(*this, UiPurpose::kPainting, items);
    for (const auto& [component, context, widget] : items) {
        if (widget) {
            painter.BeginWidget(widget->Owner(), context);
            widget->Paint(painter);
        } else {
            // Items without a widget are models. They take only the alpha of the tint, and the
            // clip is lifted again so that it does not reach what is drawn next.
            pass.SetClip(context.clip);
            pass.DrawModels(component->Owner(), context.tint.a);
            pass.SetClip(std::nullopt);
        }
    }
    // Hands the list back for its capacity; the next Flatten clears it first.
    _painted = std::move(items);
}

}  // namespace ff
