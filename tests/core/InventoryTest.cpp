/*
 * Tests how the inventory keeps, orders and looks up heroes and items as packets from the server
 * arrive. Most tests push a packet and then read the inventory's lists, the text of the message
 * box or the labels that the connected events recorded. The fixture loads a small hero table and
 * resets the events, so a test hears only the listeners it connects itself. Heroes are told apart
 * by their slot, and expected orders are written as lists of slots.
 */
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/inventory/CardInven.h"
#include "core/inventory/InventoryEvents.h"
#include "core/inventory/SoulStoneInven.h"
#include "core/text/Texts.h"
#include "engine/platform/Device.h"
#include "net/PacketManager.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Item.h"
#include "net/protocol/messages/Shop.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Sort = CardInven::HeroSortType;

// Stands in for the page that asks for more hero slots. The message box calls the method by its
// name, so the name has to match the one that the inventory passes to the box.
class ExtendingPage : public Component {
public:
    CALLBACK(Send_C2S_CardInvenExtend);
    int requests = 0;
};

void ExtendingPage::Send_C2S_CardInvenExtend() {
    ++requests;
}

class InventoryTest : public GameTest {
protected:
    InventoryTest() {
        // An id's tens are the grade.
        EXPECT_TRUE(GameTables().Load("HeroTable", R"(<HeroTable><Heroes>
            <Hero ID="30" Grade="3" Name="Bram"/><Hero ID="31" Grade="3" Name="ash"/><Hero ID="50" Grade="5" Name="Nyx"/>
            <Hero ID="60" Grade="6" Name="Pip"/></Heroes></HeroTable>)"));
        // Drops whatever was connected while the game started. The members further down are
        // initialised before this body runs, so the reference is already bound.
        events = {};
    }

    static std::vector<int> Slots() {
        std::vector<int> slots;
        for (const CardInfoPtr& hero : CardInven::Instance->_list) {
            slots.push_back(hero->_slot);
        }
        return slots;
    }

    CardInven& inventory = *CardInven::Instance;
    InventoryEvents& events = Service<InventoryEvents>();
};

TEST_F(InventoryTest, AListReplacesTheRecordsDropsEmptyOnesAndLeavesHeldOnesAlone) {
    GiveHeroes({MakeHero(1, 30, 5)});
    const CardInfoPtr held = inventory.GetCardInfo(1);
    // The held pointer must go on showing level 5, so a new list has to bring new records and not
    // overwrite the old ones. The hero with table id -1 is an empty record and is dropped.
    GiveHeroes({MakeHero(1, 30, 6), MakeHero(2, -1)});
    EXPECT_THAT(Slots(), ElementsAre(1));
    EXPECT_EQ(inventory.GetCardInfo(1)->_level, 6);
    EXPECT_EQ(held->_level, 5);

    // An item counts as empty if either its table id or its uid is -1, so one of three is left.
    Push(S2C_ItemInvenInfo{
        40, {{.uid = 5, .tableID = -1}, {.uid = -1, .tableID = 1}, {.uid = 6, .tableID = 1, .slot = 9}}});
    EXPECT_EQ(inventory._itemInvenSize, 40);
    ASSERT_EQ(inventory._itemList.size(), 1u);
    EXPECT_EQ(inventory.GetItemInfoFromSlot(9)->uid, 6);
    // Cut to 16 bits this slot would be 9 again, so the lookup must compare the full number.
    EXPECT_EQ(inventory.GetItemInfoFromSlot(9 + 65536), nullptr);
}

TEST_F(InventoryTest, EachRunHasAFreshInventoryWhoseFirstListAloneOpensTheLobby) {
    GiveHeroes({MakeHero(1, 30)});
    world.DestroyAllObjects();
    EXPECT_TRUE(CardInven::Instance->_bFirstRecv);
    StartGame();
    // Set by hand so that the next list counts as the first of the run. That list raises "lobby"
    // and "count", the one after it only "count".
    CardInven::Instance->_bFirstRecv = true;
    EXPECT_THAT(Slots(), ElementsAre());

    Hear(events.firstHeroListArrived, "lobby");
    Hear(events.heroCountChanged, "count");
    GiveHeroes({MakeHero(2, 30)});
    GiveHeroes({MakeHero(3, 30)});
    EXPECT_THAT(heard, ElementsAre("lobby", "count", "count"));
}

TEST_F(InventoryTest, HeroesFollowTheChosenOrdering) {
    UserInfo::Instance->_selectDeck = 1;
    // The 20 entries are four decks of five. Deck 1 is selected and covers entries 5 to 9, so slot
    // 1 is in the chosen deck while slots 2 and 3 are in others.
    std::vector<int16_t> decks(20, -1);
    decks[5] = 1;
    decks[15] = 2;
    decks[0] = 3;
    GiveHeroes({MakeHero(10, 99, 50), MakeHero(9, 30, 10, 1), MakeHero(8, 31, 10, 1), MakeHero(7, 30, 10, 3),
                MakeHero(6, 30, 20), MakeHero(5, 50, 10), MakeHero(4, 60, 2), MakeHero(3, 30, 3), MakeHero(2, 60, 4),
                MakeHero(1, 30, 1)},
               decks);
    // The chosen deck comes first, then heroes of other decks, then the rest by falling grade,
    // level and plus value. Slot 10 has an id that is not in the table and goes last in spite of
    // its level of 50.
    EXPECT_THAT(Slots(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

    // At this point the call leaves the default order as it is. The same arguments give a
    // different order below, after other sorts have been set.
    inventory.SetHeroSort(Sort::kLevel, false);
    EXPECT_THAT(Slots(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    inventory.SetHeroSort(Sort::kGrade, false);
    // Heroes in decks stay in front and the others follow by rising grade: 3 for slots 6 to 9, 5
    // for slot 5 and 6 for slot 4.
    EXPECT_THAT(Slots(), ElementsAre(1, 2, 3, 6, 7, 8, 9, 5, 4, 10));
    inventory.SetHeroSort(Sort::kLevel, true);
    // Sorting by level takes no notice of decks, so slot 1 with level 1 drops behind all known
    // heroes. The unknown hero stays last in either direction.
    EXPECT_THAT(Slots(), ElementsAre(6, 5, 7, 8, 9, 2, 3, 4, 1, 10));
    inventory.SetHeroSort(Sort::kLevel, false);
    EXPECT_THAT(Slots(), ElementsAre(1, 4, 3, 2, 7, 8, 9, 5, 6, 10));
    EXPECT_LT(inventory.CardSort(MakeHero(1, 31), MakeHero(2, 30)), 0);
}

TEST_F(InventoryTest, AnUnknownOrMissingDeckIsEmpty) {
    // This packet carries no decks, which must read as an empty selection.
    Push(S2C_CardInvenInfo{20, {MakeHero(0, 30), MakeHero(1, 60)}});
    EXPECT_THAT(Slots(), ElementsAre(1, 0));
    EXPECT_TRUE(inventory.IsEmptySelectDeck());

    // All entries name slot 0, so the selected deck counts five heroes although they are the same
    // one.
    GiveHeroes({MakeHero(0, 30)}, std::vector<int16_t>(20, 0));
    EXPECT_EQ(inventory.GetSelectDeckHeroCount(), 5);
    // Only decks 0 to 3 exist. Deck 4 would start at entry 20, just past the end, so such numbers
    // must give an empty deck and not be used as an index.
    for (const int16_t deck : {-1, 4, 30000}) {
        Push(S2C_SelectDeck{deck});
        EXPECT_TRUE(inventory.IsEmptySelectDeck());
        EXPECT_FALSE(inventory.IsSelectPartyDeckHero(0));
    }
}

TEST_F(InventoryTest, LookUpsFindTheWearerAndOnlyGetCardInfoFallsBack) {
    // With no heroes at all there is nothing to fall back on, so the result is null.
    EXPECT_EQ(inventory.GetCardInfo(1), nullptr);
    CardInfo first = MakeHero(1, 60);
    first._accessoryUID = 7;
    CardInfo second = MakeHero(2, 30);
    second._weapon2ItemUID = 7;
    CardInfo bare = MakeHero(3, 30);
    bare._armor2ItemUID = kClosedEquipSlot;

    GiveHeroes({first, second, bare});
    // Two heroes claim item 7. The one with it as second weapon is found, although the other has
    // the higher grade.
    EXPECT_EQ(inventory.GetCardInfoFromEquipItemUID(7)->_slot, 2);
    // No hero has slot 9. GetCardInfo then gives the first of the list, while GetCardBaseUID
    // reports -1.
    EXPECT_EQ(inventory.GetCardInfo(9)->_slot, 1);
    EXPECT_EQ(inventory.GetCardBaseUID(9), -1);
    // The result is the position in the sorted list, counted from zero: slot 3 comes third.
    EXPECT_EQ(inventory.GetCardSlot(3), 2);

    GiveHeroes({first, second, bare}, {3});
    // The only hero in the deck has a closed slot, which must not pass for a worn item. The next
    // deck adds a wearer behind an empty entry, so the search has to go on past the -1.
    EXPECT_FALSE(inventory.IsTeamHeroEquipItem());
    GiveHeroes({first, second, bare}, {3, -1, 2});
    EXPECT_TRUE(inventory.IsTeamHeroEquipItem());
}

TEST_F(InventoryTest, EnchantingRaisesAnItemsValueByAFifthEachTime) {
    // The fifth is taken from the original value each time and does not compound: 100 enchanted
    // three times gives 160, not 172. The result is rounded to the nearest whole number, so 51.8
    // becomes 52 and 14.4 becomes 14.
    const std::tuple<int16_t, uint8_t, int> kCases[] = {{12, 1, 14}, {37, 2, 52}, {100, 3, 160}, {9, 0, 9}};
    for (const auto& [point, enchant, value] : kCases) {
        EXPECT_EQ(CardInven::GetItemPointWithEnchant({.point = point, .enchant = enchant}), value);
    }
}

TEST_F(InventoryTest, AnExtensionOffersOneMoreSlotUntilTheLimit) {
    ExtendingPage& page = Object::Create("Page").Add<ExtendingPage>();
    // OK in the box calls back on this object, so it must be set before the packet arrives.
    events.heroInventoryPage = &page.Owner();

    Push(S2C_CardInvenExtend{eCardInvenExtendSuccess, 299});
    EXPECT_EQ(BoxText(), GameText("eCardInvenExtendSuccess_MorExtend", 299, 300, "85,000"));
    EXPECT_EQ(TextOf("_okButtonLabel"), "Expand to 300");
    TapOk();
    EXPECT_EQ(page.requests, 1);

    // The failed answer carries a size of 0, which must not overwrite the 299 already known.
    Push(S2C_CardInvenExtend{eCardInvenExtendGoldless, 0});
    EXPECT_EQ(BoxText(), GameText("eCardInvenExtendGoldless"));
    EXPECT_EQ(inventory._invenSize, 299);

    // At 300 the limit is reached, so the text is the closing one without a further offer.
    Push(S2C_ItemInvenExtend{eItemInvenExtend_Success, 300});
    EXPECT_EQ(BoxText(), GameText("eItemInvenExtend_Success_End", 300));
    EXPECT_EQ(inventory._itemInvenSize, 300);
}

TEST_F(InventoryTest, TheListOfBoughtItemsIsNeverRead) {
    CPacket packet = Encode(C2S_TutorialClear{-1});  // As a list: 65535 records of 65535 bytes.
    packet.setType(S2C_GetItemsInShop::kType);
    // Empties the list of earlier errors, so that the check below sees only what this packet
    // causes. Reading its few bytes as a list would run past the end.
    TakeErrors();
    PacketManager::Instance->PushPacket(packet);
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(InventoryTest, FixedSentencesFollowTheDevicesLanguage) {
    // There is no sentence for this result, so no text may appear.
    Push(S2C_ReinCarnation{ReinCarnationResult{5}});
    EXPECT_EQ(BoxText(), "");
    Push(S2C_ReinCarnation{eReinCarnation_NotEnoughGold});
    EXPECT_EQ(BoxText(), "Gold is out. Change cost is 350,000 Gold.");
    // The language is changed while the game runs, and the very next message must follow it.
    Service<Device>().language = "ko";
    Push(S2C_ItemEquipRelease{eItemEquipReleaseGoldLess});
    EXPECT_EQ(BoxText(), "골드가 부족합니다.");
}

TEST_F(InventoryTest, ScreensHearOfDeckChangesAndOfHeroesThatExist) {
    Hear(events.heroesReordered, "list");
    Hear(events.setDeckAnswered, "team");
    Push(S2C_SetDeck{eSetDeckSuccess});
    Push(S2C_SetDeck{eAlreadySetCard});
    // A successful answer raises "list" and "team", a repeated one only "team". The exchange also
    // empties the record for the second half of the test.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("list", "team", "team"));

    Hear(events.summonRequested, "asked");
    Hear(events.heroAcquired, "hero");
    Hear(events.summonSucceeded, "done");
    // No hero has id 99, so nothing is announced as acquired. For the same reason the later
    // success with 99 adds only "done", while the one with 50 adds "hero" and "done".
    Push(S2C_GetCard{99});
    SoulStoneInven::Instance->Send_C2S_SoulStoneGetHero(4);
    EXPECT_EQ(LastSent<C2S_SoulStoneGetHero>().soulStoneTableID, 4);
    Reply(S2C_SoulStoneGetHero{kS2C_SoulStoneGetHero_Success, 50});
    Push(S2C_SoulStoneGetHero{kS2C_SoulStoneGetHero_Success, 99});
    Push(S2C_SoulStoneGetHero{kS2C_SoulStoneGetHero_FullHeroInven, 50});
    EXPECT_THAT(heard, ElementsAre("asked", "hero", "done", "done"));
    EXPECT_THAT(BoxText(), HasSubstr("full"));
}

}  // namespace
}  // namespace ff
