/*
 * Keeps enabled drawables in the shared shown list, from OnEnabled to OnDisabled.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Shown.h"

namespace ff {

void Drawable::OnEnabled() {
    Shown<Drawable>::Enter(*this);
}

void Drawable::OnDisabled() {
    Shown<Drawable>::Leave(*this);
}

}  // namespace ff
