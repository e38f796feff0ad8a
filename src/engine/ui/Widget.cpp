#include "engine/ui/Widget.h"

namespace ff {

void Widget::Configure(const Attributes& attributes) {
    UiBox::Configure(attributes);
    attributes.Read("alpha", _color.a);
}

}  // namespace ff
