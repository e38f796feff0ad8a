/*
 * Checks the rules for equipment by calling them directly, without opening a screen: the two sort
 * orders, the positions an item fits, the buttons offered for it and the texts of its options.
 * Items are built by hand, and their ids lead to rows of the game's tables; 9999 and 8888 serve as
 * ids without a row.
 */
#include "growth/items/EquipmentRules.h"

#include <algorithm>

#include "core/data/Table.h"
#include "growth/items/ItemSellUI.h"
#include "screens/items/ItemRules.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

// Table ids are 100 x kind + grade: swords are kind 1, mail 4, rings 7.
ItemInfoPtr Item(int64_t uid, int32_t tableID, uint8_t enchant = 0, int64_t wearer = -1) {
    // A wearer of -1 means that no hero has the item on, which is what puts it among the free
    // items when sorting.
    return std::make_shared<ItemInfo>(
        ItemInfo{.uid = uid, .tableID = tableID, .enchant = enchant, .equipHeroUID = wearer});
}

using EquipmentRulesTest = GameTest;

TEST_F(EquipmentRulesTest, SortsFreeItemsFirstThenByGradeAndLevelWithUnknownRowsLast) {
    // Items 4, 5 and 3 are free: 4 leads with grade 6, then the two swords of grade 3 follow at +5
    // and +2. Items 2 and 7 are worn, so even the grade 6 sword comes after every free item with a
    // row.
    std::vector<ItemInfoPtr> items = {Item(1, 9999),   Item(2, 106, 0, 4), Item(3, 103, 2),   Item(4, 406, 1),
                                      Item(5, 103, 5), Item(6, 8888),      Item(7, 701, 0, 2)};
    std::ranges::sort(items, ItemSort);
    std::vector<int64_t> order;
    for (const ItemInfoPtr& item : items) {
        order.push_back(item->uid);
    }
    // Only five places are compared. The two unknown items are equal to the sort, which doesn't
    // promise to keep their order.
    EXPECT_EQ(std::vector<int64_t>(order.begin(), order.begin() + 5), (std::vector<int64_t>{4, 5, 3, 2, 7}));

    // A strict ordering: nothing comes before itself, and two unknown rows are neither before the other.
    for (const ItemInfoPtr& item : items) {
        EXPECT_FALSE(ItemSort(item, item));
    }
    // After the sort the last two places hold the unknown items, and place 4 holds the last item
    // with a row.
    EXPECT_FALSE(ItemSort(items[5], items[6]));
    EXPECT_FALSE(ItemSort(items[6], items[5]));
    EXPECT_TRUE(ItemSort(items[4], items[5]));
}

TEST_F(EquipmentRulesTest, TheSellListGoesUpByGradeWithUnknownRowsLastAndNothingBeforeItself) {
    const ItemInfoPtr unknown = Item(1, 9999);
    const ItemInfoPtr other = Item(2, 8888);
    // A ring of grade 1 against a sword of grade 6: the ring has the higher table id, so an order
    // by id would fail here.
    const ItemInfoPtr low = Item(3, 701);
    const ItemInfoPtr high = Item(4, 106);
    EXPECT_TRUE(ItemSellUI::ItemGradeUpSort(low, high));
    EXPECT_FALSE(ItemSellUI::ItemGradeUpSort(high, low));
    EXPECT_TRUE(ItemSellUI::ItemGradeUpSort(high, unknown));
    EXPECT_FALSE(ItemSellUI::ItemGradeUpSort(unknown, high));
    EXPECT_FALSE(ItemSellUI::ItemGradeUpSort(unknown, other));
    EXPECT_FALSE(ItemSellUI::ItemGradeUpSort(other, unknown));
    EXPECT_FALSE(ItemSellUI::ItemGradeUpSort(low, low));
}

TEST_F(EquipmentRulesTest, AnItemFitsOnlyThePositionsOfItsKind) {
    // An empty refusal means that the item fits. The item of no kind is not refused at position 4.
    const struct {
        ItemType type;
        int position;
        const char* refusal;
    } cases[] = {
        {ItemType::eIT_Weapon, eItemEquipSlot_Weapon, ""},
        {ItemType::eIT_Weapon, eItemEquipSlot_Weapon2, ""},
        {ItemType::eIT_Weapon, eItemEquipSlot_Armor2, "Select_WeaponSlot"},
        {ItemType::eIT_Armor, eItemEquipSlot_Armor2, ""},
        {ItemType::eIT_Armor, 0, "Select_ArmorSlot"},
        {ItemType::eIT_Accessory, 2, ""},
        {ItemType::eIT_Accessory, 3, "Select_AccessorySlot"},
        {ItemType::eIT_Rune, 5, ""},
        {ItemType::eIT_Rune, 0, "Select_RuneSlot"},
        {ItemType::eIT_None, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(WrongPositionMessage(c.type, c.position).value_or(""), c.refusal);
    }
}

TEST_F(EquipmentRulesTest, TheControlsFollowTheKindGradeAndLevel) {
    using Shown = std::optional<bool>;
    // The three values are synthesize, enchant and awake. An empty one is not the same as false:
    // the details give no answer at all for synthesize. Grade 5 at +5 turns the row's button from
    // enchant to synthesize, and grade 6 at +5 turns it to awake. The grade 6 ring at +8 can't be
    // enchanted from the details, while at +7 it can, and so can the grade 2 ring at +8.
    const struct {
        int32_t tableID;
        uint8_t enchant;
        ItemControls row, details;
    } cases[] = {
        {104, 4, {false, true, false}, {{}, true, false}},  {105, 5, {true, false, false}, {{}, true, false}},
        {106, 5, {false, false, true}, {{}, false, true}},  {406, 3, {false, true, false}, {{}, true, false}},
        {706, 8, {false, true, false}, {{}, false, false}}, {706, 7, {false, true, false}, {{}, true, false}},
        {702, 8, {false, true, false}, {{}, true, false}},
    };
    for (const auto& c : cases) {
        // Puts id and level into one number, so 104 at +4 is traced as 1044.
        SCOPED_TRACE(c.tableID * 10 + c.enchant);
        const RowPtr<ItemData> row = Table<ItemData>::GetProperty(c.tableID);
        ASSERT_TRUE(row);
        const ItemInfo item{.tableID = c.tableID, .enchant = c.enchant};
        const ItemControls row_ = RowControls(*row, item);
        const ItemControls details = DetailsControls(*row, item);
        EXPECT_EQ(row_.synthesize, c.row.synthesize);
        EXPECT_EQ(row_.enchant, c.row.enchant);
        EXPECT_EQ(row_.awake, c.row.awake);
        EXPECT_EQ(details.synthesize, Shown{});
        EXPECT_EQ(details.enchant, c.details.enchant);
        EXPECT_EQ(details.awake, c.details.awake);
    }
}

TEST_F(EquipmentRulesTest, OptionTextsGiveTheValueAndTheRangeOfTheRowAndNothingForAMissingOption) {
    ItemData row;
    row.Type = ItemType::eIT_Armor;
    row.PointStart = 12;
    row.PointEnd = 17;
    row.SubType = ItemSubType::eIST_HPSteal;
    row.SubPointStart = 2;
    row.SubPointEnd = 5;
    // The value comes from the item and the range from the row.
    const ItemOptionTexts main = MainOptionTexts(15, row);
    EXPECT_EQ(main.value, "15");
    EXPECT_EQ(main.range, "Defence 12~17");
    // Life steal is given in percent, attack as a plain number.
    EXPECT_EQ(SubOptionTexts(3, row).range, "Life Steal 2%~5%");
    row.SubType = ItemSubType::eIST_AttackPoint;
    // 1200 lies far outside the row's 2 to 5 and is still printed as it is, without a separator.
    EXPECT_EQ(SubOptionTexts(1200, row).value, "1200");
    row.SubType = ItemSubType::eIST_None;
    // An accessory has no main option, and a row without a sub type has no second one, so both
    // texts are empty.
    row.Type = ItemType::eIT_Accessory;
    EXPECT_EQ(SubOptionTexts(3, row).range, "");
    EXPECT_EQ(MainOptionTexts(3, row).name, "");
}

}  // namespace
}  // namespace ff
