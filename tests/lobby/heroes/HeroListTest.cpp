// The windowed list, its cards, the deck panel and the hero box.
#include "growth/soulstones/HeroSoulStoneSlot.h"
#include "net/protocol/messages/Hero.h"
#include "screens/cells/HeroListSlotUI.h"
#include "tests/lobby/heroes/HeroPagesFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A saved start is kept while enough entries follow it. In the hero list 80 of 96 leaves 16 and
// stays, but 80 of 95 leaves 15 and goes back to 75, which shows 20. In the material list 20 of 33
// stays and 20 of 28 goes back to 12. A start beyond the end, such as 16 of 14, ends at 0.
TEST(RestoredStart, StepsBackUntilTheWindowIsFull) {
    const struct {
        RestoreRule rule;
        int saved, count, expected;
    } cases[] = {
        {kHeroListRestore, 5, 19, 0},       {kHeroListRestore, 80, 100, 80},    {kHeroListRestore, 80, 96, 80},
        {kHeroListRestore, 80, 95, 75},     {kHeroListRestore, 95, 100, 80},    {kHeroListRestore, 95, 96, 20},
        {kHeroListRestore, 20, 21, 0},      {kHeroListRestore, 40, 40, 0},      {kMaterialListRestore, 20, 28, 12},
        {kMaterialListRestore, 20, 40, 20}, {kMaterialListRestore, 20, 33, 20}, {kMaterialListRestore, 20, 24, 4},
        {kMaterialListRestore, 16, 14, 0},  {kMaterialListRestore, 32, 20, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RestoredStart(c.saved, c.count, c.rule), c.expected) << c.saved << " of " << c.count;
    }
}

class HeroListTest : public HeroPagesFixture {
protected:
    float CameraY() const { return list.GetCamera()->LocalPosition().y; }

    // Stop comes first so that a movement still under way does not carry the camera away from the
    // new position. The Step lets the list notice it and shift its window by a row if a threshold
    // was crossed.
    void MoveCameraTo(float y) {
        list.GetCamera()->Stop();
        list.GetCamera()->SetLocalPosition({5424.0f, y, 0.0f});
        Step();
    }

    // Also in the order in which the table lays them out.
    void ExpectWindow(int first, int count) {
        // Compares the record pointers themselves, so the cells must hold the inventory's own
        // records, in the same order and exactly count of them.
        std::vector<CardInfoPtr> shown;
        for (const HeroListSlotUI* slot : list.Owner().GetAllInChildren<HeroListSlotUI>()) {
            shown.push_back(slot->Info);
        }
        const auto start = CardInven::Instance->_list.begin() + first;
        // The parentheses matter: with braces this would be a vector of two iterators instead of a
        // copy of the range.
        EXPECT_EQ(shown, std::vector(start, start + count)) << "the window starts at " << list.StartSlot();
    }
};

TEST_F(HeroListTest, WindowMovesByRowsAndEndsWithAPartialOne) {
    GiveHeroes(ManyHeroes(22));
    OpenList();
    EXPECT_EQ(list.GetCamera()->LocalPosition(), Vec3(5424, -262, 0));

    // Below -732 the window moves down a row of five and the camera jumps back by 244: -733
    // becomes -489. Above -488 it moves up and the camera goes 243 the other way: -487 becomes
    // -730. Both land between the thresholds, so a shift does not set off the opposite one. At
    // -735 nothing moves, since 5 + 17 already reaches the last of 22 heroes.
    const struct {
        float movedTo;
        int first, count;
        float cameraAfter;
    } moves[] = {
        {-732, 0, 20, -732}, {-733, 5, 17, -489}, {-735, 5, 17, -735}, {-488, 5, 17, -488}, {-487, 0, 20, -730},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.movedTo);
        MoveCameraTo(move.movedTo);
        ExpectWindow(move.first, move.count);
        EXPECT_EQ(CameraY(), move.cameraAfter);
    }
}

TEST_F(HeroListTest, ALongListHoldsNoMoreObjectsThanAShortOne) {
    const auto objectCount = [this] { return list.Owner().GetAllInChildren<Component>().size(); };
    GiveHeroes(ManyHeroes(20));
    OpenList();
    // The count for one full window is the yardstick: cells must be reused while scrolling, not
    // added.
    const size_t forTwenty = objectCount();

    GiveHeroes(ManyHeroes(300));
    HeroListUI::Instance->Show();
    // 56 rows of five bring the start to 280, the last full window of 300 heroes.
    for (int row = 1; row <= 56; ++row) {
        MoveCameraTo(-733);
        ASSERT_EQ(objectCount(), forTwenty) << "row " << row;
    }
    ExpectWindow(280, 20);
}

TEST_F(HeroListTest, SurvivesTheHeroesBecomingFewerUnderIt) {
    GiveHeroes(ManyHeroes(40));
    OpenList();
    MoveCameraTo(-733);
    MoveCameraTo(-733);
    // The window starts at 10 after two moves down, so with three heroes left its start lies
    // beyond the end of the list. Moves in both directions must cope with that.
    GiveHeroes(ManyHeroes(3));
    MoveCameraTo(-733);
    EXPECT_EQ(list.Slots().size(), 15u);

    // Three rows up are enough to bring the window back to the start, where the first cell must
    // again hold the first hero.
    for (int row = 0; row < 3; ++row) {
        MoveCameraTo(-487);
    }
    EXPECT_EQ(list.StartSlot(), 0);
    EXPECT_EQ(list.Slots().front()->Get<HeroListSlotUI>()->Info, CardInven::Instance->_list.front());
}

TEST_F(HeroListTest, ComesBackToWhereAHeroWasOpenedUntilTheOtherTabIsChosen) {
    GiveHeroes(ManyHeroes(100));
    OpenList();
    MoveCameraTo(-740);
    MoveCameraTo(-740);
    // Two moves down put the start at 10, so cell 7 is the hero at position 17. Going back must
    // restore both the window and the camera, which stood at -740 + 244 = -496.
    list.Slots()[7]->Invoke("OnSlotClick");
    EXPECT_EQ(details.HeroInfo(), CardInven::Instance->_list[17]);
    bar.OnBackButtonClick();
    ExpectWindow(10, 20);
    EXPECT_EQ(CameraY(), -496);

    Tap("Tab2");
    EXPECT_FALSE(IsShown("HeroListUI"));
    Tap("Tab1");
    EXPECT_FALSE(IsShown("SoulStoneListUI"));
    // Choosing a tab forgets the saved place: the list starts over at its first hero and the
    // camera at its first position.
    ExpectWindow(0, 20);
    EXPECT_EQ(CameraY(), -262);
}

// The tour points at a card by its name, and the overlay takes the drags that would bring it up.
TEST_F(HeroListTest, ACardAskedForByNameComesIntoViewAndTheWindowStaysThere) {
    const struct {
        int at;
        int first, count;
        float cameraY;
    } cases[] = {
        {3, 0, 20, -262},
        // A row above it, and the camera a row down from the start, between the thresholds.
        {12, 5, 20, -506},
        // In the last row: the window ends with the list and the camera springs back to the end of the content: 4
        // rows of 244 less the 4 below the last card of 236, and the margin of 8, less the view's 506.
        {32, 15, 18, -736},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        // Alike in grade, the list orders them by level: the others stand above or below the one asked for.
        std::vector<CardInfo> heroes;
        // Level 50 before the wanted hero, 1 after him and 10 for himself put him at exactly
        // position c.at once the list is sorted.
        for (int slot = 0; slot < 33; ++slot) {
            const int level = slot < c.at ? 50 : 1;
            heroes.push_back(MakeHero(slot, slot == c.at ? GradeHero(2, 2) : GradeHero(2), slot == c.at ? 10 : level));
        }
        GiveHeroes(heroes);
        OpenList();
        ASSERT_EQ(CardInven::Instance->_list[c.at]->_baseUID, GradeHero(2, 2));

        EXPECT_TRUE(list.ShowNamed("HeroListSlot_1012"));
        // Gives the camera time to spring back, which the case in the last row needs before its
        // position is final.
        RunFor(2.0f);
        ExpectWindow(c.first, c.count);
        EXPECT_EQ(CameraY(), c.cameraY);
        // A name that no hero in the list has gives false and must leave the window where the last
        // call put it.
        EXPECT_FALSE(list.ShowNamed("HeroListSlot_1999"));
        ExpectWindow(c.first, c.count);
        page.Hide();
    }
}

TEST_F(HeroListTest, EveryTapOnAnOrderToggleChangesTheOrder) {
    GiveHeroes({MakeHero(0, 1001, 20), MakeHero(1, 1003, 30), MakeHero(2, 1004, 1), MakeHero(3, 1006, 9)});
    OpenList();
    // A second tap on the same toggle turns the order round: by level, 30 comes first and then 1.
    // By grade the first card changes from hero 1006 at level 9 to hero 1001 at level 20.
    const std::pair<const char*, const char*> firstAfterTap[] = {
        {"Toggle_Level", "Lv30"}, {"Toggle_Level", "Lv1"}, {"Toggle_Grade", "Lv9"}, {"Toggle_Grade", "Lv20"}};
    for (const auto& [toggle, level] : firstAfterTap) {
        Tap(toggle);
        EXPECT_EQ(TextOf("_listTable/_label_Level"), level);
    }
}

TEST_F(HeroListTest, CardsShowTheirMarksAndAnUnknownHeroLeavesItsCellsEmpty) {
    CardInfo locked = MakeHero(1, 1007, 12);
    locked._isLock = true;
    std::vector<int16_t> decks(20, -1);
    // Entries 0 and 1 are the first two places of team 1, the second taken by the unknown hero,
    // and entry 15 belongs to the arena. Hero 1007 is therefore marked for the arena but not for
    // the team.
    decks[0] = 0;
    decks[1] = 2;
    decks[15] = 1;
    GiveHeroes({MakeHero(0, 1012, 3), locked, MakeHero(2, kUnknownHero)}, decks);
    OpenList();

    for (const char* path : {"HeroListSlot_1012/Obj_InTeam", "HeroListSlot_1007/Obj_InArena",
                             "HeroListSlot_1007/Obj_Lcok", "HeroListSlot_1012/_gradeStars2", "_slots1/_iconObj"}) {
        EXPECT_TRUE(IsShown(path)) << path;
    }
    for (const char* path :
         {"HeroListSlot_1007/Obj_InTeam", "HeroListSlot_1012/Obj_InArena", "HeroListSlot_1012/Obj_Lcok",
          "HeroListSlot_1012/_gradeStars3", "_slots2/_iconObj", "HeroListSlot(Clone)/_portrait"}) {
        EXPECT_FALSE(IsShown(path)) << path;
    }
    // The same hero without enhancement reads "+0" on his list card and nothing in the deck panel.
    EXPECT_EQ(TextOf("HeroListSlot_1012/_label_Enchant"), "+0");
    EXPECT_EQ(TextOf("_slots1/_label_Enchant"), "");
    EXPECT_EQ(Ui()->FindPath("HeroListSlot_1007/_gradeStars6")->Get<Sprite>()->SpriteName(), "CARD-STAR_purple");
    EXPECT_EQ(Ui()->FindPath("HeroListSlot(Clone)")->Get<DragForwarder>()->GetCamera(), list.GetCamera())
        << "an empty card still scrolls the list";

    // The card and the place of the unknown hero and a place that is really empty must all ignore
    // a tap and stay on the page.
    for (const char* empty : {"HeroListSlot(Clone)", "_slots2", "_slots3"}) {
        Tap(empty);
        EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroManage) << empty;
    }
}

TEST_F(HeroListTest, ASoulStoneCardActsByThePageUnlessItsHeroIsUnknown) {
    auto& card = Open<HeroSoulStoneSlot>("HeroSoulStoneSlot");
    // Two conditions must hold before the question is asked: the hero is known and the page is the
    // one for choosing soul stones. The first two cases each break one of them.
    const std::tuple<int, LobbyPage, const char*> cases[] = {
        {kUnknownHero, LobbyPage::kSelectSoulStone, ""},
        {1004, LobbyPage::kMailBox, ""},
        {1004, LobbyPage::kSelectSoulStone, "Take the soul stones of the 4-star hero Bram?"},
    };
    for (const auto& [heroID, current, box] : cases) {
        const auto row = std::make_shared<SoulStoneData>();
        row->HeroTableID = heroID;
        card.SetHeroInfo(row, nullptr);
        bar.ChangeState(current);
        Tap("HeroSoulStoneSlot(Clone)");
        EXPECT_EQ(IsShown("HeroSoulStoneSlot(Clone)/_portrait"), heroID != kUnknownHero);
        EXPECT_EQ(BoxText(), box);
    }
}

struct MaterialPage : Component {
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
    // Records the state of the card at the moment of the call, so the tests can check both how
    // often the screen was told and with what value.
    void OnToggleHeroListSlot(HeroListSlotUI& slot) { changes.push_back(slot._toggleButton->Value()); }

    std::vector<bool> changes;
};

TEST_F(HeroListTest, AToggledCardTellsOnlyTheScreenOfTheCurrentPage) {
    const auto receiver = [](LobbyPage lobbyPage, bool shown) -> MaterialPage& {
        auto& screen = Object::Create("Screen").Add<MaterialPage>();
        screen.Owner().SetActive(shown);
        ReceiveHeroToggles(lobbyPage, screen);
        return screen;
    };
    const MaterialPage& sell = receiver(LobbyPage::kHeroSell, true);
    // Two screens are registered for the same page and the first is hidden, so the page alone does
    // not decide: the screen that is shown must get the call.
    const MaterialPage& beyond = receiver(LobbyPage::kHeroBeyond, false);
    const MaterialPage& beyond2 = receiver(LobbyPage::kHeroBeyond, true);
    auto& card = Open<HeroListSlotUI>("HeroListSlot");
    card.SetHeroInfo(CardInven::Instance->_list.front());
    card.SetToggle();

    // Each tap flips the card: on for the sell page, off for the next, on again for the mail box.
    // No screen is registered for the mail box, yet the card still shows its check mark
    // afterwards.
    for (const LobbyPage current : {LobbyPage::kHeroSell, LobbyPage::kHeroBeyond, LobbyPage::kMailBox}) {
        bar.ChangeState(current);
        Tap("HeroListSlot_1002");
    }
    EXPECT_THAT(sell.changes, ElementsAre(true));
    EXPECT_THAT(beyond.changes, ElementsAre());
    EXPECT_THAT(beyond2.changes, ElementsAre(false));
    EXPECT_TRUE(IsShown("_checkObj"));

    // Leaving toggle mode takes the mark away, and a later tap must neither bring it back nor open
    // the details.
    card.ButtonToggleDisable();
    Tap("HeroListSlot_1002");
    EXPECT_FALSE(IsShown("_checkObj"));
    EXPECT_FALSE(details.IsShown());
}

TEST_F(HeroListTest, AHeroIsPlacedInTheDeckWhoseTabIsOpen) {
    GiveHeroes({MakeHero(0, 1002), MakeHero(4, 1012, 7), MakeHero(6, 1022)}, {0, -1, -1, -1, -1, 4});
    OpenDetails(6);
    Tap("_button_SetTeam");
    Tap("_tabButton2");
    EXPECT_EQ(LastSent<C2S_SelectDeck>().index, 1);
    // The tap only asks for the other deck. Until the answer arrives the panel still shows the
    // level 1 hero of the first one.
    EXPECT_EQ(TextOf("_slots1/_label_Level"), "Lv1");
    Reply(S2C_SelectDeck{1});
    EXPECT_EQ(TextOf("_slots1/_label_Level"), "Lv7");
    EXPECT_EQ(TextOf("_listTable/_label_Level"), "Lv7");

    Tap("Button_Place3");
    EXPECT_EQ(LastSent<C2S_SetDeck>().slot, 6);
    // The target is an index into the whole table: the second deck starts at 5, and its third
    // place is 5 + 2 = 7.
    EXPECT_EQ(LastSent<C2S_SetDeck>().targetDeckSlot, 7);
    EXPECT_FALSE(IsShown("_setTeamUIObj"));

    // The result message carries no more than a code, so the new deck table is pushed before it
    // and the panel draws from that.
    CardDeckInfo decks = CardInven::Instance->DeckInfo();
    decks._card[7] = 6;
    Push(S2C_CardDeckInfo{decks});
    Push(S2C_SetDeck{eSetDeckSuccess});
    EXPECT_TRUE(IsShown("_slots3/_iconObj"));
    EXPECT_TRUE(IsShown("HeroListSlot_1022/Obj_InTeam"));
}

TEST_F(HeroListTest, OneMorePlaceIsOfferedOnlyWithRoomAndGold) {
    // 15,249 is one gold short of the price and 15,250 just meets it. The request counts run on
    // from case to case, so the one that sends comes last.
    const struct {
        int16_t capacity;
        int64_t gold;
        const char* text;
        size_t requests;
    } cases[] = {
        {300, 1'000'000, "as large as it can be", 0},
        {20, 15'249, "21 heroes costs [ffd95e]15,250 gold", 0},
        {20, 15'250, "to 21 heroes\nfor [ffd95e]15,250 gold", 1},
    };
    OpenList();
    for (const auto& c : cases) {
        CardInven::Instance->_invenSize = c.capacity;
        user._gold = c.gold;
        Tap("Button_Extend");
        EXPECT_THAT(BoxText(), HasSubstr(c.text));
        // Also tapped on the two refusals, where OK must not send a request.
        TapOk();
        EXPECT_EQ(Sent<C2S_CardInvenExtend>().size(), c.requests);
    }
    Reply(S2C_CardInvenExtend{eCardInvenExtendSuccess, 21});
    EXPECT_EQ(TextOf("InventoryUI/_label_Count"), "1/21");
}

}  // namespace
}  // namespace ff
