// Everything the server knows about one player. To keep a new value, add a (type, name) or (type, name, default) pair
// to a STORED struct: it is saved under its name, and older saves read it as the default. A type may be a number, an
// enumeration, a text, a wire record, another STORED struct, or a vector or array of these. Times are Unix seconds.
#pragma once

#include <vector>

#include "net/protocol/BattleType.h"
#include "net/protocol/Records.h"

#define FF_STORED_MEMBER(type, name, ...) type name{__VA_ARGS__};
#define FF_STORED_VISIT(type, name, ...) visit(#name, self.name);
#define STORED(Name, ...)                             \
    FF_EACH(FF_STORED_MEMBER, __VA_ARGS__)            \
    bool operator==(const Name&) const = default;     \
    template <class Self, class Visitor>              \
    static void Fields(Self& self, Visitor&& visit) { \
        FF_EACH(FF_STORED_VISIT, __VA_ARGS__)         \
    }

namespace ff::server {

inline constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
inline constexpr int kDeckSize = 5;
inline constexpr int kArenaDeck = 3;
inline constexpr int16_t kNoHero = -1;
inline constexpr int64_t kNotWorn = -1;
inline constexpr int64_t kNever = -1;
// Scenarios 0 to 29 take a bit each; bit 30 marks the whole tutorial done, as the client's skip sets it. All done
// stays positive: the client reads the mask as a signed number.
inline constexpr int kTutorialScenarios = 30;
inline constexpr int64_t kTutorialScenarioBits = (int64_t{1} << kTutorialScenarios) - 1;
inline constexpr int64_t kTutorialAllDone = (int64_t{1} << (kTutorialScenarios + 1)) - 1;

// With every scenario done the mark of the whole tutorial follows, so that a new player starts at 0 and ends at all
// done.
inline int64_t SettledTutorial(int64_t mask) {
    return (mask & kTutorialScenarioBits) == kTutorialScenarioBits ? mask | kTutorialAllDone : mask;
}

// 1 January 1970 was a Thursday; Sunday is 0.
constexpr uint8_t Weekday(int64_t now) {
    return static_cast<uint8_t>((now / kSecondsPerDay + 4) % 7);
}

// Saved accounts still carry it; the server no longer sets it, since a video pays when it starts.
enum class Advert { kNone, kForKeys, kForRubies };

// Takes the price from a balance if it covers it.
[[nodiscard]] bool Spend(int64_t& balance, int64_t price);

// clang-format off

// Stamina or keys: one comes back every `intervalSeconds` up to `max`. Rewards may take the count above that.
struct Pool {
    STORED(Pool,
        (int32_t, count),
        (int32_t, max),
        (int32_t, intervalSeconds, 1),
        (int64_t, nextChargeAt))  // 0 when full.

    // The server calls this before and after every handler, which need only change the count.
    void Recharge(int64_t now);
    bool IsDue(int64_t now) const { return nextChargeAt != 0 && nextChargeAt <= now; }
    int64_t SecondsToNext(int64_t now) const { return nextChargeAt == 0 ? 0 : nextChargeAt - now; }
    [[nodiscard]] bool Spend(int32_t amount = 1);
};

struct Wallet {
    STORED(Wallet,
        (int64_t, gold),
        (int64_t, ruby),
        (int64_t, topaz),
        (int64_t, soulStones),
        (int64_t, awakeStones),
        (int64_t, mileage),
        (int64_t, nicknameTickets),
        (int64_t, eventBoxes))
};

struct Energy {
    STORED(Energy,
        (Pool, pp),
        (Pool, sp),
        (Pool, towerKeys),
        (Pool, miningKeys),
        (int32_t, dailyDungeonKeys),
        (int32_t, worldBossPlays))
};

struct Progress {
    STORED(Progress,
        (int64_t, tutorial),
        (int16_t, clearedStage),
        (int16_t, clearedFloor),
        (bool, towerResetToday),
        (int32_t, guildBossDamage),  // Today's.
        (int64_t, today, -1),  // The day, counted from 1970, that the daily values belong to.
        (bool, attendedToday),
        (int16_t, attendanceDays),
        (uint8_t, specialAttendanceDays),  // Of the festival's board, which ends after its last day.
        (uint8_t, connectionRewardsTaken),  // Today's.
        (uint8_t, growthSupportTaken),
        (std::vector<MissionData>, dailyMissions),  // Only those with progress.
        (std::vector<MissionData>, normalMissions))
};

// The battle that was started last, until its outcome arrives.
struct OpenBattle {
    STORED(OpenBattle,
        (BattleType, type),
        (int32_t, rowID),
        (int64_t, key),
        (int32_t, wavesCleared))
};

struct Buff {
    STORED(Buff,
        (int64_t, tickets),
        (int64_t, endsAt))
};

struct Perks {
    STORED(Perks,
        (Buff, goldBuff),
        (Buff, expBuff),
        (int64_t, blessingEndsAt),
        (int64_t, keyAdvertReadyAt),
        (int64_t, rubyAdvertReadyAt),
        (Advert, advertPlaying),
        (bool, reviewRewardTaken),
        (std::vector<std::string>, usedCoupons))
};

struct Membership {
    STORED(Membership,
        (bool, linked),  // To a social sign-in.
        (bool, withdrawn),
        (bool, wantsPush, true),
        (bool, hasAskedForState),  // Since the last login. Until then the client could not take pushes.
        (int64_t, lastLoginAt),
        (int16_t, chatChannel))  // Of the world chat, from 0. Every login starts in the first.
};

// What the shop keeps for a player. Packages are never sold here; the starting accounts may own some.
struct Purchases {
    STORED(Purchases,
        (std::vector<ShopBuyCountInfo>, buyCounts),
        (int64_t, buyCountsDay, -1),  // The day of the counts of daily-limited rows.
        (int64_t, mileageEarned),     // In total, for the purchase bonus.
        (std::vector<int32_t>, packages),
        (uint8_t, growthInfo),        // 0 without the growth package, else the last reward index taken.
        (int64_t, monthlyEndsAt))
};

// A player's part in one kind of season (the arena's or the world boss's). The values belong to `season`, the number of
// seasons that had ended when they began; the ranking boards hold the points for the others to see.
struct SeasonRecord {
    STORED(SeasonRecord,
        (int64_t, season, -1),
        (int64_t, points),
        (int16_t, wins),
        (int16_t, losses),
        (int32_t, preSeasonRank, -1),  // From 0.
        (uint8_t, preSeasonRankAvr),
        (bool, rewardTaken, true),
        (int64_t, rivalUid))  // The arena's opponent in the open battle.
};

struct Mail {
    STORED(Mail,
        (int64_t, uid),
        (PresentType, sender),
        (int32_t, presentItemID),
        (int32_t, count),
        (int64_t, expiresAt, kNever))

    bool HasExpired(int64_t now) const { return expiresAt != kNever && expiresAt <= now; }
};

struct Account {
    STORED(Account,
        (int64_t, uid),
        (std::string, nickname),
        (uint8_t, level, 1),
        (int32_t, exp),
        (Wallet, wallet),
        (Energy, energy),
        (Progress, progress),
        (OpenBattle, battle),
        (Perks, perks),
        (Membership, membership),
        (ManagerInfo, commander),
        (std::vector<CardInfo>, heroes),
        (int16_t, heroCapacity),
        (std::vector<ItemInfo>, items),
        (int16_t, itemCapacity),
        (CardDeckInfo, decks),
        (int16_t, selectedDeck),
        (std::vector<Mail>, mail),
        (Purchases, purchases),
        (SeasonRecord, arena),
        (SeasonRecord, worldBoss),
        (int64_t, lastIssuedUid))  // Of items, mail and battle keys.
    // clang-format on

    // Null when absent. Adding or removing a hero or an item invalidates pointers to the others.
    CardInfo* FindHero(int slot);
    ItemInfo* FindItem(int slot);

    // These take the lowest free slot, whatever the capacity.
    CardInfo& AddHero(int32_t heroID);
    ItemInfo& AddItem(ItemInfo item);
    // The hero also leaves every deck, and its equipment returns to the box.
    void RemoveHero(int slot);

    bool IsHeroBoxFull() const { return std::ssize(heroes) >= heroCapacity; }
    bool IsItemBoxFull() const { return std::ssize(items) >= itemCapacity; }
    bool IsInAnyDeck(int slot) const;
    // The heroes of deck 0 to 3, without its empty places.
    std::vector<CardInfo> Team(int deck) const;

    // Recharges the pools and, on a new day, renews the daily values.
    void CatchUp(int64_t now);
    bool NeedsCatchUp(int64_t now) const;
};

// The field of the hero for one of the five slots that have one; null for any other.
int64_t* EquipField(CardInfo& hero, int equipSlot);

}  // namespace ff::server
