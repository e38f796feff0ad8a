/*
 * Draws a shared texture over the widget's whole rectangle, tinted, after decoding it from the
 * image attribute if there is one.
 */
#include "engine/ui/Picture.h"

#include "engine/render/Texture.h"
#include "engine/ui/paint/Painter.h"

namespace ff {

REGISTER_COMPONENT(Picture);

void Picture::Paint(Painter& painter) {
    if (_texture) {
        painter.SnapToPixels(LocalRect().min);
        // The rectangle's bottom takes v = 1 and its top v = 0.
        painter.Draw(LocalRect(), {_texture.get(), {{0.0f, 1.0f}, {1.0f, 0.0f}}}, {GetColor()});
    }
}

void Picture::Configure(const Attributes& attributes) {
    Widget::Configure(attributes);
    if (Asset image; attributes.Read("image", image)) {
        _texture = Texture::Decode(image.Read().value_or(""), image.Id());
    }
}

void Picture::CopyFrom(const Component& original, const CopyMap& map) {
    Widget::CopyFrom(original, map);
    // The copy shares the original's texture.
    _texture = static_cast<const Picture&>(original)._texture;
}

}  // namespace ff
