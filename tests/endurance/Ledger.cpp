#include "tests/endurance/Ledger.h"

#include <fmt/format.h>

#include <ostream>

#include "server/Server.h"
#include "server/game/Request.h"
#include "tools/drive/Player.h"

namespace ff::drive {

Ledger ReadLedger(Player& player) {
    Ledger ledger;
    const bool found = player.GetServer().EditAccount([&ledger](server::Request& request) {
        const server::Account& account = request.account;
        ledger = {
            .uid = account.uid,
            .level = account.level,
            .exp = account.exp,
            .gold = account.wallet.gold,
            .mileage = account.wallet.mileage,
            .clearedStage = account.progress.clearedStage,
            .attendanceDays = account.progress.attendanceDays,
            .heroes = account.heroes.size(),
            .items = account.items.size(),
            .mail = account.mail.size(),
            .openBattle = static_cast<int32_t>(account.battle.type),
        };
    });
    if (!found) {
        throw Failure("nobody has logged in");
    }
    return ledger;
}

void PrintTo(const Ledger& ledger, std::ostream* out) {
    *out << fmt::format(
        "account {}: level {}, exp {}, gold {}, mileage {}, stage {}, attended {} days, {} heroes, {} items, {} mails, "
        "open battle {}",
        ledger.uid, ledger.level, ledger.exp, ledger.gold, ledger.mileage, ledger.clearedStage, ledger.attendanceDays,
        ledger.heroes, ledger.items, ledger.mail, ledger.openBattle);
}

}  // namespace ff::drive
