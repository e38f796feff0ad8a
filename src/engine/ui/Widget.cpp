/*
 * Reads a widget's alpha after its box attributes, and decides which components survive in a copy
 * made for looks.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Pointer.h"

namespace ff {

void Widget::Configure(const Attributes& attributes) {
    UiBox::Configure(attributes);
    attributes.Read("alpha", _color.a);
}

bool IsLook(const Component& component) {
    // Panels are tested first, so one is kept even if it also listens to the pointer.
    if (dynamic_cast<const Panel*>(&component)) {
        return true;
    }
    return dynamic_cast<const Widget*>(&component) && !dynamic_cast<const PointerListener*>(&component);
}

Object* CopyLooks(const Object& original, Object& parent) {
    return original.CopyLooks(parent, IsLook);
}

}  // namespace ff
