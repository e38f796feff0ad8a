// A place's sky, fog and light. The one shown last applies to every world camera.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

struct Lighting {
    // Towards the sun, of any length.
    Vec3 sun{-0.45f, 0.75f, -0.5f};
    // What a colour is multiplied by in the sun and out of it.
    Color light{1.04f, 1.02f, 0.97f};
    Color shade{0.68f, 0.64f, 0.77f};
    Color rim{0.42f, 0.44f, 0.46f};
    Color fog;
    // The distances at which fog begins and is complete; none when they are equal.
    Vec2 fogRange{0.0f};
};

class Environment : public Component {
public:
    // Null when none is shown.
    static const Environment* Current();

    Lighting lighting;
    PROPERTY(Color, skyTop, Color::FromHex(0x4A90E2));
    PROPERTY(Color, skyHorizon, Color::FromHex(0xCFE9FF));
    PROPERTY(Color, skyBottom, Color::FromHex(0xCFE9FF));
    // As a fraction of the view's height.
    PROPERTY(float, horizon, 0.6f);

private:
    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap&) override;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace ff
