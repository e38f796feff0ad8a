// Shows one mesh with one material, at its object or stretched over a skin's joints.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/model/ModelData.h"

namespace ff {

class Model;

class MeshView : public Drawable {
public:
    // The model, if there is one, tints it.
    void Show(std::shared_ptr<const MeshPart> part, Model* model);
    // One object for each of the skin's joints.
    void SetSkin(std::shared_ptr<const Skin> skin, std::vector<Handle<Object>> joints);

    Place PlaceIn(const View& view) const override;
    void Draw(RenderPass& pass) const override;

private:
    void CopyFrom(const Component& original, const CopyMap& map) override;
    Mat4 JointMatrix(size_t index) const;
    Color Tint() const;

    std::shared_ptr<const MeshPart> _part;
    std::shared_ptr<const Skin> _skin;
    std::vector<Handle<Object>> _joints;
    Handle<Model> _model;
};

}  // namespace ff
