// A number that floats over a unit whose HP has changed.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

class DamageFont final : public Component {
public:
    void SetDamage(Object& rootObj, Object& topBone, int damage, int attackCount);
};

}  // namespace ff
