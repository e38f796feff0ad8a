// The base of the things that stand in 3D space: models, meshes, shadows and particles.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace ff {

class RenderPass;
struct View;

class Drawable : public Component {
public:
    // In drawing order.
    enum class Stage { kNothing, kSolid, kOnGround, kSeeThrough };

    struct Place {
        Stage stage = Stage::kNothing;
        // What it is sorted by within its stage.
        Vec3 centre;
    };

    virtual Place PlaceIn(const View&) const { return {}; }
    virtual void Draw(RenderPass&) const {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace ff
