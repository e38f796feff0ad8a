// The records of battles, rankings and player-owned stages.
#pragma once

#include "net/protocol/Schema.h"

namespace ff {

// clang-format off
RECORD(OtherUserCardInfo, 51,
    (int32_t, _baseUID),
    (uint8_t, _level),
    (int32_t, _exp),
    (uint8_t, _enchant),
    (int64_t, _weaponItemUID),
    (int64_t, _armorItemUID),
    (int64_t, _accessoryUID),
    (int64_t, _weapon2ItemUID),
    (int64_t, _armor2ItemUID),
    (uint8_t, _enchantPoint));

RECORD(BattleHeroLevelUpInfo, 8, (int16_t, _slot), (int16_t, _level), (int32_t, _exp));

RECORD(ArenaRankInfo, 56, (int16_t, level), (int16_t, arenaPoint), (FixedText<16>, nickName), (int32_t[5], card));

RECORD(BossBattleRankInfo, 42, (int16_t, level), (int64_t, point), (FixedText<16>, nickName));

RECORD(DMListInfoData, 24, (int32_t, dmIndex), (FixedText<10>, name));

// A stage that the player owns; `dmIndex` counts adventure stages from 1.
RECORD(DMInfoData, 81,
    (int32_t, dmIndex),
    (int64_t, userUID),
    (FixedText<10>, name),
    (int64_t[5], cardUID),
    (int64_t, saveGold),
    (bool, isBattle));
// clang-format on

}  // namespace ff
