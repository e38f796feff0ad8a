/*
 * Folds a panel's own depth, tint, input switch and clip into the context it is handed.
 */
#include "engine/ui/Panel.h"

namespace ff {

REGISTER_COMPONENT(Panel);

void Panel::SetColor(Color color) {
    _tint = color;
    // GetColor reads the alpha from here, not from _tint.
    _alpha = color.a;
}

void Panel::Shape(UiContext& context, UiPurpose) const {
    context.depth += _depth;
    context.tint = context.tint * GetColor();
    context.takesInput = context.takesInput && _takesInput;
    if (_clip) {
        const Box2 rect = Transformed(context.worldToScreen * Owner().WorldMatrix(), LocalRect());
        context.clip = Intersection(context.clip, rect);
    }
}

}  // namespace ff
