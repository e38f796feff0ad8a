// A component with a colour that tweens and clips can change: a widget, a model, particles.
#pragma once

#include "engine/base/Math.h"

namespace ff {

class Tintable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~Tintable() = default;
};

}  // namespace ff
