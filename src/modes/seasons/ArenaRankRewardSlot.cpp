/*
 * Picks the arena's or the world boss's reward table by battle type and writes the row's rank text
 * and ruby count; RankRewardProperty lets both kinds of row share that code.
 */
#include "modes/seasons/ArenaRankRewardSlot.h"

#include "core/data/Table.h"
#include "core/tables/RewardRows.h"
#include "engine/text/Format.h"

namespace ff {
namespace {

const RankRewardProperty* RewardRow(int i, BattleType battleType) {
    switch (battleType) {
        case eBattle_Arena:
            return Table<ArenaRankReward>::GetProperty(i).get();
        case eBattle_Boss:
            return Table<WorldBossRankReward>::GetProperty(i).get();
        default:
            return nullptr;
    }
}

}  // namespace

REGISTER_COMPONENT(ArenaRankRewardSlot);

void ArenaRankRewardSlot::SetSlot(int i, BattleType battleType) {
    if (const RankRewardProperty* row = RewardRow(i, battleType)) {
        Label_Rank->SetText(row->RankText);
        // The format groups thousands, so 1500 rubies read "x 1,500", and a count of 0 still shows
        // its digit.
        Label_RubyCount->SetText(Format("x {0}", FormatNumber(row->RubyCount, "#,##0")));
    }
}

}  // namespace ff
