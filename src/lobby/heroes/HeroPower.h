// A hero's numbers as the screens show them: its own power, and what equipment, commander and level add.
#pragma once

#include <functional>
#include <optional>

#include "core/inventory/OwnedRecords.h"
#include "core/tables/HeroRows.h"

namespace ff {

struct HeroPower {
    int attack = 0;
    int defence = 0;
    int hp = 0;
    int attackSpeed = 0;

    bool operator==(const HeroPower&) const = default;
};

// From grade, level and enchant. A stat stops at the largest 32-bit value.
HeroPower PowerOf(const Hero& hero, int level, int enchant);

// `findItem` gives the owner's item of that id, or none.
HeroPower EquipmentPart(const CardInfo& hero, const std::function<ItemInfoPtr(int64_t)>& findItem);
HeroPower CommanderPart(const ManagerInfo& commander);
std::optional<HeroPower> LevelBonusPart(const Hero& hero, int level);

struct PowerParts {
    HeroPower own;
    HeroPower equipment{};
    std::optional<HeroPower> commander{};
    std::optional<HeroPower> levelBonus{};
};

// One stat with its parts in their colours, such as "1,204[00aa00]+52[-][9999ff]+0[-]".
std::string StatText(const PowerParts& parts, int HeroPower::*stat);

}  // namespace ff
