// Adventure stages: stamina at the start, gold and hero experience for each wave, and a drop at the end.
#include "core/tables/StageRows.h"
#include "net/protocol/messages/Battle.h"
#include "server/game/Battles.h"
#include "server/game/Missions.h"

namespace ff::server {
namespace {

constexpr int kStagesPerChapter = 9;
constexpr int kMileage = 1;
constexpr int kBlessingPercent = 50;
constexpr int64_t kFirstClearMailSeconds = 2 * kSecondsPerDay;

// Out of a hundred; what is left over drops gold.
constexpr int kHeroDropChance = 35;
constexpr int kItemDropChance = 35;

// The blessing comes first and the boost multiplies its result: 40 becomes 60 with the blessing,
// and 120 with both. Each counts only while its end lies after `now`.
int32_t Boosted(const Request& request, const Buff& boost, int32_t amount) {
    if (request.account.perks.blessingEndsAt > request.now) {
        amount += amount * kBlessingPercent / 100;
    }
    return boost.endsAt > request.now ? amount * kBuffRatio : amount;
}

// Both are for a whole stage. The level table is paced for this much experience.
int32_t StageExp(const Request& request, int stageID) {
    // Stage 1 gives 40 and stage 9 gives 120, before any boost.
    return Boosted(request, request.account.perks.expBuff, 30 + 10 * stageID);
}

int32_t StageGold(const Request& request, int stageID) {
    return Boosted(request, request.account.perks.goldBuff, 100 + 20 * stageID);
}

// Gives `exp` in full to each surviving member of the selected deck, without sharing it out. Slots
// in `survivors` that are not in that team are ignored.
void TrainSurvivors(Request& request, const std::vector<int16_t>& survivors, int32_t exp) {
    S2C_BattleHeroLevelUp trained;
    for (const CardInfo& member : request.account.Team(request.account.selectedDeck)) {
        if (std::ranges::count(survivors, member._slot) > 0) {
            // The team is walked as const, so the hero to change is looked up by its slot.
            CardInfo& hero = *request.account.FindHero(member._slot);
            AddHeroExp(request.tables, hero, exp);
            trained.levelUpHeroes.push_back({hero._slot, hero._level, hero._exp});
        }
    }
    request.Push(trained);
}

// The id that a random row of the chapter's drops names; none when the chapter has no such drop.
template <class Row>
std::optional<int32_t> DrawDrop(Request& request, int stageID, int32_t Row::*dropped) {
    std::vector<RowPtr<Row>> rows = request.tables.Rows<Row>();
    // Stages count from 1: 1 to 9 are chapter 1, and stage 10 begins chapter 2.
    const int chapter = (stageID - 1) / kStagesPerChapter + 1;
    std::erase_if(rows, [chapter](const RowPtr<Row>& row) { return row->GroupID != chapter; });
    if (rows.empty()) {
        return std::nullopt;
    }
    return (*rows[request.random.Range(0, static_cast<int>(rows.size()))]).*dropped;
}

S2C_MissionEnd GiveDrop(Request& request, int stageID, int32_t lastWaveGold) {
    // One roll from 0 to 99 decides: 0 to 34 is a hero, 35 to 69 an item, 70 to 99 gold. A chapter
    // with no drop of the kind rolled gives gold as well.
    const int roll = request.random.Range(0, 100);
    if (roll < kHeroDropChance + kItemDropChance) {
        const bool isHero = roll < kHeroDropChance;
        const auto id = isHero ? DrawDrop(request, stageID, &AdvHeroDropData::HeroTableID)
                               : DrawDrop(request, stageID, &AdvItemDropData::ItemTableID);
        if (id) {
            const auto type = isHero ? PresentItemType::ePresent_Hero : PresentItemType::ePresent_Item;
            Award(request, ePresent_Event, RewardOf(request.tables, type, *id));
            return {isHero ? eDropCard : eDropItem, static_cast<int16_t>(*id), 1};
        }
    }
    const int32_t gold = StageGold(request, stageID);
    request.account.wallet.gold += gold;
    // The last wave's gold is already in the wallet, so it is added to the reported sum only.
    return {eDropGold, 0, gold + lastWaveGold};
}

void NoteFirstClear(Request& request, const AdventureData& stage) {
    // The caller comes here only for a stage above `clearedStage`, so progress never moves back.
    request.account.progress.clearedStage = static_cast<int16_t>(stage.ID);
    const Reward presents[] = {{stage.FirstClearPresentItemID_0, stage.FirstClearPresentItemCount_0},
                               {stage.FirstClearPresentItemID_1, stage.FirstClearPresentItemCount_1}};
    for (const Reward& present : presents) {
        SendMail(request, ePresent_AdventureFirstClear, present, kFirstClearMailSeconds);
    }
}

}  // namespace

BattleStartResult StartAdventure(Request& request, int16_t stageID) {
    // The furthest open stage is the one after the last cleared: with 4 cleared, 1 to 5 can be
    // started.
    if (!request.tables.Find<AdventureData>(stageID) || stageID > request.account.progress.clearedStage + 1) {
        throw BadRequest("that stage is not open");
    }
    // Comes before the battle is opened, so a player short of stamina gets the result code and no
    // battle.
    if (!request.account.energy.pp.Spend()) {
        return kBattleStart_NotEnoughPP;
    }
    OpenBattleOf(request, eBattle_Mission, stageID);
    return kBattleStart_Success;
}

void ClearWave(Request& request, const C2S_StepClear& outcome) {
    OpenBattle& battle = RequireBattle(request, eBattle_Mission, outcome.key);
    const AdventureData& stage = Require(request.tables.Find<AdventureData>(battle.rowID));
    // At least 1, because the stage's gold and experience are divided by it.
    const int waves = std::max(stage.LastStep, 1);

    // Rounded down for each wave: stage 2 pays 140, so three waves pay 46 each and 138 together.
    // Boosts are looked up anew at every wave, so one that ends midway stops counting from there.
    const int32_t gold = StageGold(request, stage.ID) / waves;
    request.account.wallet.gold += gold;
    TrainSurvivors(request, outcome.battleHeroes, StageExp(request, stage.ID) / waves);
    // Every wave but the last replies here with its gold. The last goes on and replies with
    // GiveDrop's result, so each request has just one reply.
    if (++battle.wavesCleared < waves) {
        request.Reply(S2C_StepClear{gold});
        return;
    }

    // From here on only `stage` is used, which belongs to the tables and not to the battle.
    CloseBattle(request, eBattle_Mission);
    AdvanceMissions(request, MissionGoal::kStageWins);
    // The account gets the whole stage's experience at the end, while heroes got theirs wave by
    // wave.
    AddAccountExp(request, StageExp(request, stage.ID));
    request.account.wallet.mileage += kMileage;
    // Clearing a stage again still pays gold, experience and a drop, but sends no first-clear
    // mail.
    if (stage.ID > request.account.progress.clearedStage) {
        NoteFirstClear(request, stage);
    }
    request.Reply(GiveDrop(request, stage.ID, gold));
}

}  // namespace ff::server
