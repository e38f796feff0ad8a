/*
 * Checks the daily dungeon page, from choosing a row to starting the battle. The server's reply
 * brings the remaining entries and the day, the toggles change day and difficulty, and the two
 * together select a table row that is also put into the shared stage selection. Entering asks for
 * confirmation, sends the row's ID and whether rubies pay for it, and goes to the battle once the
 * server agrees. Replies must come in after the page is shown, which the Open helper takes care
 * of.
 */
#include <gmock/gmock.h>

#include "core/data/Table.h"
#include "modes/ModeSignals.h"
#include "modes/daily/DailyDungeonUI.h"
#include "net/protocol/messages/Battle.h"
#include "tests/modes/ModesFixture.h"

namespace ff {
namespace {

using testing::IsEmpty;

class DailyDungeonTest : public ModesFixture {
protected:
    // The page is shown first and the reply follows, as it is the reply that fills in the count
    // and the day.
    void Open(uint8_t keys, uint8_t day) {
        daily.Show();
        Reply(S2C_DailyDungeonKeyInfo{keys, day});
        RunFor(0.1f);
    }

    bool IsOn(std::string_view name) const { return daily.Owner().Find(name)->Get<Toggle>()->Value(); }

    // The helper above has the same name as the inherited template and hides it, so the base class
    // must be named here.
    DailyDungeonUI& daily = ModesFixture::Open<DailyDungeonUI>("DailyDungeonUI");
};

// The ID is day x 10 + difficulty + 1, so day 6 with difficulty 3 is 64. Days end at 6 and
// difficulties at 3; beyond them the answer is null.
TEST_F(DailyDungeonTest, RowsAreFoundByDayAndDifficulty) {
    const struct {
        int day;
        int level;
        int id;
    } cases[] = {{0, 0, 1}, {1, 0, 11}, {6, 3, 64}, {3, 2, 33}};
    for (const auto& c : cases) {
        const RowPtr<DailyDungeonData> row = DailyDungeonUI::GetData(c.day, c.level);
        ASSERT_NE(row, nullptr) << c.day << " " << c.level;
        EXPECT_EQ(row->ID, c.id);
    }
    EXPECT_EQ(DailyDungeonUI::GetData(7, 0), nullptr);
    EXPECT_EQ(DailyDungeonUI::GetData(1, 4), nullptr);
}

// The day comes from the server with each opening, but the difficulty is the player's and survives
// closing the page. The last choice was 2, so day 2 opens on row 23 and not 21.
TEST_F(DailyDungeonTest, TheServersDayIsShownWithTheDifficultyChosenLast) {
    Open(3, 6);
    EXPECT_TRUE(IsOn("_daysToggle6"));
    EXPECT_TRUE(IsOn("_levelofDifficultyToggle0"));
    EXPECT_EQ(TextOf("Label_DungeonName"), "Topaz Grotto (Easy)");
    EXPECT_EQ(TextOf("_label_RewardItemName"), "Topaz x10");
    EXPECT_EQ(TextOf("_label_RewardHeroPeiceName"), "Soul Stone x3");
    EXPECT_EQ(TextOf("_label_DailyDungeonKeyCount"), "Entries left today: 3");
    EXPECT_EQ(TextOf("_label_LevelOfdiffultyTip3"), "Enemy level 46");

    Tap("_levelofDifficultyToggle2");
    Tap("_daysToggle0");
    EXPECT_EQ(TextOf("_label_RewardItemName"), "Gold x20,000");
    EXPECT_EQ(Service<StageSelection>().SelectDailyDungeonData->ID, 3);

    daily.Hide();
    Open(1, 2);
    EXPECT_TRUE(IsOn("_daysToggle2"));
    EXPECT_TRUE(IsOn("_levelofDifficultyToggle2"));
    EXPECT_EQ(daily.SelectDungeonData()->ID, 23);
    EXPECT_EQ(TextOf("_label_RewardItemName"), "★4 Attacker\nStarling");
}

// Showing the page again while it is open must not reset it. A second reply would otherwise move
// the player from the tapped day 4 to day 5 and change the count to 0.
TEST_F(DailyDungeonTest, AnotherKeyReplyWhileShownIsNotRead) {
    Open(2, 1);
    Tap("_daysToggle4");
    daily.Show();
    Reply(S2C_DailyDungeonKeyInfo{0, 5});
    EXPECT_EQ(daily.DayOfWeek(), 4);
    EXPECT_EQ(TextOf("_label_DailyDungeonKeyCount"), "Entries left today: 2");
}

// Day 1 on the easiest level is row 11, paid with an entry. With none left, the same day on level
// 3 is row 14, paid with rubies. A refusal explains itself in a box; success closes the page and
// sets the battle type.
TEST_F(DailyDungeonTest, AKeyIsSpentWhileThereIsOneAndRubiesAfter) {
    Open(1, 1);
    Tap("Button_Enter");
    EXPECT_EQ(BoxText(), "Enter the dungeon? This uses one of today's entries.");
    TapOk();
    EXPECT_EQ(LastSent<C2S_DailyDungeonBattleStart>().tableID, 11);
    EXPECT_EQ(LastSent<C2S_DailyDungeonBattleStart>().isUseRuby, 0);
    Reply(S2C_DailyDungeonBattleStart{kDailyDungeonBattleStartResult_NotMatchDay});
    EXPECT_EQ(BoxText(), "This dungeon opens on another day. Today's is waiting for you!");
    TapOk();

    daily.Hide();
    Open(0, 1);
    Tap("_levelofDifficultyToggle3");
    // The signal from the ready page must lead to the same question as the enter button.
    Service<ModeSignals>().startDailyDungeon.Emit();
    EXPECT_EQ(BoxText(), "No entries are left today.\nEnter for [ffd95e]40 rubies[-]?");
    TapOk();
    EXPECT_EQ(LastSent<C2S_DailyDungeonBattleStart>().tableID, 14);
    EXPECT_EQ(LastSent<C2S_DailyDungeonBattleStart>().isUseRuby, 1);
    Reply(S2C_DailyDungeonBattleStart{kDailyDungeonBattleStartResult_Success});
    EXPECT_FALSE(daily.IsShown());
    EXPECT_EQ(battle._battleType, eBattle_DailyDungeon);
}

// Day 9 has no row and no toggle. The shared selection has to be null as well, or the battle could
// start with a dungeon chosen earlier. The enter button then does nothing, without even a message.
TEST_F(DailyDungeonTest, ADayBeyondTheWeekChoosesNoRowAndStartsNothing) {
    Open(3, 9);
    EXPECT_EQ(daily.SelectDungeonData(), nullptr);
    EXPECT_EQ(Service<StageSelection>().SelectDailyDungeonData, nullptr);
    EXPECT_EQ(TextOf("Label_DungeonName"), "");
    for (int day = 0; day < 7; ++day) {
        EXPECT_FALSE(IsOn(fmt::format("_daysToggle{}", day)));
    }
    Tap("Button_Enter");
    EXPECT_EQ(BoxText(), "");
    EXPECT_THAT(Sent<C2S_DailyDungeonBattleStart>(), IsEmpty());
}

TEST_F(DailyDungeonTest, ARewardWithoutItsRowIsLeftAsItWasWhileTheRestIsShown) {
    std::vector<RowPtr<DailyDungeonData>> rows = Table<DailyDungeonData>::DataList();
    for (RowPtr<DailyDungeonData>& row : rows) {
        if (row->ID == 62) {
            // The row is copied before it is changed, because the list holds shared pointers and
            // other holders would see the change too.
            auto changed = std::make_shared<DailyDungeonData>(*row);
            changed->PresentItemID = 999999;
            changed->HeroPieceCount = 7;
            row = changed;
        }
    }
    Table<DailyDungeonData>::SetDataList(rows);
    Open(3, 6);
    // Row 61 is on screen first, so that there is a known reward to be left behind. Row 62 then
    // names an item that does not exist: its reward label keeps the old text while name, pieces
    // and level tips move on.
    ASSERT_EQ(TextOf("_label_RewardItemName"), "Topaz x10");

    Tap("_levelofDifficultyToggle1");
    EXPECT_EQ(daily.SelectDungeonData()->ID, 62);
    EXPECT_EQ(TextOf("Label_DungeonName"), Table<DailyDungeonData>::GetProperty(62)->Name);
    EXPECT_EQ(TextOf("_label_RewardItemName"), "Topaz x10");
    EXPECT_EQ(TextOf("_label_RewardHeroPeiceName"), "Soul Stone x7");
    EXPECT_EQ(TextOf("_label_LevelOfdiffultyTip3"), "Enemy level 46");
}

TEST_F(DailyDungeonTest, AnEmptyTeamIsToldToFillItFirst) {
    // Party deck 2 has no heroes. The box is a notice and not the usual question, so pressing OK
    // must send nothing although entries are left.
    UserInfo::Instance->_selectDeck = 2;
    Open(3, 1);
    Tap("Button_Enter");
    EXPECT_EQ(BoxText(), "Your team is empty.\nPut a hero in it first.");
    TapOk();
    EXPECT_THAT(Sent<C2S_DailyDungeonBattleStart>(), IsEmpty());
}

}  // namespace
}  // namespace ff
