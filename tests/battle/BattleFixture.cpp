/*
 * Sets up battles for the tests and moves them on by stepping the world, with the test in the
 * server's part. The constructor creates the manager, the screens and a party, and collects the
 * battle's result signals in `heard`. Start sets a battle going and waits for the loading screen
 * to go, and Begin waits on for kPlayBattle. Every wait goes through Until, which steps one frame
 * at a time and gives up after a limit.
 */
#include "tests/battle/BattleFixture.h"

#include "battle/hud/BattleUI.h"
#include "core/loading/LoadingUI.h"
#include "net/PacketManager.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Season.h"
#include "screens/battle/BattleChoices.h"
#include "screens/battle/BattleSignals.h"

namespace ff {

// The manager comes first, since Battle() reads its instance. The party is given before any battle
// starts.
BattleTest::BattleTest() {
    Object::Create("BattleManager").Add<BattleManager>();
    Open<BattleUI>("BattleUI");
    Open<LoadingUI>("LoadingUI");
    SetParty({kKnight, kArcher, kWitch}, 5);

    BattleSignals& signals = Service<BattleSignals>();
    Hear(signals.showMissionStepResult, "wave");
    Hear(signals.showFirstClearItems, "first clear");
    Hear(signals.showMissionClear, "clear");
    Hear(signals.showMissionFail, "fail");
    signals.showGuildBossResult.Connect(connections, [this](GuildBossResultForm form) {
        // This signal carries a form, so its number is written into the entry, where the others
        // add a fixed word.
        heard.push_back(fmt::format("guild result {}", static_cast<int>(form)));
    });
}

// A deck has five positions, and the arena's begins at index 15 of the 20. A knight, -1 and a
// witch get slots 10 and 12: entries 0 and 15 hold 10, entries 2 and 17 hold 12, and the rest stay
// -1. More than five heroes would write past the end.
void BattleTest::SetParty(const std::vector<int>& heroIDs, int level) {
    std::vector<CardInfo> heroes;
    std::vector<int16_t> decks(20, -1);
    for (size_t position = 0; position < heroIDs.size(); ++position) {
        if (heroIDs[position] != -1) {
            heroes.push_back(MakeHero(10 + static_cast<int>(position), heroIDs[position], level));
            decks[position] = decks[15 + position] = heroes.back()._slot;
        }
    }
    GiveHeroes(heroes, decks);
}

// Some kinds start by a direct call and the others by the server's answer, pushed here. What the
// start reads, such as the selection or the boss's id, is set before it.
void BattleTest::Start(BattleType type, int id) {
    StageSelection& selection = Service<StageSelection>();
    switch (type) {
        case eBattle_Tower:
            selection.SelectedTableID = id;
            Battle().TowerBattleStart();
            break;
        case eBattle_DailyDungeon:
            selection.SelectDailyDungeonData = Table<DailyDungeonData>::GetProperty(id);
            Battle().DailyDungeonBattleStart();
            break;
        case eBattle_MiningDungeon:
            selection.SelectMiningDungeonData = Table<MiningDungeonData>::GetProperty(id);
            Push(S2C_MiningDungeonStart{.key = kKey});
            break;
        case eBattle_GuildBoss:
            Battle().GuildBossBattleStart(50000);
            break;
        case eBattle_PreViewMode:
            Battle().PreViewModeStart(id);
            break;
        default:
            Battle()._bossHeroTableID = worldBossID;
            Push(S2C_BattleStart{.battleType = type, .missionUID = static_cast<int16_t>(id), .key = kKey});
    }
    if (type == eBattle_Arena) {
        // The arena needs this second message for its opponents; a test changes `rivals` before
        // the start to face others.
        Push(S2C_ArenaBattleInfo{.otherUserCardList = rivals, .otherUserItemList = rivalItems, .enemyName = "Rival"});
    }
    Until([] { return !LoadingUI::Instance->IsShown(); });
}

void BattleTest::Begin(BattleType type, int id) {
    Start(type, id);
    UntilState(State::kPlayBattle);
}

// The condition is tested before the first step, so one that already holds costs no frame. Time is
// counted in frames given to the world, whatever the time scale: 20 seconds are about 300 steps.
// The failure does not stop the test, so the caller goes on unless it looks at the result.
bool BattleTest::Until(const std::function<bool()>& condition, float realSeconds) {
    for (float waited = 0.0f; !condition(); waited += frameSeconds) {
        if (waited > realSeconds) {
            ADD_FAILURE() << "Still waiting after " << realSeconds << " seconds";
            return false;
        }
        world.Step(frameSeconds);
    }
    return true;
}

bool BattleTest::UntilState(State state, float realSeconds) {
    return Until([state] { return Battle().IsBattleState(state); }, realSeconds);
}

// Sets both the number and the state, so that no action has to end before the unit counts as dead.
void BattleTest::Kill(Fighter& fighter) {
    fighter._hp = 0;
    fighter.ChangeState(CharacterStateType::eDead);
}

void BattleTest::KillSide(bool isPlayer) {
    for (Fighter* fighter : Battle().Side(isPlayer)) {
        Kill(*fighter);
    }
}

void BattleTest::SettleRequests() {
    // The check for a failure ends the loop when an answer does not shorten the queue but fails
    // the test instead.
    while (PacketManager::Instance->WaitingCount() > 0 && !HasFailure()) {
        Reply(S2C_HeroLock{});
    }
}

// Counts since the last ForgetSent, over the three messages by which the kinds of battle report
// their end.
size_t BattleTest::OutcomeCount() const {
    return Sent<C2S_StepClear>().size() + Sent<C2S_BossBattleEnd>().size() + Sent<C2S_MiningDungeonEnd>().size();
}

}  // namespace ff
