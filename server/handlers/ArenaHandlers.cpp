// Arena battles. There are no other players, so a rival is made up to match the challenger's arena team.
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Season.h"
#include "server/game/Battles.h"
#include "server/game/Missions.h"

namespace ff::server {
namespace {

constexpr int32_t kWinTopaz = 12;
// The result screen states this amount by itself.
constexpr int32_t kLossTopaz = 6;
constexpr int kMileage = 2;
constexpr int16_t kLossMark = -1;
constexpr int kLevelSpread = 2;

constexpr std::string_view kRivalNames[] = {"Aldith", "Brannoch", "Corvane", "Dunya", "Elowen", "Fenwick", "Halcyon"};

int Near(Random& random, int level) {
    return std::max(1, level + random.Range(-kLevelSpread, kLevelSpread + 1));
}

// A hero of the same grade and about the same level, of a family that the team does not have yet.
OtherUserCardInfo MatchFor(Request& request, const CardInfo& hero, std::vector<int32_t>& families) {
    auto candidates = CollectableHeroes(request.tables, Require(request.tables.Find<Hero>(hero._baseUID)).Grade);
    std::erase_if(candidates,
                  [&](const RowPtr<Hero>& row) { return std::ranges::count(families, row->EvolutionGroup) > 0; });
    const Hero& row = *candidates.at(request.random.Range(0, static_cast<int>(candidates.size())));
    families.push_back(row.EvolutionGroup);
    return {._baseUID = row.ID,
            ._level =
                static_cast<uint8_t>(std::min(Near(request.random, hero._level), HeroLevelLimit(request.tables, hero))),
            ._enchant = hero._enchant,
            ._weaponItemUID = kEmptyEquipSlot,
            ._armorItemUID = kEmptyEquipSlot,
            ._accessoryUID = kClosedEquipSlot,
            ._weapon2ItemUID = kClosedEquipSlot,
            ._armor2ItemUID = kClosedEquipSlot};
}

}  // namespace

BattleStartResult StartArena(Request& request) {
    if (request.account.Team(kArenaDeck).empty()) {
        throw BadRequest("there is no arena team");
    }
    if (!request.account.energy.sp.Spend()) {
        return kBattleStart_NotEnoughSP;
    }
    OpenBattleOf(request, eBattle_Arena);
    return kBattleStart_Success;
}

S2C_ArenaBattleInfo MakeArenaRival(Request& request) {
    const Account& account = request.account;
    S2C_ArenaBattleInfo rival{
        .enemyLevel = static_cast<int16_t>(Near(request.random, account.level)),
        .enemyMgrLevel = account.commander.level,
        .enemyMgrAttackPoint = account.commander.attackPoint,
        .enemyMgrDefencePoint = account.commander.defencePoint,
        .enemyMgrHPPoint = account.commander.hp,
        .enemyName = std::string(kRivalNames[request.random.Range(0, static_cast<int>(std::size(kRivalNames)))])};
    std::vector<int32_t> families;
    for (const CardInfo& hero : account.Team(kArenaDeck)) {
        rival.otherUserCardList.push_back(MatchFor(request, hero, families));
    }
    return rival;
}

void EndArena(Request& request, const C2S_StepClear& outcome) {
    CloseBattle(request, eBattle_Arena, outcome.key);
    AdvanceMissions(request, MissionGoal::kArenaBattles);
    Wallet& wallet = request.account.wallet;
    if (outcome.missionUID == kLossMark) {
        wallet.topaz += kLossTopaz;
        request.Reply(S2C_ArenaLose{});
        return;
    }
    wallet.topaz += kWinTopaz;
    wallet.mileage += kMileage;
    request.Reply(S2C_MissionEnd{eDropTopaz, 0, kWinTopaz});
}

}  // namespace ff::server
