/*
 * Decides whether and where a mesh part appears in a view, and hands it to the pass's MeshPainter.
 * PlaceIn tests for a part before anything else, while Draw uses _part untested, so Draw is only
 * for views in which PlaceIn found something to show. Both take the tint from the model, or a
 * default colour without one. With a skin, the matrices come from the joints in place of the
 * owner.
 */
#include "engine/render/model/MeshView.h"

#include "engine/render/RenderPass.h"
#include "engine/render/model/Model.h"

namespace ff {

void MeshView::Show(std::shared_ptr<const MeshPart> part, Model* model) {
    _part = std::move(part);
    _model = model;
}

void MeshView::SetSkin(std::shared_ptr<const Skin> skin, std::vector<Handle<Object>> joints) {
    _skin = std::move(skin);
    _joints = std::move(joints);
}

Drawable::Place MeshView::PlaceIn(const View& view) const {
    const float alpha = Tint().a;
    if (!_part || alpha <= 0.0f) {
        return {};
    }
    // A skin is placed by its first joint, so it must have one.
    const Mat4 placement = _skin ? JointMatrix(0) : Owner().WorldMatrix();
    const Vec3 centre = placement * Vec4(_part->mesh.Centre(), 1.0f);
    // The longest axis scales the radius, so that the sphere still covers an unevenly scaled mesh:
    // (1, 3, 1) triples it.
    const float scale = std::max({glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])});
    // A clip can carry a skin anywhere.
    if (!_skin && !view.Sees(centre, _part->mesh.Radius() * scale)) {
        return {};
    }
    const bool solid = _part->material.blend == Material::Blend::kSolid && alpha >= 1.0f;
    return {solid ? Stage::kSolid : Stage::kSeeThrough, centre};
}

void MeshView::Draw(RenderPass& pass) const {
    MeshDrawing drawing{_part->mesh, _part->material, {&Owner().WorldMatrix(), 1}, _skin != nullptr, Tint()};
    drawing.tint.a *= pass.Opacity();
    if (_model) {
        drawing.flash = _model->CurrentFlash();
    }
    if (!_skin) {
        return pass.Meshes().Draw(drawing);
    }
    // Holds kMostJoints matrices, so _joints must not be longer. The painter copies them before
    // this array goes.
    std::array<Mat4, kMostJoints> joints;
    for (size_t i = 0; i < _joints.size(); ++i) {
        joints[i] = JointMatrix(i);
    }
    drawing.placement = {joints.data(), _joints.size()};
    pass.Meshes().Draw(drawing);
}

void MeshView::CopyFrom(const Component& original, const CopyMap& map) {
    const auto& view = static_cast<const MeshView&>(original);
    Show(view._part, map(view._model));
    _skin = view._skin;
    // Joints are appended, so the copy must start without any.
    for (const Handle<Object>& joint : view._joints) {
        _joints.emplace_back(map(joint));
    }
}

Mat4 MeshView::JointMatrix(size_t index) const {
    const Object* joint = _joints[index];
    // The inverse bind applies first and takes a vertex into the joint's space, then the joint
    // carries it to the world. A null joint falls back on the owner.
    return joint ? joint->WorldMatrix() * _skin->inverseBinds[index] : Owner().WorldMatrix();
}

Color MeshView::Tint() const {
    return _model ? _model->GetColor() : Color{};
}

}  // namespace ff
