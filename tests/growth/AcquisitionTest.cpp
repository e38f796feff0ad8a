/*
 * Feeds the screens for won heroes, items and dealt cards with server messages, then reads their
 * labels, models and visibility and the requests they send. All three screens are opened for each
 * test, and a message pushed through the lobby fixture brings up the one that it concerns.
 */
#include "core/data/Table.h"
#include "core/inventory/InventoryEvents.h"
#include "engine/ui/UiTree.h"
#include "growth/acquisition/GetCardUI.h"
#include "growth/acquisition/GetHeroesUI.h"
#include "growth/acquisition/GetItemUI.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Shop.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;

RowPtr<ShopItemData> ShopEntry(ShopItemPayType payType) {
    ShopItemData entry;
    entry.ID = 102;
    entry.PayType = payType;
    entry.Price = 1500;
    return std::make_shared<ShopItemData>(entry);
}

class AcquisitionTest : public LobbyFixture {
protected:
    // Takes screen coordinates as they are and runs a frame for each event, so a press, a move and
    // a release are handled one after another.
    void Point(PointerEvent::Phase phase, Vec2 position) {
        Service<Input>().Push(PointerEvent{phase, position});
        Step();
    }

    GetHeroesUI& cards = Open<GetHeroesUI>("GetHeroesUI");
    GetItemUI& item = Open<GetItemUI>("GetItemUI");
    GetCardUI& hero = Open<GetCardUI>("GetCardUI");
};

TEST_F(AcquisitionTest, EachHeroReplacesTheLastAndAMissingModelLeavesTheStandEmpty) {
    // A reference to the live list of children, so the later checks see the stand as it is at that
    // moment.
    const auto& stand = hero.Owner().Find("HeroDummy")->Children();
    Push(S2C_GetCard{1001});
    Push(S2C_GetCard{1027});
    ASSERT_EQ(stand.size(), 1u);
    EXPECT_EQ(stand[0]->Name(), "H03_7");
    EXPECT_EQ(hero.Owner().Find("_gradeStars6")->Get<Sprite>()->SpriteName(), "CARD-STAR_purple");

    // A copy of the row, so the table itself keeps its model name. The name label is still filled
    // when the model can't be found.
    Hero modelless = *Table<Hero>::GetProperty(1081);
    modelless.Res = "Nobody";
    hero.ShowGetCard(std::make_shared<Hero>(modelless));
    EXPECT_TRUE(stand.empty());
    EXPECT_EQ(TextOf("_bottomLabel"), "Novice Tamsin");
    EXPECT_EQ(TakeFaults().size(), 1u) << "the missing model is reported";
}

TEST_F(AcquisitionTest, OneMoreBuysTheSameAgainAndOutlivesNeitherTheScreenNorASummons) {
    Push(S2C_GetCard{1001});
    hero.SetOneMoreButton(ShopEntry(ShopItemPayType::ePayType_Ruby));
    EXPECT_EQ(TextOf("GetCardUI(Clone)/Label_OneMorePrice"), "1,500");
    Tap("GetCardUI(Clone)/Obj_OneMoreButton");
    // The tap hides the screen and sends the id of the shop entry, 102. The next hero then starts
    // without the button, since the entry belonged to the purchase before it.
    EXPECT_FALSE(hero.IsShown());
    EXPECT_EQ(LastSent<C2S_BuyItem>().itemID, 102);
    Push(S2C_GetCard{1001});
    EXPECT_FALSE(IsShown("Obj_OneMoreButton"));

    // Each of these must take the button away by itself. The loop first brings it back with a
    // mileage entry, so that no step passes on the work of the one before.
    const std::function<void()> withdrawals[] = {
        [] { Service<InventoryEvents>().summonRequested.Emit(); },
        [this] { hero.SetOneMoreButton(ShopEntry(ShopItemPayType::ePayType_Cash)); },
        [this] { hero.SetOneMoreButton(ShopEntry(ShopItemPayType{5})); },
        [this] { hero.SetOneMoreButton(ShopEntry(ShopItemPayType{-1})); },
        HideOneMoreButtons,
    };
    for (const auto& withdraw : withdrawals) {
        hero.SetOneMoreButton(ShopEntry(ShopItemPayType::ePayType_Mileage));
        EXPECT_TRUE(IsShown("Obj_OneMoreButton"));
        withdraw();
        EXPECT_FALSE(IsShown("Obj_OneMoreButton"));
    }
}

TEST_F(AcquisitionTest, ClosingOnTheCombinationPageGoesBackToTheHeroList) {
    // The hero's details were visited between the list and the combination page, and closing must
    // skip them.
    Visit({LobbyPage::kHeroManage, LobbyPage::kHeroInfo, LobbyPage::kHeroSynthesize});
    Hear(hero.leavingSynthesis, "result hidden");
    Push(S2C_GetCard{1001});
    Tap("GetCardUI(Clone)/Button_Ok");
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroManage);
    EXPECT_THAT(heard, testing::Contains("result hidden"));
}

TEST_F(AcquisitionTest, AnItemShowsItsOwnOptionsAndNoneOfThePreviousOne) {
    using enum ItemType;
    using enum ItemSubType;
    // The texts of the visible labels joined by bars. A label that is shown but empty leaves a bar
    // of its own, which is why armour without a second option ends in two. The accessory has only
    // the second option, and the rune shows nothing although the weapon and armour before it
    // filled the labels.
    const struct {
        ItemType type;
        ItemSubType subType;
        const char* lines;
    } steps[] = {
        {eIT_Weapon, eIST_Critical, "Attack|40|Critical|12%|Attack 30~50|Critical 10%~15%|"},
        {eIT_Armor, eIST_None, "Defence|40|Defence 30~50||"},
        {eIT_Armor, eIST_AttackPoint, "Defence|40|Attack|12|Defence 30~50|Attack 10~15|"},
        {eIT_Accessory, eIST_Critical, "Critical|12%|"},
        {eIT_Rune, eIST_Critical, ""},
    };
    // The copy's texts lie in the loaded table, which must outlive the one that replaces it.
    const std::vector<RowPtr<ItemData>> loaded = Table<ItemData>::DataList();
    ItemData row = *Table<ItemData>::GetProperty(101);
    std::tie(row.PointStart, row.PointEnd, row.SubPointStart, row.SubPointEnd) = std::tuple(30, 50, 10, 15);
    for (const auto& step : steps) {
        row.Type = step.type;
        row.SubType = step.subType;
        // From here the table holds this one row, so the item pushed with id 101 is read with the
        // kind and ranges of the current step.
        Table<ItemData>::SetDataList({std::make_shared<ItemData>(row)});
        Push(S2C_GetItemInShop{{.tableID = 101, .point = 40, .subPoint = 12}});

        std::string lines;
        for (const Label* label : item.Owner().Find("Table_OptionLabel")->GetAllInChildren<Label>(Hidden::kSkipped)) {
            // The caption above the ranges is no option text and is left out of the comparison.
            lines += label->Owner().Name() == "_staticLabel_StatRange" ? "" : label->Text() + "|";
        }
        EXPECT_EQ(lines, step.lines);
    }
}

TEST_F(AcquisitionTest, TheCardsCloseOnlyOnceThoseDealtAreOpen) {
    Push(S2C_GetCards{std::vector<int32_t>(13, 1001)});
    EXPECT_TRUE(IsShown("_slots10/_lowCardObj"));

    // Three cards after thirteen: the fourth place must be hidden again. Hero 7 has no row, so its
    // place stays empty while 1004 keeps the third place instead of moving up.
    Push(S2C_GetCards{{1003, 7, 1004}});
    RunFor(0.6f);
    EXPECT_THAT(TakeErrors(), ElementsAre("Not Found Hero [7]"));
    EXPECT_TRUE(IsShown("_slots1/_lowCardObj"));
    EXPECT_FALSE(IsShown("_slots2"));
    EXPECT_TRUE(IsShown("_slots3/_highCardObj"));
    EXPECT_FALSE(IsShown("_slots4"));

    // Opening one card is not enough for the close button, as the one in the third place is still
    // face down.
    Tap("_slots1");
    EXPECT_FALSE(IsShown("_button_Close"));
    Tap("_button_AllOpen");
    EXPECT_FALSE(IsShown("_highCardObj"));
    PressBack();
    Tap("_button_Close");
    EXPECT_FALSE(cards.IsShown());
}

TEST_F(AcquisitionTest, ABackFollowsTheFingerOnlyWhileItsCardIsFaceDown) {
    using enum PointerEvent::Phase;
    Push(S2C_GetCards{{1001}});
    RunFor(0.5f);
    const Object& backs = *cards.Owner().Find("_backs");
    const Vec2 start = ScreenPosition(backs);
    // The same drag is made twice. The first moves the back by (300, -40) and the release opens
    // the card. In the second round the card is already open, so the back stays at zero.
    for (const Vec3& followed : {Vec3(300, -40, 0), Vec3(0)}) {
        Point(kDown, start);
        Point(kMove, start + Vec2(300, -40));
        EXPECT_EQ(backs.LocalPosition(), followed);
        Point(kUp, start + Vec2(300, -40));
        EXPECT_FALSE(backs.IsActiveSelf());
    }
}

}  // namespace
}  // namespace ff
