// The root of a model: tints, fades and flashes the meshes below it. A model comes from Instantiate, or from a layout's
// <Model source="Tree.glb" play="sway"/>.
#pragma once

#include "engine/anim/Tintable.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Members.h"

namespace ff {

class Model : public Drawable, public Tintable {
public:
    // Multiplies its colours; an alpha below 1 fades it.
    Color GetColor() const override { return _tint; }
    void SetColor(Color color) override { _tint = color; }

    // Covers it with the colour, as much as the colour's alpha says, and lets that die away in game time.
    void Flash(Color color = {}, float seconds = 0.2f);
    Color CurrentFlash() const;

private:
    void Configure(const Attributes& attributes) override;

    PROPERTY(Color, _tint);
    Color _flash;
    float _flashSeconds = 1.0f;
    double _flashEnd = 0.0;
};

}  // namespace ff
