// What the server has paid into an account, read back after a run to see that nothing was lost or paid twice.
#pragma once

#include <cstdint>
#include <iosfwd>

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
    size_t mail = 0;
    // Of the battle that the server still waits to hear about.
    int32_t openBattle = 0;

    bool operator==(const Ledger&) const = default;
};

// Of the account that logged in last.
Ledger ReadLedger(Player& player);
void PrintTo(const Ledger& ledger, std::ostream* out);

}  // namespace ff::drive
