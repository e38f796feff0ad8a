// What the preparation screen and the mode pages ask of one another, as Service<ModeSignals>().
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Services.h"

namespace ff {

struct ModeSignals {
    // The player has pressed Start. These modes send a request of their own and handle its refusal.
    Signal<> startTower;          // TowerUI::Send_BattleStart
    Signal<> startDailyDungeon;   // DailyDungeonUI::OnStartButtonClick
    Signal<> startMiningDungeon;  // MiningDungeonUI::Send_Play

    // A result is about to cover the battle: ChattingUI::HideChattingWIndow.
    Signal<> resultOpening;
};

}  // namespace ff
