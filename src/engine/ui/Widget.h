// The base of everything that a UI tree paints. A disabled widget paints nothing.
//
// Attributes: size, pivot, color (white), alpha.
#pragma once

#include "engine/anim/Tintable.h"
#include "engine/ui/UiElement.h"

namespace ff {

class Painter;

class Widget : public UiBox, public Tintable {
public:
    Widget* AsWidget() override { return this; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    virtual void Paint(Painter& painter) = 0;

protected:
    void Configure(const Attributes& attributes) override;

private:
    PROPERTY(Color, _color);
};

}  // namespace ff
