// Sorts, fades and clips a subtree as a whole. Higher depths are painted later and tapped first; a panel's depth adds
// to that of the panels above it.
//
// Attributes: depth (0), alpha (1), clip to its size (false), takesInput (true; false lets every tap through).
#pragma once

#include "engine/anim/Tintable.h"
#include "engine/ui/UiElement.h"

namespace ff {

class Panel : public UiBox, public Tintable {
public:
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    void SetTakesInput(bool takesInput) { _takesInput = takesInput; }

    // Multiplies every colour below.
    Color GetColor() const override { return _tint.WithAlpha(_alpha); }
    void SetColor(Color color) override;
    void SetAlpha(float alpha) { _alpha = alpha; }

    void Shape(UiContext& context, UiPurpose purpose) const override;

private:
    PROPERTY(int, _depth, 0);
    PROPERTY(Color, _tint);
    PROPERTY(float, _alpha, 1.0f);
    PROPERTY(bool, _clip, false);
    PROPERTY(bool, _takesInput, true);
};

}  // namespace ff
