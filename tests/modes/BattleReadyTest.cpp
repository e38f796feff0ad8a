/*
 * Drives the page shown before a battle by taps, signals and server replies, and checks what it
 * displays, sends and stores. The battle kind given to Show decides the page, the info block and
 * the way a battle starts. Decks, speed, skill reservations and stop options live in the shared
 * account and settings, so the tests change those and show the page again to see whether it reads
 * them. Repetition is chosen on the page but takes effect only with a start that goes through.
 */
#include <gmock/gmock.h>

#include "modes/ModeSignals.h"
#include "modes/ready/StagePreview.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Season.h"
#include "tests/modes/ModesFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleReadyTest : public ModesFixture {
protected:
    // The text ends up in the info label of the kind's own block. Time then runs on, so that taps
    // meet a page that has settled.
    void Show(BattleType kind) {
        ready.Show(kind, "Sure?");
        RunFor(0.3f);
    }

    void OpenPresets() {
        Tap("Obj_AutoSettupButton");
        RunFor(0.3f);
    }

    bool IsOn(std::string_view name) const { return ready.Owner().Find(name)->Get<Toggle>()->Value(); }

    // The fallback of -2 keeps a key that was never written apart from -1, which the page stores
    // for an empty place.
    std::vector<int> Stored(int step) const {
        std::vector<int> slots;
        for (int order = 0; order < 3; ++order) {
            slots.push_back(settings.GetInt(fmt::format("AutoSkill_Step_{}_{}", step, order), -2));
        }
        return slots;
    }
};

TEST_F(BattleReadyTest, EachKindHasItsPageItsBlockAndItsOwnRepeatFlag) {
    using enum LobbyPage;
    const struct {
        BattleType kind;
        LobbyPage page;
        const char* info;
        AutoRepeat repeats;
    } cases[] = {
        {eBattle_Mission, kAdventureReady, "_label_Adventure_BattleInfo", {._bAutoMission = true}},
        {eBattle_Tower, kTowerBattleReady, "_label_Adventure_BattleInfo", {.IsTowerDungeonAutoRestart = true}},
        {eBattle_Arena, kArenaReady, "_label_Arena_BattleInfo", {._bArenaAutoRestart = true}},
        {eBattle_Boss, kBossBattleReady, "_label_BossBattle_BattleInfo", {._bBossAutoRestart = true}},
        {eBattle_MiningDungeon,
         kMiningDungeonBattleReady,
         "_label_Adventure_BattleInfo",
         {.IsMiningDungeonAutoRestart = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The flags are shared by the whole loop. Without this, the flag set by one case would
        // still be on in the next and spoil the comparison of the complete set.
        repeat.StopAll();
        Show(c.kind);
        EXPECT_EQ(bar.CurrentStaet(), c.page);
        EXPECT_EQ(TextOf(c.info), "Sure?");
        // The three results add up as 0 or 1, so a sum of 1 means that exactly one block is shown,
        // whichever it is.
        EXPECT_EQ(IsShown("_adventureObj") + IsShown("_arenaObj") + IsShown("_bossBattleObj"), 1);
        EXPECT_EQ(IsShown("Obj_AutoSettupButton"), c.kind == eBattle_Mission);

        Tap("_toggle_AutoRestart");
        // The toggle by itself turns no flag on; the start button does that. A player who ticks it
        // and then leaves has not begun to repeat anything.
        EXPECT_FALSE(repeat.IsAnyOn());
        ready.OnBattleStartButtonClick();
        EXPECT_EQ(repeat, c.repeats);
        EXPECT_FALSE(ready.IsShown());
    }
}

// Tower, daily and mining battles are announced by signal and left to the listeners, while the
// arena and the boss send a message straight away. The list of names heard also proves that each
// signal came once and in order.
TEST_F(BattleReadyTest, StartHandsOverToTheKindsOwnRequest) {
    Hear(Service<ModeSignals>().startTower, "tower");
    Hear(Service<ModeSignals>().startDailyDungeon, "daily");
    Hear(Service<ModeSignals>().startMiningDungeon, "mining");
    const auto start = [this](BattleType kind) {
        Show(kind);
        ready.OnBattleStartButtonClick();
        RunFor(0.2f);
    };
    for (const BattleType kind : {eBattle_Tower, eBattle_DailyDungeon, eBattle_MiningDungeon}) {
        start(kind);
    }
    EXPECT_THAT(heard, ElementsAre("tower", "daily", "mining"));

    start(eBattle_Arena);
    EXPECT_EQ(LastSent<C2S_BattleStart>().battleType, eBattle_Arena);
    Reply(S2C_Ping{});
    start(eBattle_Boss);
    EXPECT_EQ(Sent<C2S_WorldBossHeroID>().size(), 1u);
}

// Page 3, counted from zero, is a chapter that this account may not enter. The toggle is on when
// the start is refused, and a flag set before that check would leave repetition running without a
// battle.
TEST_F(BattleReadyTest, ARefusedStageLeavesRepetitionOff) {
    lobby._missionPage = 3;
    Show(eBattle_Mission);
    Tap("_toggle_AutoRestart");
    Tap("Button_BattleStart");
    EXPECT_THAT(Sent<C2S_BattleStart>(), IsEmpty());
    EXPECT_NE(BoxText(), "");
    EXPECT_FALSE(repeat._bAutoMission);
}

// The refusal is a broadcast, so the page hears it whatever kind it shows. It may react only while
// it shows the mining dungeon; otherwise the tower page would be swept away.
TEST_F(BattleReadyTest, ARefusedMiningStartGoesBackToTheMinesPageOnlyFromItsOwn) {
    Show(eBattle_Tower);
    Service<BattleSignals>().miningStartRefused.Emit();
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kTowerBattleReady);
    Show(eBattle_MiningDungeon);
    Service<BattleSignals>().miningStartRefused.Emit();
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kMiningDungeonUI);
}

// There are three party decks, 0 to 2. The left arrow at deck 0 and the right arrow at deck 2 send
// nothing, hence two requests in total.
TEST_F(BattleReadyTest, DecksChangeWithTheReplyAndStopAtBothEnds) {
    Show(eBattle_Mission);
    Tap("_object_leftArrow");
    EXPECT_THAT(Sent<C2S_SelectDeck>(), IsEmpty());

    Tap("_object_rightArrow");
    EXPECT_EQ(LastSent<C2S_SelectDeck>().index, 1);
    // The request alone changes nothing on screen: deck 0 with its level 7 knight stays until the
    // server confirms deck 1.
    EXPECT_EQ(TextOf("_teamSlots1/_label_Level"), "Lv7");
    Reply(S2C_SelectDeck{1});
    EXPECT_EQ(TextOf("_label_SelectTeam"), "Team 2");
    EXPECT_EQ(TextOf("_teamSlots1/_label_Level"), "Lv8");

    Tap("_object_rightArrow");
    Reply(S2C_SelectDeck{2});
    Tap("_object_rightArrow");
    EXPECT_EQ(Sent<C2S_SelectDeck>().size(), 2u);
}

TEST_F(BattleReadyTest, TheArenaShowsItsOwnDeckYetNeedsAParty) {
    // Party deck 2 is empty, while the arena deck holds the level 9 witch. The page shows the
    // witch, but the start is still refused on account of the empty party.
    UserInfo::Instance->_selectDeck = 2;
    Show(eBattle_Arena);
    EXPECT_EQ(TextOf("_teamSlots1/_label_Level"), "Lv9");
    EXPECT_FALSE(IsShown("_object_leftArrow") || IsShown("_object_rightArrow"));
    Tap("Button_BattleStart");
    EXPECT_THAT(BoxText(), testing::StartsWith("This team is empty."));
    EXPECT_THAT(Sent<C2S_BattleStart>(), IsEmpty());
    EXPECT_TRUE(ready.IsShown());
}

// The setting is 0 with both toggles off, 1 for 2x and 2 for 3x. Tapping one switches the other
// off, and tapping the one that is lit goes back to 0.
TEST_F(BattleReadyTest, TheSpeedTogglesAreAPairThatCanBothBeOff) {
    settings.SetInt("BattleSpeed", 2);
    Show(eBattle_Mission);
    EXPECT_TRUE(IsOn("_toggle_3x"));
    Tap("_toggle_2x");
    EXPECT_EQ(settings.GetInt("BattleSpeed"), 1);
    EXPECT_FALSE(IsOn("_toggle_3x"));

    // A change made during a battle survives the toggles catching up with it.
    settings.SetInt("BattleSpeed", 2);
    Show(eBattle_Mission);
    EXPECT_EQ(settings.GetInt("BattleSpeed"), 2);
    EXPECT_FALSE(IsOn("_toggle_2x"));
    Tap("_toggle_3x");
    EXPECT_EQ(settings.GetInt("BattleSpeed"), 0);
}

// Enemies are taken in the order met, without repeats or -1. The waves add 5003 and 5001, then
// 5004, then 5005 and 5006; that makes five, so 5007 and 5008 are left out. A tower floor without
// a row gives an empty list.
TEST_F(BattleReadyTest, ThePreviewHasTheFirstFiveDifferentEnemiesOfTheWavesFought) {
    auto& stage = const_cast<AdventureData&>(*Table<AdventureData>::GetProperty(11));
    stage._advEnemyInfo = {{{{{5003}, {-1}, {5001}, {5003}, {-1}}},
                            {{{5001}, {5004}, {-1}, {-1}, {-1}}},
                            {{{5005}, {5006}, {5007}, {5008}, {-1}}}}};
    stage.LastStep = 3;
    EXPECT_THAT(PreviewAdventure(11).enemyIDs, ElementsAre(5003, 5001, 5004, 5005, 5006));
    EXPECT_THAT(PreviewTower(1).enemyIDs, ElementsAre(5001, 5002));
    EXPECT_THAT(PreviewTower(999).enemyIDs, IsEmpty());

    // LastStep limits the waves that count. With 2, the third wave drops out and three enemies
    // remain, so slot 3 is the last one shown. Page 1 and number 2 lead to row 11, as a chapter
    // has nine stages: 1 x 9 + 2.
    stage.LastStep = 2;
    lobby._missionPage = 1;
    lobby._missionNumber = 2;
    Show(eBattle_Mission);
    EXPECT_EQ(TextOf("_label_Adventure_StageInfo"), "Amber Dunes 2-2");
    EXPECT_TRUE(IsShown("_adventure_MonsterSloats3"));
    EXPECT_FALSE(IsShown("_adventure_MonsterSloats4"));
}

// The fourth reservation pushes out the oldest: 0, 5, 1 and then 4 leave 5, 1, 4. Tapping a
// reserved skill cancels it, and the later ones move up so that -1 stands only at the end.
TEST_F(BattleReadyTest, EachWaveKeepsItsThreeNewestReservationsInOrder) {
    Show(eBattle_Mission);
    OpenPresets();
    for (const char* skill : {"Skill_0", "Skill_5", "Skill_1", "Skill_4"}) {
        Tap(skill);
    }
    EXPECT_THAT(Stored(0), ElementsAre(5, 1, 4));
    Tap("Skill_5");
    EXPECT_THAT(Stored(0), ElementsAre(1, 4, -1));
    EXPECT_EQ(TextIfShown("Label_AutoSetupSkillReservation4"), "No. 2");
    EXPECT_EQ(TextIfShown("Label_AutoSetupSkillReservation5"), "");

    // The second tab writes to step 1. Step 0 is read again to show that the waves do not share
    // their reservations.
    Tap("Toggle_AutoSetupSkillTab2");
    Tap("Skill_0");
    EXPECT_THAT(Stored(1), ElementsAre(0, -1, -1));
    EXPECT_THAT(Stored(0), ElementsAre(1, 4, -1));
}

// Stored values may be out of range: 10 and -7 are dropped, and 4 moves up to first place. A
// clicked object whose name has no number, or one out of range, must not add or remove a
// reservation.
TEST_F(BattleReadyTest, NumbersThatNameNoSkillSlotCountAsNone) {
    settings.SetInt("AutoSkill_Step_0_0", 10);
    settings.SetInt("AutoSkill_Step_0_1", 4);
    settings.SetInt("AutoSkill_Step_0_2", -7);
    Show(eBattle_Mission);
    OpenPresets();
    EXPECT_EQ(TextIfShown("Label_AutoSetupSkillReservation4"), "No. 1");
    for (const char* name : {"Skill", "Skill_x", "Skill_10", "Skill_-1"}) {
        ready.OnAutoSetupSkillSlotClick(Object::Create(name));
        EXPECT_THAT(Stored(0), ElementsAre(4, -1, -1)) << name;
    }
}

TEST_F(BattleReadyTest, TheStopOptionsAreReadAndStored) {
    // One option starts on and the other unset, so the two taps must end in opposite values. If
    // the page did not read the stored 1, the tap would store 1 again instead of 0.
    settings.SetInt("AutoSetup_AllMaxLevel", 1);
    Show(eBattle_Mission);
    OpenPresets();
    Tap("Toggle_MaxLevelStop");
    Tap("Toggle_AllMaxLevelStop");
    EXPECT_EQ(settings.GetInt("AutoSetup_OnceMaxLevel"), 1);
    EXPECT_EQ(settings.GetInt("AutoSetup_AllMaxLevel"), 0);
}

}  // namespace
}  // namespace ff
