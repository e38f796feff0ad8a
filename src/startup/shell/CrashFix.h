// Keeps one invisible object in front of the camera on its object, for drivers that cannot bear an empty view.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

class CrashFix final : public Component {
public:
    // 0 for an empty mask.
    static int GetFirstLayerNumberFromMask(uint32_t mask);

private:
    void OnCreated() override;
};

}  // namespace ff
