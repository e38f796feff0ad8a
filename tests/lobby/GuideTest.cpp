/*
 * Steps through the guide's groups, tabs and pages on a small table made for the purpose, and
 * checks the address of its pictures. The fixture installs the table and then opens the page, so
 * each test starts on the first tab of the first group. The table has gaps on purpose, and toggles
 * and page labels count from 1 where the table counts from 0.
 */
#include "core/data/Table.h"
#include "engine/platform/Settings.h"
#include "lobby/guide/GuideUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

// LastPage is an index, so 3 means four pages. The picture's name serves as the tab's name too,
// which is why a label below reads "gear".
RowPtr<GuideTableData> MakeTab(int group, int tab, int lastPage, TableText img) {
    auto row = std::make_shared<GuideTableData>();
    row->ID = group * 10 + tab;
    row->GuideGroup = group;
    row->Tab = tab;
    row->LastPage = lastPage;
    row->Img = img;
    row->Name = row->Img;
    return row;
}

class GuideTest : public LobbyFixture {
protected:
    GuideTest() {
        // Group 0 has tabs 0 and 1, group 1 has 0 and 2, group 2 has just tab 1, and the fourth
        // group has none.
        Table<GuideTableData>::SetDataList({MakeTab(0, 0, 3, "skill"), MakeTab(0, 1, 0, "tower"),
                                            MakeTab(1, 0, 1, "hero"), MakeTab(1, 2, 0, "gear"),
                                            MakeTab(2, 1, 2, "shop")});
        bar.ChangeState(LobbyPage::kGuideUI);
        Step();
    }

    bool Shown(std::string_view name) const { return guide.Owner().Find(name, Hidden::kSkipped) != nullptr; }
    std::string Page() const { return TextOf("Label_Page"); }

    GuideUI& guide = Open<GuideUI>("GuideUI");
};

TEST_F(GuideTest, PagesRunFromTheFirstToTheLastWithButtonsOnlyWhereTheyLead) {
    EXPECT_EQ(Page(), "Page (1/4)");
    EXPECT_FALSE(Shown("Obj_PrevButton"));
    EXPECT_TRUE(Shown("Obj_NextButton"));
    for (int page = 2; page <= 4; ++page) {
        Tap("Button_Next");
    }
    EXPECT_EQ(Page(), "Page (4/4)");
    EXPECT_FALSE(Shown("Obj_NextButton"));
    // The button is hidden on the last page, so its handler is called directly; the index has to
    // stay at 3.
    guide.OnNextButtonClick();
    EXPECT_EQ(guide.CurrentPage(), 3);
    Tap("Button_Prev");
    EXPECT_EQ(Page(), "Page (3/4)");

    Tap("Toggle_Tab2");
    EXPECT_EQ(Page(), "Page (1/1)");
    EXPECT_FALSE(Shown("Obj_PrevButton"));
    EXPECT_FALSE(Shown("Obj_NextButton"));
}

TEST_F(GuideTest, ATabWithoutARowIsHiddenAndAGroupOpensOnItsFirstTab) {
    EXPECT_TRUE(Shown("Toggle_Tab2"));
    EXPECT_FALSE(Shown("Toggle_Tab3"));
    // Leaving the first page beforehand shows that a change of group also goes back to page 1.
    Tap("Button_Next");
    Tap("Toggle_Group2");
    EXPECT_EQ(guide.CurrentTab(), 0);
    EXPECT_EQ(Page(), "Page (1/2)");
    EXPECT_FALSE(Shown("Toggle_Tab2"));
    EXPECT_TRUE(Shown("Toggle_Tab3"));
    EXPECT_EQ(TextOf("Toggle_Tab3/Off/Label_Tab_3"), "gear");

    Tap("Toggle_Tab3");
    Tap("Toggle_Group1");
    EXPECT_EQ(guide.CurrentTab(), 0) << "back to the first tab of the group";
    EXPECT_TRUE(guide.Owner().Find("Toggle_Tab1")->Get<Toggle>()->Value());
}

TEST_F(GuideTest, AGroupWithoutATabZeroShowsTheTabsItHas) {
    Tap("Toggle_Group3");
    EXPECT_EQ(guide.CurrentGroup(), 2);
    EXPECT_EQ(guide.CurrentTab(), 1);
    EXPECT_EQ(Page(), "Page (1/3)");
    EXPECT_FALSE(Shown("Toggle_Tab1"));

    // No row exists for this group, so the text, button and picture of the group before must all
    // be cleared.
    Tap("Toggle_Group4");
    EXPECT_EQ(Page(), "") << "a group with no tab at all has no page";
    EXPECT_FALSE(Shown("Obj_NextButton"));
    EXPECT_FALSE(Shown("Sprite_Img"));
}

TEST_F(GuideTest, ReopeningStartsAtTheFirstPageOfTheFirstGroup) {
    // Moves both group and page away from the start, so that anything kept while the page is
    // closed would show on reopening.
    Tap("Toggle_Group2");
    Tap("Button_Next");
    bar.ChangeState(LobbyPage::kLobby);
    bar.ChangeState(LobbyPage::kGuideUI);
    EXPECT_EQ(guide.CurrentGroup(), 0);
    EXPECT_EQ(guide.CurrentTab(), 0);
    EXPECT_EQ(Page(), "Page (1/4)");
    EXPECT_TRUE(guide.Owner().Find("Toggle_Group1")->Get<Toggle>()->Value());
}

TEST_F(GuideTest, PicturesComeFromTheLanguagesFolder) {
    const RowPtr<GuideTableData> skill = MakeTab(0, 0, 3, "skill");
    const struct {
        Language language;
        const char* address;
    } cases[] = {
        {Language::kEnglish, "http://cdn.test/png/guide/eng/skill_2.png"},
        {Language::kIndonesian, "http://cdn.test/png/guide/ind/skill_2.png"},
        {Language::kKorean, "http://cdn.test/png/guide/kor/skill_2.png"},
    };
    for (const auto& c : cases) {
        Service<Settings>().SetInt("VORQ_Lang", static_cast<int>(c.language));
        // The page index goes into the file name as it is, from 0, so this is the third page. The
        // language is looked up at each call.
        EXPECT_EQ(GuideUI::PictureAddress("http://cdn.test/", *skill, 2), c.address);
    }
}

}  // namespace
}  // namespace ff
