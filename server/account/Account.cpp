/*
 * Keeps one player's values consistent: heroes and items sit in vectors sorted by slot, pools
 * recharge from a time stamp, and daily values are renewed when the day number rises. Nothing here
 * runs on a timer; CatchUp works out all that is owed up to the given moment, and NeedsCatchUp
 * tells whether a new day or a charge is due.
 */
#include "server/account/Account.h"

#include <algorithm>

namespace ff::server {
namespace {

constexpr int32_t kDailyDungeonKeysPerDay = 3;
constexpr int32_t kWorldBossPlaysPerDay = 10;

// CatchUp and NeedsCatchUp walk this list, so a Pool added to Energy recharges only once it is
// listed here.
constexpr Pool Energy::*kPools[] = {&Energy::pp, &Energy::sp, &Energy::towerKeys, &Energy::miningKeys};

// In the order of ItemEquipSlot.
constexpr int64_t CardInfo::*kEquipFields[] = {&CardInfo::_weaponItemUID, &CardInfo::_armorItemUID,
                                               &CardInfo::_accessoryUID, &CardInfo::_weapon2ItemUID,
                                               &CardInfo::_armor2ItemUID};

template <class T>
T* FindBySlot(std::vector<T>& list, int16_t T::*slotField, int slot) {
    const auto found = std::ranges::find(list, slot, slotField);
    return found == list.end() ? nullptr : &*found;
}

template <class T>
T& AddInFreeSlot(std::vector<T>& list, int16_t T::*slotField, T record) {
    // The list is kept in slot order, so the first gap is where slot and position part.
    int16_t slot = 0;
    // With slots 0, 1 and 3, position 2 holds slot 3, so the record gets slot 2 and goes in before
    // it.
    while (slot < std::ssize(list) && list[slot].*slotField == slot) {
        ++slot;
    }
    record.*slotField = slot;
    return *list.insert(list.begin() + slot, record);
}

}  // namespace

bool Spend(int64_t& balance, int64_t price) {
    // A negative price is refused, since subtracting it would add to the balance.
    if (price < 0 || balance < price) {
        return false;
    }
    balance -= price;
    return true;
}

void Pool::Recharge(int64_t now) {
    if (IsDue(now) && count < max) {
        // Due at 100 with an interval of 60, a call at 230 gives 1 + 130 / 60 = 3 charges and sets
        // the next for 280. Stepping from the old due time, not from now, keeps the 10 seconds
        // already waited.
        const int64_t charges = 1 + (now - nextChargeAt) / intervalSeconds;
        count = static_cast<int32_t>(std::min<int64_t>(max, count + charges));
        nextChargeAt += charges * intervalSeconds;
    }
    // A full pool has no charge pending; the first call after a spend takes it below max starts a
    // whole interval.
    if (count >= max) {
        nextChargeAt = 0;
    } else if (nextChargeAt == 0) {
        nextChargeAt = now + intervalSeconds;
    }
}

bool Pool::Spend(int32_t amount) {
    if (count < amount) {
        return false;
    }
    count -= amount;
    return true;
}

CardInfo* Account::FindHero(int slot) {
    return FindBySlot(heroes, &CardInfo::_slot, slot);
}

ItemInfo* Account::FindItem(int slot) {
    return FindBySlot(items, &ItemInfo::slot, slot);
}

CardInfo& Account::AddHero(int32_t heroID) {
    const CardInfo hero{._baseUID = heroID,
                        ._level = 1,
                        ._weaponItemUID = kEmptyEquipSlot,
                        ._armorItemUID = kEmptyEquipSlot,
                        ._accessoryUID = kClosedEquipSlot,
                        ._weapon2ItemUID = kClosedEquipSlot,
                        ._armor2ItemUID = kClosedEquipSlot,
                        ._dmIndex = -1};
    return AddInFreeSlot(heroes, &CardInfo::_slot, hero);
}

ItemInfo& Account::AddItem(ItemInfo item) {
    // A uid or wearer set by the caller is overwritten.
    item.uid = ++lastIssuedUid;
    item.equipHeroUID = kNotWorn;
    return AddInFreeSlot(items, &ItemInfo::slot, item);
}

void Account::RemoveHero(int slot) {
    std::erase_if(heroes, [slot](const CardInfo& hero) { return hero._slot == slot; });
    std::ranges::replace(decks._card, slot, kNoHero);
    for (ItemInfo& item : items) {
        // equipHeroUID holds the wearer's slot, so an item left as it was would seem worn by the
        // next hero to take that slot.
        if (item.equipHeroUID == slot) {
            item.equipHeroUID = kNotWorn;
        }
    }
}

bool Account::IsInAnyDeck(int slot) const {
    // Empty places hold kNoHero, which would otherwise be found in any unfilled deck.
    return slot != kNoHero && std::ranges::count(decks._card, slot) > 0;
}

std::vector<CardInfo> Account::Team(int deck) const {
    std::vector<CardInfo> team;
    for (int place = 0; place < kDeckSize; ++place) {
        // The decks lie end to end in _card: deck 2 is places 10 to 14.
        const auto hero = std::ranges::find(heroes, decks._card.at(deck * kDeckSize + place), &CardInfo::_slot);
        if (hero != heroes.end()) {
            team.push_back(*hero);
        }
    }
    return team;
}

void Account::CatchUp(int64_t now) {
    for (const auto pool : kPools) {
        (energy.*pool).Recharge(now);
    }
    // Several missed days renew the values once, and a clock that goes back renews nothing.
    if (progress.today < now / kSecondsPerDay) {
        progress.today = now / kSecondsPerDay;
        progress.attendedToday = false;
        progress.connectionRewardsTaken = 0;
        progress.towerResetToday = false;
        progress.dailyMissions.clear();
        energy.dailyDungeonKeys = kDailyDungeonKeysPerDay;
        energy.worldBossPlays = kWorldBossPlaysPerDay;
        progress.guildBossDamage = 0;
    }
}

bool Account::NeedsCatchUp(int64_t now) const {
    return progress.today < now / kSecondsPerDay ||
           std::ranges::any_of(kPools, [&](auto pool) { return (energy.*pool).IsDue(now); });
}

int64_t* EquipField(CardInfo& hero, int equipSlot) {
    return equipSlot >= 0 && equipSlot < std::ssize(kEquipFields) ? &(hero.*kEquipFields[equipSlot]) : nullptr;
}

}  // namespace ff::server
