// A soft dark patch on the ground, level with its object.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Members.h"

namespace ff {

class BlobShadow : public Drawable {
public:
    Place PlaceIn(const View& view) const override;
    void Draw(RenderPass& pass) const override;

    PROPERTY(float, radius, 0.6f);
    PROPERTY(float, opacity, 0.4f);

private:
    void OnCreated() override;

    // The name of a descendant that it stays under.
    PROPERTY(std::string, _follow);
    Handle<Object> _followed;
};

}  // namespace ff
