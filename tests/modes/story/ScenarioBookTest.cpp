/*
 * Drives the story book through taps and simulated time, and reads back what its labels, buttons
 * and page animations show. The fixture opens the book and waits a second, so each test starts on
 * page 1 of episode 1 with the opening finished. A page turn is still running 0.2 seconds after a
 * tap and has ended after one second, and the tests choose their waits by that.
 */
#include <gmock/gmock.h>

#include "core/data/Table.h"
#include "modes/story/ScenarioBookUI.h"
#include "tests/modes/ModesFixture.h"

namespace ff {
namespace {

class ScenarioBookTest : public ModesFixture {
protected:
    ScenarioBookTest() {
        // The member below is initialized before this body runs, so the book already exists here.
        book.Show();
        RunFor(1.0f);
    }

    bool IsTurning() const { return IsShown("NextPageAnimation") || IsShown("PrevPageAnimation"); }

    ScenarioBookUI& book = ModesFixture::Open<ScenarioBookUI>("ScenarioBookUI");
};

TEST_F(ScenarioBookTest, TheBookOpensBeforeItsFirstPageShows) {
    // The constructor has already opened the book once, so it is closed first to watch the opening
    // from its beginning.
    book.Hide();
    book.Show();
    EXPECT_FALSE(IsShown("Obj_UI"));
    RunFor(1.0f);
    EXPECT_TRUE(IsShown("Obj_UI"));
    EXPECT_EQ(TextOf("Label_Page"), "Page (1/3)");
    EXPECT_THAT(TextOf("Lebel_Text"), testing::StartsWith("On the night the forest lantern failed"));
    EXPECT_FALSE(IsShown("Obj_PrevButton"));
    EXPECT_TRUE(IsShown("Obj_NextButton"));
}

TEST_F(ScenarioBookTest, ATapDuringATurnIsIgnoredAndTheEndsHaveNoButton) {
    Tap("Obj_NextButton");
    EXPECT_TRUE(IsTurning());
    EXPECT_EQ(book.CurPage(), 1);
    // The handler is called directly in mid-turn. The page must end at 2, so the second call is
    // dropped and not kept for later.
    book.OnNextButtonClick();
    RunFor(1.0f);
    EXPECT_FALSE(IsTurning());
    EXPECT_EQ(book.CurPage(), 2);

    Tap("Obj_NextButton");
    RunFor(1.0f);
    EXPECT_EQ(TextOf("Label_Page"), "Page (3/3)");
    EXPECT_FALSE(IsShown("Obj_NextButton"));
    // The button is hidden on the last page, so this call checks that the handler itself refuses
    // to go past page 3.
    book.OnNextButtonClick();
    EXPECT_FALSE(IsTurning());

    Tap("Obj_PrevButton");
    RunFor(1.0f);
    EXPECT_EQ(book.CurPage(), 2);
}

TEST_F(ScenarioBookTest, AnotherEpisodeEndsTheTurnAndOpensOnItsFirstPage) {
    Tap("Obj_NextButton");
    RunFor(0.2f);
    // Toggles count from 0 and episodes from 1, so Toggle_Episode2 opens episode 3.
    Tap("Toggle_Episode2");
    EXPECT_FALSE(IsTurning());
    EXPECT_EQ(book.CurEpisode(), 3);
    RunFor(1.0f);
    EXPECT_EQ(book.CurPage(), 1);
    EXPECT_EQ(TextOf("Label_Page"), "Page (1/3)");
    EXPECT_THAT(TextOf("Lebel_Text"), testing::StartsWith("One lantern remained"));
}

TEST_F(ScenarioBookTest, ABookLeftInMidTurnOpensAgainAsNew) {
    Tap("Toggle_Episode1");
    Tap("Obj_NextButton");
    RunFor(0.2f);
    book.Hide();
    RunFor(1.0f);
    book.Show();
    // Asked right after Show and before any time passes, so a turn left over from the last visit
    // would be seen here.
    EXPECT_FALSE(book.Owner().Find("NextPageAnimation")->IsActiveInHierarchy());
    RunFor(1.0f);
    EXPECT_FALSE(IsTurning());
    EXPECT_EQ(book.CurEpisode(), 1);
    EXPECT_EQ(book.CurPage(), 1);
    EXPECT_TRUE(book.Owner().Find("Toggle_Episode0")->Get<Toggle>()->Value());
}

TEST_F(ScenarioBookTest, APageThatTheTableLacksIsBlankBetweenItsNeighbours) {
    std::vector<RowPtr<ScenarioTableData>> rows = Table<ScenarioTableData>::DataList();
    // The row goes after the book has opened, so the page must be looked up when it is turned to.
    // The total still reads 3 with one row fewer.
    std::erase_if(rows, [](const RowPtr<ScenarioTableData>& row) { return row->Episode == 1 && row->Page == 2; });
    Table<ScenarioTableData>::SetDataList(rows);
    const auto picture = [this] { return book.Owner().Find("Sprite_Imgae")->Get<Sprite>()->SpriteName(); };
    // The first page must have a picture, or the blank one below would prove nothing.
    ASSERT_NE(picture(), "");

    Tap("Obj_NextButton");
    RunFor(1.0f);
    EXPECT_EQ(TextOf("Label_Page"), "Page (2/3)");
    EXPECT_EQ(TextOf("Lebel_Text"), "");
    EXPECT_EQ(picture(), "");
    EXPECT_TRUE(IsShown("Obj_NextButton"));

    Tap("Obj_NextButton");
    RunFor(1.0f);
    EXPECT_EQ(TextOf("Label_Page"), "Page (3/3)");
    EXPECT_NE(TextOf("Lebel_Text"), "");
    EXPECT_NE(picture(), "");
}

}  // namespace
}  // namespace ff
