// One row of a season's reward table, on the arena page and the world boss page: the ranks it covers and its rubies.
#pragma once

#include "engine/ui/Label.h"
#include "net/protocol/BattleType.h"

namespace ff {

class ArenaRankRewardSlot : public Component {
public:
    // Row `i` of the arena's table or the world boss's; another kind, or a row that does not exist, changes nothing.
    void SetSlot(int i, BattleType battleType);

private:
    FIELD(Label, Label_Rank);
    FIELD(Label, Label_RubyCount);
};

}  // namespace ff
