// What the server has paid into an account, read back after a run to see that nothing was lost or paid twice.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "net/protocol/Records.h"
#include "server/account/Account.h"

namespace ff::drive {

class Player;

struct Ledger {
    int64_t uid = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int64_t gold = 0;
    int64_t mileage = 0;
    int32_t clearedStage = 0;
    int32_t attendanceDays = 0;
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
    // 0 outside a guild.
    int64_t guild = 0;
    int32_t guildRole = -1;

    bool operator==(const Ledger&) const = default;
};

// Of the account that logged in last.
Ledger ReadLedger(Player& player);
void PrintTo(const Ledger& ledger, std::ostream* out);

}  // namespace ff::drive
