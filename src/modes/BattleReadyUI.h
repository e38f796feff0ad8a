// The last page before a battle: the team, the enemies, the speed and automatic repetition. The repeat flags that its
// start button sets lie in Service<AutoRepeat>().
#pragma once

#include "engine/scene/Screen.h"
#include "net/protocol/BattleType.h"

namespace ff {

class BattleReadyUI final : public Screen<BattleReadyUI> {
public:
    // `str` is the line that asks the player to confirm. The caller has made its own checks.
    void Show(BattleType battleType, std::string_view str);
};

}  // namespace ff
