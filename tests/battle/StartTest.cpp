/*
 * Starts battles of every kind listed through the fixture's faked server and checks what stands on
 * the field when they open. One group follows the start itself: scene, first state, requests and
 * refusals. The other follows the team: which deck fights, where its heroes stand, and what levels
 * and items add to their stats. Players and enemies are numbered by who is present, while
 * _battlePos keeps the position in the team, so the two differ as soon as there is a gap.
 */
#include "core/account/UserInfo.h"
#include "core/data/TableQueries.h"
#include "core/loading/LoadingUI.h"
#include "core/text/Texts.h"
#include "engine/scene/Scenes.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Item.h"
#include "net/protocol/messages/Season.h"
#include "screens/battle/BattleChoices.h"
#include "screens/battle/BattleSignals.h"
#include "tests/battle/BattleFixture.h"

namespace ff {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using StartTest = BattleTest;
using TeamTest = BattleTest;

TEST_F(StartTest, EachKindOpensInItsOwnSceneAndWay) {
    const struct {
        BattleType type;
        int id;
        std::string scene;
        State firstState;
        size_t players, enemies;
        int enemyID, enemyLevel;
    } kinds[] = {
        {eBattle_Mission, 1, "Stage_Forest", State::kPlayerShow, 3, 2, 5001, 1},
        {eBattle_Tower, 2, "tower01", State::kWaitStart, 3, 5, 5003, 8},
        {eBattle_Arena, 0, "Arena", State::kWaitStart, 3, 2, kKnight, 5},
        {eBattle_Boss, -1, "BossBattle_01", State::kEnemyShow, 3, 1, 90001, 32},
        {eBattle_DailyDungeon, 11, "daillydungeon", State::kPlayerShow, 3, 5, 5010, 8},
        {eBattle_GuildBoss, 0, "GuildBossBattle_01", State::kEnemyShow, 3, 1, 90002, 50},
        {eBattle_MiningDungeon, 1, "arousaldungeon", State::kEnemyShow, 3, 5, 5010, 10},
        {eBattle_PreViewMode, kWitch, "Stage_Forest", State::kPlayerShow, 1, 1, 1001, 30},
    };
    // The kinds run one after another in a single test, so fighters left over from one would upset
    // the counts of the next.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.scene);
        Start(kind.type, kind.id);
        EXPECT_EQ(Service<Scenes>().Current(), kind.scene);
        // Read directly after the start, before any time passes and the battle moves on to its
        // next state.
        EXPECT_TRUE(Battle().IsBattleState(kind.firstState));
        EXPECT_EQ(Battle().Side(true).size(), kind.players);
        // An assertion and not an expectation, because the next line needs an enemy at index 0.
        ASSERT_EQ(Battle().Side(false).size(), kind.enemies);
        EXPECT_EQ(std::tuple(Enemy(0)._baseInfo->ID, Enemy(0)._level), std::tuple(kind.enemyID, kind.enemyLevel));

        // However a kind opens, by the time play begins the units must have ended their entrance,
        // idle and standing exactly on their places.
        UntilState(State::kPlayBattle);
        for (const Character& unit : Characters(Battle().Everyone())) {
            EXPECT_TRUE(unit.IsPlayAnimation("idle"));
            EXPECT_LT(glm::distance(unit.Owner().Position(), unit.Owner().Parent()->Position()), 0.001f);
            EXPECT_LT(glm::distance(unit.Owner().Position(), unit.DefaultPos), 0.001f);
        }
    }
}

TEST_F(StartTest, TheWorldBossIsFixedBeforeItsStartIsRequested) {
    Battle().Send_C2S_BattleStart(eBattle_Boss, 7);
    // The first request only asks which boss it is. The start goes out after the answer, and with
    // -1 in place of the 7 given above.
    EXPECT_TRUE(Sent<C2S_BattleStart>().empty());
    Reply(S2C_WorldBossHeroID{90001});
    EXPECT_EQ(Battle()._bossHeroTableID, 90001);
    EXPECT_EQ(LastSent<C2S_BattleStart>().battleType, eBattle_Boss);
    EXPECT_EQ(LastSent<C2S_BattleStart>().missionUID, -1);
    EXPECT_FALSE(LoadingUI::Instance->IsShown());
}

TEST_F(StartTest, ARefusalExplainsItselfAndStopsRepeating) {
    AutoRepeat& repeat = Service<AutoRepeat>();
    repeat = {true, true, true, true, true};
    Hear(Service<BattleSignals>().miningStartRefused, "back");
    Push(S2C_MiningDungeonStart{kMiningDungeonStartResult_NotEnoughKey});
    EXPECT_EQ(BoxText(), GameText("kMiningDungeonStartResult_NotEnoughKey"));
    // A refused mining start clears the last of the five flags and leaves the other four running.
    EXPECT_EQ(repeat, (AutoRepeat{true, true, true, true, false}));
    EXPECT_EQ(Battle()._battleType, eBattle_None);
    EXPECT_THAT(heard, ElementsAre("back"));

    const char* keys[] = {"kBattleStart_NotEnoughPP", "kBattleStart_NotEnoughSP", "kBattleStart_NotArenaSeason",
                          "kBattleStart_NotWorldBossSeason", "kBattleStart_NotEnoughBossPP"};
    // Results count from 1 and the keys from 0, so result 1 explains itself with
    // kBattleStart_NotEnoughPP.
    for (int16_t result = 1; result <= 5; ++result) {
        Push(S2C_BattleStart{BattleStartResult{result}, eBattle_Mission, 1});
        EXPECT_EQ(BoxText(), GameText(keys[result - 1]));
    }
    // The refused missions have cleared the four flags that the mining refusal left on.
    EXPECT_FALSE(repeat.IsAnyOn());
    EXPECT_FALSE(LoadingUI::Instance->IsShown());
}

TEST_F(TeamTest, GapsAndMissingModelsLeavePositionsEmpty) {
    // A hero whose model cannot be found is left out and reported once, and the battle still
    // starts.
    Edit<Hero>(kPriestess).Res = "Nothing";
    SetParty({kKnight, -1, kArcher, kPriestess, kWitch}, 30);
    Start(eBattle_Tower);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Nothing")));
    ASSERT_EQ(Battle().Side(true).size(), 3u);
    // Three of five positions are filled: 0, 2 and 4. Player(1) is therefore at position 2, and
    // Player(2), at position 4, stands under L1_05 because the scene counts from 1.
    EXPECT_EQ(Player(1)._battlePos, 2);
    EXPECT_EQ(Player(2).Owner().Parent()->Name(), "L1_05");
    // Level 30 would earn a buff, but a team with gaps gets none.
    EXPECT_EQ(Player(0).GetTeamLevelBuff_Attack(), 0.0f);
}

TEST_F(TeamTest, TheChosenDeckFightsExceptInTheArena) {
    // Four decks of five positions lie one after another, with -1 for an empty place. Entry 11 is
    // deck 2, position 1, and entry 19 is deck 3, position 4.
    std::vector<int16_t> decks(20, -1);
    decks[0] = 10;
    decks[11] = 11;
    decks[19] = 12;
    GiveHeroes({MakeHero(10, kKnight), MakeHero(11, kArcher), MakeHero(12, kWitch)}, decks);
    // The tower follows this choice. The arena fights with deck 3 regardless, which is why the
    // witch appears there.
    UserInfo::Instance->_selectDeck = 2;
    for (const auto& [type, heroID, position] : {std::tuple{eBattle_Tower, kArcher, 1}, {eBattle_Arena, kWitch, 4}}) {
        Start(type);
        EXPECT_EQ(std::tuple(Player(0)._baseInfo->ID, Player(0)._battlePos), std::tuple(heroID, position));
    }
}

TEST_F(TeamTest, AFullTeamEarnsTheBuffOfItsLowestTenLevelsExceptAgainstTheGuildBoss) {
    // The rows are changed in place and hold percentages: 25 is read back as 0.25 below.
    const_cast<TeamLevelBuffData&>(*TeamLevelBuffTable::GetListData(20, true)).Attack = 25;
    const_cast<TeamLevelBuffData&>(*TeamLevelBuffTable::GetListData(40, true)).Attack = 50;
    SetParty({kKnight, kKnight, kArcher, kArcher, kWitch}, 29);
    rivals.assign(5, {._baseUID = kKnight, ._level = 60});
    // One weaker rival decides for its whole side: 41 is rounded down to 40, although the others
    // have 60. On the player's side 29 becomes 20.
    rivals[4]._level = 41;

    Start(eBattle_Arena);
    EXPECT_EQ(Battle().GetApplyPlayerTeamBuffLevel(), 20);
    EXPECT_EQ(Player(4).GetTeamLevelBuff_Attack(), 0.25f);
    EXPECT_EQ(Enemy(0).GetTeamLevelBuff_Attack(), 0.5f);

    Start(eBattle_GuildBoss);
    // The same full team earns nothing here, so the level itself is reported as 0.
    EXPECT_EQ(Battle().GetApplyPlayerTeamBuffLevel(), 0);
    EXPECT_EQ(Player(4).GetTeamLevelBuff_Attack(), 0.0f);
    EXPECT_EQ(Enemy(0)._hp, 50000);
}

TEST_F(TeamTest, EachSideOfTheArenaWearsItsOwnItems) {
    ItemData& sword = Edit<ItemData>(101);
    sword.Type = ItemType::eIT_Weapon;
    sword.SubType = ItemSubType::eIST_None;
    Edit<Hero>(kKnight).AttackPoint = 100;
    // Without level bonuses the expected attack is made up of the hero, the item and the commander
    // alone.
    Table<LevelBonusTableData>::RemoveAll();
    // Even an empty commander is worth one level's bonus, so commanderBonus appears once in both
    // results.
    UserInfo::Instance->_managerInfo = {};
    const int commanderBonus = GlobalValue("CommanderBonus_Attack");

    CardInfo hero = MakeHero(10, kKnight);
    hero._weaponItemUID = 7;
    std::vector<int16_t> decks(16, -1);
    // Entry 15 is the first position of deck 3, the deck that fights in the arena.
    decks[15] = 10;
    GiveHeroes({hero}, decks);
    Push(S2C_ItemInvenInfo{50, {{.uid = 7, .tableID = 101, .point = 10, .enchant = 5}}});
    rivals = {{._baseUID = 424242}, {._baseUID = kKnight, ._level = 1, ._weapon2ItemUID = 7}};
    // The rival's item has the same uid as the player's but 300 points. A lookup in the wrong
    // inventory would give 400 to the player or 120 to the rival.
    rivalItems = {{.uid = 7, .tableID = 101, .point = 300}};

    Start(eBattle_Arena);
    EXPECT_EQ(Player(0)._attackPoint, 120 + commanderBonus);
    EXPECT_EQ(Enemy(0)._attackPoint, 400 + commanderBonus);
    // The first rival's hero does not exist. It is reported and skipped, and its position stays
    // empty, so the first enemy present stands at 1.
    EXPECT_EQ(Enemy(0)._battlePos, 1);
    EXPECT_THAT(TakeErrors(), Contains("Arena Enemy Hero Not Found ID = 424242"));
}

}  // namespace
}  // namespace ff
