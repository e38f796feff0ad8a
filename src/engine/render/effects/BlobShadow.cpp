#include "engine/render/effects/BlobShadow.h"

#include "engine/render/RenderPass.h"
#include "engine/render/effects/Shapes.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Services.h"

namespace ff {
namespace {

// Clear of the ground it lies on.
constexpr float kLift = 0.03f;
// The shape fades out well inside its quad.
constexpr float kQuadOverRadius = 1.25f;

}  // namespace

REGISTER_COMPONENT(BlobShadow);

Drawable::Place BlobShadow::PlaceIn(const View&) const {
    return {Stage::kOnGround, Owner().Position()};
}

void BlobShadow::Draw(RenderPass& pass) const {
    const Vec3 above = _followed ? Owner().WorldToLocal(_followed->Position()) : Vec3(0.0f);
    const Model* model = Owner().GetInParents<Model>();
    const float alpha = opacity * pass.Opacity() * (model ? model->GetColor().a : 1.0f);
    const Mat4& axes = Owner().WorldMatrix();
    // A figure that shrinks away takes its shadow with it; one that only squashes keeps it.
    const Vec3 size = _followed ? _followed->LocalScale() : Vec3(1.0f);
    const float reach = radius * kQuadOverRadius * std::min(std::max(size.x, size.y), 1.0f);
    Service<ShapeAtlas>().Draw(pass.Quads(), Shape::kShadow, Owner().LocalToWorld({above.x, kLift, above.z}),
                               axes[0] * reach, axes[2] * reach, Color::FromHex(0x0A0A24, alpha), false);
}

void BlobShadow::OnCreated() {
    _followed = _follow.empty() ? nullptr : Owner().Find(_follow);
}

}  // namespace ff
