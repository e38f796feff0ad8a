/*
 * Checks the tower screen at two levels: the pure arithmetic that places its window of rows, and
 * the live screen with its key countdown, floor choice, scrolling, battle start and reset. Six
 * rows stand for a tower of any height, so the screen keeps a start slot and a camera position
 * that must move together. The tests set the cleared floor in the shared UserInfo, show the
 * screen, and answer as the server would with Reply or Push.
 */
#include <gmock/gmock.h>

#include "core/account/AccountEvents.h"
#include "modes/tower/TowerUI.h"
#include "modes/tower/TowerWindow.h"
#include "net/protocol/messages/Battle.h"
#include "tests/modes/ModesFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;

// The choice is the floor after the last cleared one, held to the tower's height: 25 cleared of 20
// still chooses 20. The window starts no later than floors minus six rows, 20 - 6 = 14, and never
// below 0. With rows 201 apart, the camera stands 1.5 rows lower (301.5) for floor 17 in the third
// row, and 3 rows lower (603) for floor 20 in the sixth.
TEST(TowerWindowTest, OpensOnTheNextFloorAndStopsAtBothEnds) {
    const struct {
        int cleared;
        int floors;
        TowerWindow expected;
    } cases[] = {
        {0, 20, {.selection = 1, .startSlot = 0, .cameraY = -464.0f}},
        {10, 20, {.selection = 11, .startSlot = 10, .cameraY = -464.0f}},
        // Near the top the window stops, and the camera goes down to the chosen floor.
        {16, 20, {.selection = 17, .startSlot = 14, .cameraY = -765.5f}},
        {20, 20, {.selection = 20, .startSlot = 14, .cameraY = -1067.0f}},
        {25, 20, {.selection = 20, .startSlot = 14, .cameraY = -1067.0f}},
        // A tower lower than the window begins at its first floor.
        {2, 3, {.selection = 3, .startSlot = 0, .cameraY = -765.5f}},
        {0, 0, {.selection = 0, .startSlot = 0, .cameraY = -464.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cleared << " of " << c.floors);
        const TowerWindow window = OpenTowerWindow(c.cleared, c.floors, -464.0f);
        EXPECT_EQ(window.selection, c.expected.selection);
        EXPECT_EQ(window.startSlot, c.expected.startSlot);
        EXPECT_FLOAT_EQ(window.cameraY, c.expected.cameraY);
    }
}

class TowerTest : public ModesFixture {
protected:
    // The cleared floor has to be set before Show, which reads it to choose the next floor. The
    // key reply comes after Show, as it answers the screen, and a waiting repeat starts its battle
    // on it.
    void Open(int cleared, int32_t keys = 5, int64_t seconds = 0) {
        UserInfo::Instance->_towerClearIndex = static_cast<int16_t>(cleared);
        tower.Show();
        Reply(S2C_TowerKeyInfo{keys, seconds});
        RunFor(0.1f);
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& slot : tower.Slots()) {
            titles.push_back(slot->Owner().Find("_label_Title")->Get<Label>()->Text());
        }
        return titles;
    }

    Vec3 Camera() const { return tower.Owner().Find("_draggableCamera")->LocalPosition(); }
    void MoveCamera(float y) { tower.Owner().Find("_draggableCamera")->SetLocalPosition(Vec3(5000.0f, y, 0.0f)); }

    // The qualified name is needed because the Open above hides the template of the base class.
    TowerUI& tower = ModesFixture::Open<TowerUI>("TowerUI");
};

TEST_F(TowerTest, TheKeysShowTheirCountAndTheTimeToTheNext) {
    Open(0, 2, 300);
    // 125 seconds are 2 * 60 + 5, hence "2:05" with the seconds padded to two digits.
    UserInfo::Instance->_towerKeyNextChargeTime = 125;
    tower.UpdateCargeLabel();
    EXPECT_EQ(TextOf("_label_ChargeTime"), "2:05");
    std::vector<Color> colours;
    for (int i = 1; i <= 5; ++i) {
        colours.push_back(tower.Owner().Find(fmt::format("_sprite_Keys{}", i))->Get<Sprite>()->GetColor());
    }
    const Color held{1.0f, 1.0f, 1.0f, 1.0f};
    const Color missing{0.3f, 0.3f, 0.3f, 1.0f};
    // The first two of the five sprites are lit for the two keys held, and the others are
    // darkened.
    EXPECT_THAT(colours, ElementsAre(held, held, missing, missing, missing));

    // The event makes the screen draw again, and the running countdown must survive that.
    Service<AccountEvents>().towerKeyChanged.Emit();
    EXPECT_EQ(TextOf("_label_ChargeTime"), "2:05");
    // The last key comes in answer to the countdown's own request, which tells nobody.
    Push(S2C_TowerKeyInfo{5, 0});
    Step();
    EXPECT_FALSE(IsShown("_label_ChargeTime"));
}

TEST_F(TowerTest, TheNextFloorIsChosenWithItsFirstClearPresent) {
    Open(0);
    EXPECT_THAT(Titles(), ElementsAre("Floor 1", "Floor 2", "Floor 3", "Floor 4", "Floor 5", "Floor 6"));
    EXPECT_EQ(tower.SelectedTableID(), 1);
    // The choice is also published to the StageSelection service, so both must name the same
    // floor.
    EXPECT_EQ(Service<StageSelection>().SelectedTableID, 1);
    EXPECT_EQ(TextOf("_label_FloorClearReward"), "First clear of floor 1");
    EXPECT_EQ(TextOf("_rewardSlot/_label_Reward"), "Ruby x25");
}

TEST_F(TowerTest, ACleardFloorPaysGoldAndOnlyTheNextOneAfterItMayStart) {
    Open(3);
    EXPECT_EQ(tower.SelectedTableID(), 4);
    EXPECT_TRUE(tower.Owner().FindPath("_listObj")->Children().front()->Find("_sprite_Clear")->IsActiveInHierarchy());
    // Floor 2 is already cleared, so its reward changes from the first-clear present to gold.
    tower.OnSlected(2);
    EXPECT_EQ(TextOf("_label_FloorClearReward"), "Gold for floor 2 again");
    EXPECT_EQ(TextOf("_rewardSlot/_label_Reward"), "Gold x700");

    // With three floors cleared, floor 5 may be looked at but not started, since floor 4 is still
    // open. The box has to be closed before the next tap.
    tower.OnSlected(5);
    Tap("_button_BattleStart");
    EXPECT_EQ(BoxText(), "Clear the floors below this one first.");
    EXPECT_FALSE(ready.IsShown());
    TapOk();

    tower.OnSlected(4);
    Tap("_button_BattleStart");
    EXPECT_TRUE(ready.IsShown());
    ready.OnBattleStartButtonClick();
    // The request leaves only from the preparation screen's button, and it carries the floor
    // chosen in the tower.
    EXPECT_EQ(LastSent<C2S_Tower_BattleStart>().tableID, 4);
}

TEST_F(TowerTest, TheWindowFollowsTheCameraOneRowAFrame) {
    Open(0);
    // 610 is a little over three rows of 201. One step moves the window by one row and brings the
    // camera back up by the same 201, from 610 to 409 below the top, so the rows seem to stay in
    // place on the screen.
    MoveCamera(-464.0f - 610.0f);
    Step();
    EXPECT_EQ(tower.CurStartSlot(), 1);
    EXPECT_FLOAT_EQ(Camera().y, -464.0f - 409.0f);
    EXPECT_THAT(Titles(), ElementsAre("Floor 2", "Floor 3", "Floor 4", "Floor 5", "Floor 6", "Floor 7"));
    // The last row keeps its place at 5 * 201 = 1005 below the first; the rows change their
    // floors.
    EXPECT_EQ(tower.Slots()[5]->Owner().LocalPosition().y, -1005.0f);

    // The same step the other way: the window goes back one row, and the camera is pushed down by
    // 201, from -464 to -665.
    MoveCamera(-464.0f);
    Step();
    EXPECT_EQ(tower.CurStartSlot(), 0);
    EXPECT_FLOAT_EQ(Camera().y, -665.0f);
    EXPECT_EQ(tower.Slots().size(), 6u);
    EXPECT_EQ(Titles().front(), "Floor 1");
}

TEST_F(TowerTest, ARowWithoutAFloorIgnoresTaps) {
    Open(0);
    TowerEnemyInfoSlotUI& row = *tower.Slots()[2];
    row.SetInfo(99, nullptr);
    EXPECT_FALSE(row.Owner().Get<Toggle>()->IsEnabled());
    // Called directly, because a disabled toggle would stop a tap before it reached the handler.
    row.OnToggleButtonClick();
    EXPECT_EQ(tower.SelectedTableID(), 1);

    // An unknown floor clears the selected data, yet the labels keep the text of the last valid
    // floor.
    tower.OnSlected(99);
    EXPECT_EQ(tower.CurrentSelectData(), nullptr);
    EXPECT_EQ(TextOf("_label_FloorClearReward"), "First clear of floor 1");
}

TEST_F(TowerTest, ARefusedClimbStopsTheRepeatAndLeavesThePreparation) {
    Open(0);
    Tap("_button_BattleStart");
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kTowerBattleReady);
    // The repeat flag and the battle type are set by hand, so that the refusal has something to
    // undo. It must switch off the repeat, reset the battle type and leave the preparation page.
    repeat.IsTowerDungeonAutoRestart = true;
    battle.SetBattleType(eBattle_Tower);
    tower.Send_BattleStart();
    Reply(S2C_Tower_BattleStart{kTower_BattleStartResult_NotEnoughKey});
    EXPECT_THAT(BoxText(), testing::StartsWith("You have no tower key left."));
    EXPECT_FALSE(repeat.IsAnyOn());
    EXPECT_EQ(battle._battleType, eBattle_None);
    EXPECT_NE(bar.CurrentStaet(), LobbyPage::kTowerBattleReady);
}

TEST_F(TowerTest, TheRepeatClimbsTheSameFloorAgainAsSoonAsTheKeysAreKnown) {
    Open(2);
    // Floor 2 is cleared already and is chosen against the default. Without the repeat, opening
    // with three floors cleared would choose floor 4; with it, the key reply inside Open sends
    // floor 2 again.
    tower.OnSlected(2);
    repeat.IsTowerDungeonAutoRestart = true;
    UserInfo::Instance->_towerClearIndex = 3;
    Open(3);
    EXPECT_EQ(LastSent<C2S_Tower_BattleStart>().tableID, 2);
    EXPECT_EQ(tower.SelectedTableID(), 2);
}

TEST_F(TowerTest, AResetStartsAgainFromTheFirstFloorOnlyWhenTheServerAgrees) {
    Open(5);
    Tap("Button_Reset");
    EXPECT_EQ(BoxText(), "Start the climb again from the first floor?\nYou may do this once a day.");
    TapOk();
    EXPECT_THAT(Sent<C2S_TowerReset>(), testing::SizeIs(1));
    Reply(S2C_TowerReset{kTowerResetResult_AlredyReset});
    EXPECT_EQ(BoxText(), "You have already started over today. Come back tomorrow!");
    // A refusal leaves the progress as it was. Only the success reply below sets it to 0, which
    // also moves the choice and the window back to floor 1.
    EXPECT_EQ(UserInfo::Instance->_towerClearIndex, 5);
    TapOk();

    tower.Send_C2S_TowerReset();
    Reply(S2C_TowerReset{kTowerResetResult_Success});
    EXPECT_EQ(UserInfo::Instance->_towerClearIndex, 0);
    EXPECT_EQ(tower.SelectedTableID(), 1);
    EXPECT_EQ(Titles().front(), "Floor 1");
}

}  // namespace
}  // namespace ff
