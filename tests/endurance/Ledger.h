// What the server has paid into an account, read back after a run to see that nothing was lost or paid twice.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "net/protocol/Records.h"
#include "server/account/Account.h"

namespace ff::drive {

class Player;

struct Ledger {
    int64_t uid = 0;
    std::string nickname;
    int32_t level = 0;
    int32_t exp = 0;
    int64_t gold = 0;
    int64_t mileage = 0;
    int32_t clearedStage = 0;
    int32_t attendanceDays = 0;
    // Whether today's gift of the daily board is taken, and the days of the festival's board.
    bool attendedToday = false;
    int32_t festivalDays = 0;
    size_t heroes = 0;
    size_t items = 0;
    int16_t heroCapacity = 0;
    int16_t itemCapacity = 0;
    ManagerInfo commander;
    // Today's stay gifts, and the level gifts taken.
    int32_t connectionRewardsTaken = 0;
    int32_t growthSupportTaken = 0;
    size_t mail = 0;
    // Of the battle that the server still waits to hear about.
    int32_t openBattle = 0;
    // Every currency, gold and mileage too.
    server::Wallet wallet;
    // Whole, in slot order.
    std::vector<CardInfo> heroList;
    std::vector<ItemInfo> itemList;
    // What each mail holds, in the mailbox's order; when it expires depends on when it came.
    std::vector<std::array<int64_t, 3>> mailList;
    std::vector<MissionData> missions;
    // The parties and the arena team, and which party is chosen.
    CardDeckInfo decks;
    int16_t selectedDeck = 0;
    std::vector<std::string> usedCoupons;
    // The gold and the experience boost, and the key and the ruby advert. A time that is left is counted in half
    // hours, since a cut line makes a run take longer by a minute or so, while a boost or an advert counted twice or
    // not at all is out by a whole hour.
    std::array<int64_t, 2> boostTickets{};
    std::array<int64_t, 2> boostHalfHoursLeft{};
    std::array<int64_t, 2> advertHalfHoursLeft{};
    // The last of the growth package's level rewards taken.
    uint8_t growthPackageTaken = 0;
    // The tower's highest floor cleared, and whether its climb has started over today.
    int16_t towerFloor = 0;
    bool towerResetToday = false;
    // Whether last season's reward is taken, of the arena and of the world boss.
    std::array<bool, 2> seasonRewardsTaken{};
    bool reviewRewardTaken = false;
    bool wantsPush = false;
    // Whether the account waits to be deleted, and whether a social sign-in leads to it.
    bool withdrawn = false;
    bool linked = false;
    // Today's tries of the daily dungeon and the world boss, which come back only with the day, and the keys of the
    // tower and the mine, of which one comes back each half hour: longer than any run.
    std::array<int32_t, 2> dayTries{};
    std::array<int32_t, 2> keys{};
    // This season's points, wins and losses in the arena, and the damage done to the world boss.
    std::array<int64_t, 3> arenaRecord{};
    int64_t worldBossDamage = 0;
    // Stamina beyond its most, which only a reward or a level gives; what lies below it charges with the clock.
    int32_t staminaAboveMost = 0;
    // 0 outside a guild.
    int64_t guild = 0;
    int32_t guildRole = -1;
    // Of the player's guild: what its master can change, what it has earned, and every member's role by uid.
    int16_t guildLevel = 0;
    int64_t guildPoints = 0;
    std::string guildNotice;
    std::string guildProfile;
    bool guildJoinCheck = false;
    uint8_t guildMark = 0;
    // The days of the player's last check-in in the guild and of its last reward.
    int64_t guildCheckInDay = -1;
    int64_t guildRewardDay = -1;
    std::vector<std::pair<int64_t, int32_t>> guildMembers;
    // Of the whole realm, so that a guild that should be gone, a member sent away who stays, a master who is not, or
    // a request answered twice shows as well: every guild as its uid, name and master; and of the player and every
    // simulated player, each membership as player, guild and role, and each request to join as player and guild,
    // also those left pointing at a guild that is gone.
    std::vector<std::tuple<int64_t, std::string, int64_t>> guilds;
    std::vector<std::array<int64_t, 3>> guildMemberships;
    std::vector<std::array<int64_t, 2>> guildJoinRequests;
    // By uid: the player's friends, those who ask to become one, and those whom the player has asked.
    std::vector<int64_t> friends;
    std::vector<int64_t> friendsAsking;
    std::vector<int64_t> friendsAsked;

    bool operator==(const Ledger&) const = default;
};

// Of the account that logged in last.
Ledger ReadLedger(Player& player);
void PrintTo(const Ledger& ledger, std::ostream* out);

}  // namespace ff::drive
