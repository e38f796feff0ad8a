// The encyclopedia: its tabs and list, a hero's page, its chain, and the way to a practice fight and back.
#include "core/data/Table.h"
#include "core/loading/LoadingUI.h"
#include "core/text/Texts.h"
#include "lobby/bible/BibleRules.h"
#include "lobby/bible/HeroBibleHeroInfoUI.h"
#include "lobby/bible/HeroBibleSlotUI.h"
#include "lobby/bible/HeroBibleUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

// A row for one tab of the book. Entries point to it by `id`, which need not match the place of
// its button.
RowPtr<BibleData> Tab(int id, TableText name) {
    auto row = std::make_shared<BibleData>();
    row->ID = id;
    row->Name = name;
    return row;
}

// Places a hero under a tab. The ID is made from both, as in 1 * 10000 + 1003 = 11003, so it stays
// distinct as long as hero IDs are below 10000.
RowPtr<BibleGroupData> Entry(int tab, int heroID) {
    auto row = std::make_shared<BibleGroupData>();
    row->ID = tab * 10000 + heroID;
    row->BibleGroupID = tab;
    row->HeroTableID = heroID;
    return row;
}

using BibleRulesTest = GameTest;

TEST_F(BibleRulesTest, ListsATabInEntryOrderAndSkipsUnknownHeroes) {
    // Tab 1 has the entries 1003, 777 and 1001. The unknown 777 drops out and the rest keep the
    // order of the entries, not that of their IDs.
    Table<BibleGroupData>::SetDataList({Entry(1, 1003), Entry(2, 1011), Entry(1, 777), Entry(1, 1001)});
    std::vector<int> ids;
    for (const RowPtr<Hero>& hero : BibleHeroes(1)) {
        ids.push_back(hero->ID);
    }
    EXPECT_EQ(ids, (std::vector{1003, 1001}));
    EXPECT_TRUE(BibleHeroes(9).empty());
}

TEST(BibleRules, ShowsAHeroAtLevelThirtyAndEnchantFive) {
    Hero hero;
    hero.Grade = 1;
    hero.AttackPoint = 100;
    hero.DefencePoint = 100;
    hero.MaxHP = 1000;
    hero.AttackSpeed = 1234;
    // 1.05 ^ 34 = 5.2533 and 1.03 ^ 34 = 2.7319, in single precision.
    EXPECT_EQ(BiblePower(hero), (HeroPower{.attack = 525, .defence = 273, .hp = 2731, .attackSpeed = 1234}));
    // Two thousand million times 5.25 does not fit into 32 bits. The result must stop at the
    // largest value instead of wrapping round to a negative one.
    hero.AttackPoint = 2'000'000'000;
    EXPECT_EQ(BiblePower(hero).attack, INT32_MAX);
}

TEST_F(BibleRulesTest, AChainIsTheWholeEvolutionGroupInTableOrder) {
    // Starts from the third form, so the chain has to reach back to the forms before it as well as
    // on to the later ones.
    const RowPtr<Hero> bram = Table<Hero>::GetProperty(1003);
    std::vector<int> ids;
    for (const RowPtr<Hero>& member : EvolutionChain(*bram)) {
        ids.push_back(member->ID);
    }
    EXPECT_EQ(ids, (std::vector{1001, 1002, 1003, 1004, 1005, 1006, 1007}));
}

class HeroBibleTest : public LobbyFixture {
protected:
    void OpenBible() {
        bar.ChangeState(LobbyPage::kHeroBible);
        Step();
    }

    // Reads the cells, not the data, so a long tab yields the heroes inside the current window.
    // bible.Heroes() gives the whole tab.
    std::vector<int> Listed() const {
        std::vector<int> ids;
        for (const HeroBibleSlotUI* slot : bible.Owner().GetAllInChildren<HeroBibleSlotUI>()) {
            ids.push_back(slot->Info()->ID);
        }
        return ids;
    }

    RecycledHeroList& List() const { return *bible.Owner().GetInChildren<RecycledHeroList>(); }

    HeroBibleUI& bible = Open<HeroBibleUI>("HeroBibleUI");
    HeroBibleHeroInfoUI& page = Open<HeroBibleHeroInfoUI>("HeroBibleHeroInfoUI");
};

TEST_F(HeroBibleTest, TabsStandForTheRowsAndATabWithoutARowIsHidden) {
    // The tab IDs 4 and 8 leave gaps on purpose. The buttons take the rows by position, while the
    // entries are matched by ID, so the second button must list the entry of tab 8.
    Table<BibleData>::SetDataList({Tab(4, "Four"), Tab(8, "Eight")});
    Table<BibleGroupData>::SetDataList({Entry(8, 1011), Entry(4, 1002), Entry(4, 1001)});
    OpenBible();
    EXPECT_EQ(TextOf("_tabs1/_label_TabTitle"), "Four");
    EXPECT_EQ(TextOf("_tabs2/_label_TabTitle"), "Eight");
    EXPECT_FALSE(IsShown("_tabs3"));
    EXPECT_EQ(Listed(), (std::vector{1002, 1001}));

    Tap("_tabs2");
    EXPECT_EQ(Listed(), (std::vector{1011}));
    // The page is as it was left.
    bar.OnBackButtonClick();
    // The second tab must still be the chosen one after leaving and coming back.
    OpenBible();
    EXPECT_EQ(Listed(), (std::vector{1011}));
}

TEST_F(HeroBibleTest, AnEmptyTabShowsAnEmptyListAtItsStart) {
    Table<BibleData>::SetDataList({Tab(1, "One")});
    Table<BibleGroupData>::SetDataList({});
    OpenBible();
    EXPECT_TRUE(Listed().empty());
    // With no cells to measure, the camera must still rest at the start of the list.
    EXPECT_EQ(List().GetCamera()->LocalPosition(), Vec3(25473, -264, 0));
}

TEST_F(HeroBibleTest, ALongTabMovesItsWindowByRowsOfFive) {
    Table<BibleData>::SetDataList({Tab(1, "One")});
    std::vector<RowPtr<BibleGroupData>> entries;
    // Three families of seven forms and the two heroes added below make 23, which fills four rows
    // of five and leaves three heroes in a fifth.
    for (const int family : {1001, 1011, 1021}) {
        for (int form = 0; form < 7; ++form) {
            entries.push_back(Entry(1, family + form));
        }
    }
    entries.push_back(Entry(1, 1031));
    entries.push_back(Entry(1, 1032));
    Table<BibleGroupData>::SetDataList(entries);
    OpenBible();
    ASSERT_EQ(bible.Heroes().size(), 23u);
    // The window holds four rows, so 20 of the 23 heroes have a cell at first.
    EXPECT_EQ(Listed().size(), 20u);

    // Ends any movement still under way, so that it cannot change the position set next.
    List().GetCamera()->Stop();
    // Scrolls far enough for the window to drop its first row. The cells then begin at slot 5 and
    // hold 15 + 3 heroes, and the camera is set back by 180, from -541 to -361, to match.
    List().GetCamera()->SetLocalPosition({25473, -541, 0});
    Step();
    const std::vector<int> listed = Listed();
    ASSERT_EQ(listed.size(), 18u) << "rows 2 to 4 and the last 3 heroes";
    EXPECT_EQ(listed.back(), 1032);
    EXPECT_EQ(List().StartSlot(), 5);
    EXPECT_EQ(List().GetCamera()->LocalPosition().y, -361);
}

TEST_F(HeroBibleTest, AHeroPageShowsTheChainAndATappedMember) {
    OpenBible();
    // The hero is handed over before the page opens, because the page shows whichever hero it was
    // last given.
    page.SetInfo(Table<Hero>::GetProperty(1003));
    bar.ChangeState(LobbyPage::kHeroBibleHeroInfo);
    Step();
    EXPECT_EQ(TextOf("_label_Level"), "30");
    EXPECT_EQ(TextOf("_label_Enchant"), "+5");
    EXPECT_EQ(page.Chain().size(), 7u);
    // The chain runs from 1001 to 1007, so 1003 marks the third cell. An arrow points on to the
    // next form, which is why the sixth cell has one and the seventh, the last, has none.
    EXPECT_TRUE(IsShown("_evolutionSlots3/Sprite_Select"));
    EXPECT_FALSE(IsShown("_evolutionSlots1/Sprite_Select"));
    EXPECT_TRUE(IsShown("_evolutionSlots6/Sprite_Next"));
    EXPECT_FALSE(IsShown("_evolutionSlots7/Sprite_Next"));

    Tap("_evolutionSlots6");
    EXPECT_EQ(page.Info()->ID, 1006);
    EXPECT_EQ(TextOf("Label_HeroType"), GameText("HeroBibleHeroInfoUI_DeffenceType"));
    EXPECT_TRUE(IsShown("_evolutionSlots6/Sprite_Select"));
    // A tap in the chain swaps the hero within the page and opens no further page.
    EXPECT_EQ(CurrentPage(), LobbyPage::kHeroBibleHeroInfo);
}

TEST_F(HeroBibleTest, TheHeroPageNamesAMageAndItsCoolDownsInItsOwnWords) {
    const RowPtr<Hero> mage = Table<Hero>::GetProperty(1021);
    // The mage and its first skill are dereferenced below, so the test stops here if the table
    // lacks either.
    ASSERT_TRUE(mage && mage->_skill[0]);
    page.SetInfo(mage);
    page.Show();
    Step();
    EXPECT_EQ(TextOf("Label_HeroType"), "Mage");
    page.Owner().GetInChildren<HeroSheet>()->OnSkill1_Press();
    EXPECT_EQ(TextOf("Label_SkillToolTip"),
              GameText("HeroBibleHeroInfoUI_CoolTime", mage->Skill1_Tip, mage->_skill[0]->CoolTime));
}

TEST_F(HeroBibleTest, AHeroAloneInItsGroupHasOneMarkedCellWithoutArrow) {
    // A copy of a known hero keeps the rest of its data valid; just the ID and the group are new,
    // which leaves it alone in group 99.
    auto lone = std::make_shared<Hero>(*Table<Hero>::GetProperty(1001));
    lone->ID = 5001;
    lone->EvolutionGroup = 99;
    // SetDataList replaces the table, so the existing rows are copied and put back together with
    // the new one.
    std::vector<RowPtr<Hero>> heroes = Table<Hero>::DataList();
    heroes.push_back(lone);
    Table<Hero>::SetDataList(heroes);
    page.SetInfo(lone);
    page.Show();
    Step();
    EXPECT_TRUE(IsShown("_evolutionSlots1/Sprite_Select"));
    EXPECT_FALSE(IsShown("_evolutionSlots1/Sprite_Next"));
    // The second cell has no hero to show and must be hidden, not left empty.
    EXPECT_FALSE(IsShown("_evolutionSlots2"));
}

TEST_F(HeroBibleTest, TheHeroComesBackAfterTheLobbyHasLoadedAgain) {
    page.SetInfo(Table<Hero>::GetProperty(1006));
    bar.ChangeState(LobbyPage::kHeroBibleHeroInfo);
    Step();
    // The practice fight itself is played in a journey; it leaves the page like this.
    page.Hide();
    // Leaving the page must remove the hero's model, or the return would put a second one beside
    // it.
    EXPECT_TRUE(Ui()->Find("_heroObjDummy")->Children().empty());

    // The signal alone has to bring the page back: the same hero as before, with exactly one
    // model.
    Service<SceneChangeSignals>().restoreHeroBibleInfo.Emit();
    EXPECT_EQ(page.Info()->ID, 1006);
    EXPECT_EQ(Ui()->Find("_heroObjDummy")->Children().size(), 1u);
}

}  // namespace
}  // namespace ff
