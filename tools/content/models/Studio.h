// Takes the portraits of models with the game's own renderer, with no display.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"

namespace ff::builder {

class Studio {
public:
    Studio();

    // Head and shoulders on a transparent ground, seen from the model's "PortraitCamera" towards its "Face". A model
    // without those is framed by its "Top".
    Image Portrait(const Asset& model, int pixels);

private:
    // Before the world, which needs its GL context to the end.
    Window _window;
    World _world;
};

}  // namespace ff::builder
