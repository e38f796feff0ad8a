// A developer's label: the number of frames in the last second of game time.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

class Label;

class FPSLabel : public Component {
private:
    void OnCreated() override;
    void Update() override;

    FIELD(Label, _label);
    double _lastUpdateTime = 0.0;
    int _fpsCount = 0;
};

}  // namespace ff
