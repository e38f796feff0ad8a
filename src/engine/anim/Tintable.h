// A component whose colour and alpha tweens and clips can animate.
#pragma once

#include "engine/base/Math.h"

namespace ff {

class Tintable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

protected:
    ~Tintable() = default;
};

}  // namespace ff
