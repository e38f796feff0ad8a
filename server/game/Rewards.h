// Giving things to a player: rewards of every kind, mail and experience.
#pragma once

#include "core/tables/HeroRows.h"
#include "server/game/Request.h"

namespace ff::server {

// The ID of a PresentItemData and an amount. For a hero or an item the count is the ID of the row given.
struct Reward {
    int32_t presentItemID = -1;
    int32_t count = 0;
};

// Uses the first PresentItemData of that type.
Reward RewardOf(const TableSet& tables, PresentItemType type, int32_t count);

struct Granted {
    enum Outcome { kGiven, kHeroBoxFull, kItemBoxFull };

    Outcome outcome = kGiven;
    // The hero or the item, where the reward was one.
    std::optional<CardInfo> hero;
    std::optional<ItemInfo> item;
};

// Gives the reward now, unless its box is full. A random hero or item is one, of the grade in the row's GroupID.
Granted Grant(Request& request, Reward reward);

inline constexpr int64_t kMailLifeSeconds = 7 * kSecondsPerDay;
// An empty reward position (a kind without a row) sends nothing. `lifeSeconds` may be kNever.
void SendMail(Request& request, PresentType sender, Reward reward, int64_t lifeSeconds = kMailLifeSeconds);

// The heroes that a player can be given, as opposed to monsters, materials and awakened forms.
std::vector<RowPtr<Hero>> CollectableHeroes(const TableSet& tables, int grade);
const Hero& RandomHero(Request& request, int grade);
const ItemData& RandomItem(Request& request, int grade);
// Rolls the item's values and puts it in the box, whatever the capacity.
ItemInfo& AddItem(Request& request, const ItemData& row);

// How many times over an adventure pays while a gold or experience boost lasts.
inline constexpr uint8_t kBuffRatio = 2;

// Both return the levels gained. A new account level raises and refills the stamina.
int AddAccountExp(Request& request, int32_t exp);
int AddHeroExp(const TableSet& tables, CardInfo& hero, int32_t exp);
int HeroLevelLimit(const TableSet& tables, const CardInfo& hero);
int32_t MaxStamina(int accountLevel);

}  // namespace ff::server
