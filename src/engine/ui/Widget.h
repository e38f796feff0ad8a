// The base of everything that a UI tree paints. A disabled widget paints nothing.
//
// Attributes: size, pivot, color (white), alpha.
#pragma once

#include "engine/anim/Tintable.h"
#include "engine/scene/Object.h"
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

// What a copy made only to be looked at keeps (Object::CopyLooks): widgets that paint and take no pointer, and the
// panels that sort and fade them.
bool IsLook(const Component& component);

// A copy of `original` under `parent` that looks the same and does nothing else.
Object* CopyLooks(const Object& original, Object& parent);

}  // namespace ff
