// Destroys its object a while after it is first shown.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

class DestroyTimer final : public Component {
public:
    // In thirtieths of a second of game time.
    PROPERTY(float, LengthFrame, 30.0f);

    float Seconds() const;

private:
    void OnStarted() override;
};

}  // namespace ff
