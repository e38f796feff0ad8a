// A widget that shows a texture given at run time. Without one it draws nothing.
//
// Attributes, beyond Widget's: image (a PNG or JPEG file to begin with).
#pragma once

#include <memory>

#include "engine/ui/Widget.h"

namespace ff {

class Texture;

class Picture : public Widget {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Paint(Painter& painter) override;

private:
    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;

    std::shared_ptr<Texture> _texture;
};

}  // namespace ff
