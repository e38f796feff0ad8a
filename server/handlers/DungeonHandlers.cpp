// The battles of one wave that cost a key: the tower, the daily dungeon and the mine.
#include "core/tables/RewardRows.h"
#include "core/tables/StageRows.h"
#include "net/protocol/messages/Battle.h"
#include "server/game/Battles.h"
#include "server/game/Missions.h"

namespace ff::server {
namespace {

// Each battle has a start, which checks the player, takes the price and opens a battle, and an
// end, which closes that battle and pays out. The open battle ties the two together: the row ID
// noted at the start decides the payout, so the end message never names its own reward. Ordinary
// refusals go back as result codes, while a floor that is not open throws. All payouts land in the
// account held by the request.
constexpr int kTowerMileage = 2;
constexpr int kDailyMileage = 10;
constexpr int kMiningMileage = 2;

Tower_BattleStartResult StartTower(Request& request, int32_t floor) {
    Account& account = request.account;
    // With clearedFloor at 4, floor 5 passes and floor 6 throws. Floors already cleared stay open
    // and can be fought again.
    if (!request.tables.Find<TowerData>(floor) || floor > account.progress.clearedFloor + 1) {
        throw BadRequest("that floor is not open");
    }
    if (account.IsHeroBoxFull()) {
        return kTower_BattleStartResult_Full_HeroInven;
    }
    if (account.IsItemBoxFull()) {
        return kTower_BattleStartResult_Full_ItemInven;
    }
    // Spend both tests and takes the key, so it follows the box checks; earlier, a player with a
    // full box would lose a key without getting a battle.
    if (!account.energy.towerKeys.Spend()) {
        return kTower_BattleStartResult_NotEnoughKey;
    }
    OpenBattleOf(request, eBattle_Tower, floor);
    return kTower_BattleStartResult_Success;
}

DailyDungeonBattleStartResult StartDailyDungeon(Request& request, const DailyDungeonData& dungeon, bool paysRuby) {
    Account& account = request.account;
    // The day is compared only here. The clear does not ask again, so it pays by the row the
    // battle was opened with.
    if (static_cast<int>(dungeon.Day) != Weekday(request.now)) {
        return kDailyDungeonBattleStartResult_NotMatchDay;
    }
    if (account.IsHeroBoxFull()) {
        return kDailyDungeonBattleStartResult_Full_HeroInven;
    }
    if (account.IsItemBoxFull()) {
        return kDailyDungeonBattleStartResult_Full_ItemInven;
    }
    // The client picks the way to pay. Ruby leaves the keys alone, and running out of keys does
    // not fall back to ruby.
    if (paysRuby) {
        if (!Spend(account.wallet.ruby, dungeon.NeedRuby)) {
            return kDailyDungeonBattleStartResult_NotEnoughRuby;
        }
    } else if (account.energy.dailyDungeonKeys > 0) {
        --account.energy.dailyDungeonKeys;
    } else {
        return kDailyDungeonBattleStartResult_NotEnoughKey;
    }
    OpenBattleOf(request, eBattle_DailyDungeon, dungeon.ID);
    return kDailyDungeonBattleStartResult_Success;
}

}  // namespace

HANDLER(C2S_Tower_BattleStart) {
    request.Reply(S2C_Tower_BattleStart{StartTower(request, message.tableID)});
}

// The climb starts again from the first floor, once a day.
HANDLER(C2S_TowerReset) {
    Progress& progress = request.account.progress;
    if (progress.towerResetToday) {
        request.Reply(S2C_TowerReset{kTowerResetResult_AlredyReset});
        return;
    }
    progress.towerResetToday = true;
    // At zero only the first floor is open, and since ClearTowerFloor compares with this number,
    // the floors' presents can be earned once more.
    progress.clearedFloor = 0;
    request.Reply(S2C_TowerReset{kTowerResetResult_Success});
}

// A floor gives its present the first time and gold ever after.
void ClearTowerFloor(Request& request) {
    const TowerData& floor = Require(request.tables.Find<TowerData>(CloseBattle(request, eBattle_Tower).rowID));
    Account& account = request.account;
    // Gold is the default and gives way only when the floor beats the record. With clearedFloor at
    // 4, winning floor 5 raises it to 5 and gives the present; winning floor 5 again gives gold.
    Reward reward = RewardOf(request.tables, PresentItemType::ePresent_Gold, floor.Gold);
    if (floor.ID > account.progress.clearedFloor) {
        account.progress.clearedFloor = static_cast<int16_t>(floor.ID);
        reward = {floor.PresentItemID, floor.PresentItemCount};
    }
    // The reply is built from what Award returns, not from the reward that was planned.
    reward = Award(request, ePresent_TowerReward, reward);
    account.wallet.mileage += kTowerMileage;
    AdvanceMissions(request, MissionGoal::kTowerWins);
    request.Reply(S2C_Tower_Clear{reward.presentItemID, reward.count});
}

HANDLER(C2S_DailyDungeonBattleStart) {
    const DailyDungeonData& dungeon = Require(request.tables.Find<DailyDungeonData>(message.tableID));
    request.Reply(S2C_DailyDungeonBattleStart{StartDailyDungeon(request, dungeon, message.isUseRuby != 0)});
}

void ClearDailyDungeon(Request& request) {
    const OpenBattle battle = CloseBattle(request, eBattle_DailyDungeon);
    const DailyDungeonData& dungeon = Require(request.tables.Find<DailyDungeonData>(battle.rowID));
    const Reward reward = Award(request, ePresent_DailyDungeonReward, {dungeon.PresentItemID, dungeon.PresentCount});
    request.account.wallet.soulStones += dungeon.HeroPieceCount;
    request.account.wallet.mileage += kDailyMileage;
    AdvanceMissions(request, MissionGoal::kDailyDungeonWins);
    // The client reads an item's id from the second field and a hero's from the count.
    request.Reply(S2C_DailyDungeonClear{.presentItemID = reward.presentItemID,
                                        .subItemID = reward.count,
                                        .itemCount = reward.count,
                                        .soulStoneCount = static_cast<int16_t>(dungeon.HeroPieceCount)});
}

HANDLER(C2S_MiningDungeonStart) {
    const MiningDungeonData& mine = Require(request.tables.Find<MiningDungeonData>(message.tableID));
    // The mine pays only into the wallet, so unlike the other two it does not ask for room in the
    // boxes.
    if (!request.account.energy.miningKeys.Spend()) {
        request.Reply(S2C_MiningDungeonStart{kMiningDungeonStartResult_NotEnoughKey, 0});
        return;
    }
    // The client gets this key and has to send it back in C2S_MiningDungeonEnd, where CloseBattle
    // receives it.
    const int64_t key = OpenBattleOf(request, eBattle_MiningDungeon, mine.ID);
    request.Reply(S2C_MiningDungeonStart{kMiningDungeonStartResult_Success, key});
}

HANDLER(C2S_MiningDungeonEnd) {
    const OpenBattle battle = CloseBattle(request, eBattle_MiningDungeon, message.key);
    const MiningDungeonData& mine = Require(request.tables.Find<MiningDungeonData>(battle.rowID));
    // The ratio is taken when the battle ends, not when it starts. It multiplies the stones alone:
    // 5 stones at a ratio of 2 give 10, with the mileage unchanged.
    const uint8_t ratio = MiningEventRatio(request.now);
    request.account.wallet.awakeStones += mine.ItemAwakeStoneCount * ratio;
    request.account.wallet.mileage += kMiningMileage;
    request.Reply(S2C_MiningDungeonEnd{mine.ID, ratio});
}

}  // namespace ff::server
