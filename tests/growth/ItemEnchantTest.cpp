/*
 * Drives item enhancement from choosing materials to the summary after the last try. Enter fills
 * the bag and opens the page on its target, and Choose flips rows of the windowed candidate list,
 * which fills the material cells and the shared addEnchantPoint total. The sequence tests then
 * press the button and play the server: each answer changes the account's items first and is
 * replied second, after which the result page either sends the next material or shows the summary.
 */
#include "core/tables/EnchantRules.h"
#include "engine/ui/Label.h"
#include "growth/items/ItemEnchantResultUI.h"
#include "growth/items/ItemEnchantUI.h"
#include "growth/items/ItemInvenUI.h"
#include "net/protocol/messages/Item.h"
#include "screens/items/ItemPages.h"
#include "tests/growth/ItemPagesFixture.h"

namespace ff {
namespace {

// Each case fits 250 x grade x (enchant + 1 + grade / 2), with the half kept: grade 3 at +2 is 750
// x 4.5 = 3375. Rounding the half down would give 3000.
TEST(EnchantGoldTest, FollowsTheHeroFormula) {
    const struct {
        int grade, enchant, gold;
    } cases[] = {{1, 0, 375}, {3, 0, 1875}, {3, 2, 3375}, {4, 3, 6000}, {5, 4, 9375}, {6, 4, 12000}};
    for (const auto& c : cases) {
        EXPECT_EQ(EnchantGold(c.grade, c.enchant), c.gold) << c.grade << " +" << c.enchant;
    }
}

// The target is item 0; the materials follow it.
class ItemEnchantTest : public ItemPagesFixture {
protected:
    ItemEnchantTest() { user._gold = 1'000'000; }

    // The bag is emptied first so that an item's slot equals its place in the list: the target
    // gets 0 and the materials 1, 2 and so on. The target has to be set before the visit, since
    // the page takes it from the bag page when it opens.
    void Enter(int32_t targetID, uint8_t enchant, std::vector<int32_t> materials) {
        auto& items = CardInven::Instance->_itemList;
        items.clear();
        items.push_back(Item(0, targetID, enchant));
        for (const int32_t id : materials) {
            items.push_back(Item(static_cast<int16_t>(items.size()), id, 0));
        }
        inven._enchantDestItemInfo = items.front();
        Visit({LobbyPage::kItemEnchant});
        Step();
    }

    // The candidate rows are sorted; choose them by the slot of their item.
    void Choose(int16_t slot, bool chosen = true) { RowShowing(slot)->_toggle->SetValue(chosen); }

    // Gives -1 for an item that is no candidate. No row has that number, so RowShowing then
    // returns null, just as it does for a candidate outside the window. Choose uses the row
    // unchecked, so scroll to it first.
    int RowOf(int16_t slot) {
        const auto& candidates = page.Candidates();
        for (size_t index = 0; index < candidates.size(); ++index) {
            if (candidates[index]->slot == slot) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }

    // Empty cells count as -1 and stay in the result, so it is as long as the row of cells, not as
    // the number of materials chosen.
    std::vector<int> CellSlots() {
        std::vector<int> slots;
        for (const Handle<ItemIconUI>& cell : page.Materials()) {
            slots.push_back(cell->Info ? cell->Info->slot : -1);
        }
        return slots;
    }

    bool SummaryShown() { return sequence.Owner().Find("_resultUI")->IsActiveInHierarchy(); }

    ItemListSelectSlot* RowShowing(int16_t slot) { return RowAt(page, RowOf(slot)); }

    ItemInvenUI& inven = Open<ItemInvenUI>("ItemInvenUI");
    ItemEnchantUI& page = Open<ItemEnchantUI>("ItemEnchantUI");
    ItemEnchantResultUI& sequence = Open<ItemEnchantResultUI>("ItemEnchantResultUI");
};

// The estimate supposes that each try succeeds. Grade 4 costs 1000 x (level + 3): 6,000 at +3,
// 7,000 at +4 and 8,000 at +5, together 21,000. The fourth try is priced at +5 again, which adds
// 8,000.
TEST_F(ItemEnchantTest, EstimatesEachTryAtTheLevelBeforeItUpToFive) {
    Enter(kSword + 4, 3, {kSword + 1, kSword + 1, kSword + 1, kSword + 1});
    for (int16_t slot = 1; slot <= 3; ++slot) {
        Choose(slot);
    }
    EXPECT_EQ(TextOf("_label_EnchantGold"), "Up to 21,000 gold");
    Choose(4);
    EXPECT_EQ(TextOf("_label_EnchantGold"), "Up to 29,000 gold");
}

TEST_F(ItemEnchantTest, ReleasingAMaterialClosesTheGapAndTakesBackOnlyItsPoints) {
    // Grade 4 target: a grade 3 material lends 40 points, grade 2 20 and grade 1 8.
    Enter(kSword + 4, 0, {kSword + 3, kSword + 2, kSword + 1});
    for (int16_t slot = 1; slot <= 3; ++slot) {
        Choose(slot);
    }
    EXPECT_EQ(Service<ItemPages>().addEnchantPoint, 68);
    // Slot 2 held the middle cell, so slot 3 moves up into it, and 68 loses the 20 points of the
    // grade 2 material.
    Choose(2, false);
    const std::vector<int> cells = CellSlots();
    EXPECT_EQ(std::vector<int>(cells.begin(), cells.begin() + 3), (std::vector<int>{1, 3, -1}));
    EXPECT_EQ(Service<ItemPages>().addEnchantPoint, 48);
}

TEST_F(ItemEnchantTest, ListsOnlyFreeCopiesOfAnAccessoryAndNeverTheTargetItself) {
    Enter(kRing + 2, 6, {kRing + 2, kRing + 3, kSword + 2, kRing + 2});
    // Nobody wears an item whose equipHeroUID is -1, so 0 marks this ring as worn. Slot 2 drops
    // out for its grade and slot 3 for its kind, which leaves slot 1.
    CardInven::Instance->_itemList[4]->equipHeroUID = 0;
    page.Show();
    ASSERT_EQ(page.Candidates().size(), 1u);
    EXPECT_EQ(page.Candidates()[0]->slot, 1);
    EXPECT_FALSE(IsShown("_label_EnchantPoint"));
    Choose(1);
    EXPECT_EQ(TextOf("_slots0/_face/_label_EnchantRate"), "20.0%");
    EXPECT_EQ(Service<ItemPages>().addEnchantPoint, 0);
}

TEST_F(ItemEnchantTest, AHighGradeMaterialAsksBeforeItStaysAndCancelTakesItOut) {
    Enter(kSword + 6, 0, {kSword + 5});
    // At +3 the material has been enhanced as well, but the box asks about its grade. It already
    // fills the cell while the question is open, so Cancel has to undo the choice.
    CardInven::Instance->_itemList[1]->enchant = 3;
    page.Show();
    Choose(1);
    EXPECT_EQ(CellSlots().front(), 1);
    EXPECT_EQ(BoxText(), "This material is of a high grade. Use it up all the same?");
    TapCancel();
    EXPECT_EQ(CellSlots().front(), -1);
    EXPECT_FALSE(page.Owner().Find("ItemListSelectSlot_0")->Get<ItemListSelectSlot>()->_toggle->Value());
}

// The page lists the candidates in a window of eight rows that moves as the list scrolls.
TEST_F(ItemEnchantTest, AMaterialOutOfSightStaysChosenAndItsRowComesBackOnWithoutAskingAgain) {
    Enter(kSword + 4, 0, std::vector<int32_t>(30, kSword + 1));
    CardInven::Instance->_itemList[1]->enchant = 2;
    page.Show();
    ASSERT_EQ(RowOf(1), 0);
    Choose(1);
    EXPECT_EQ(BoxText(), "This material has been enhanced itself. Use it up all the same?");
    TapOk();

    Scroll(page, 10);
    ASSERT_EQ(RowShowing(1), nullptr);
    // Putting the row back sets its toggle on again. That must not pass for a new choice, which
    // would ask once more, fill a second cell or add the 8 points twice.
    Scroll(page, -10);
    ASSERT_NE(RowShowing(1), nullptr);
    EXPECT_TRUE(RowShowing(1)->_toggle->Value());
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(CellSlots()[0], 1);
    EXPECT_EQ(CellSlots()[1], -1);
    EXPECT_EQ(Service<ItemPages>().addEnchantPoint, 8);
}

TEST_F(ItemEnchantTest, TheLastMaterialCanBeScrolledToAndChosen) {
    Enter(kSword + 4, 0, std::vector<int32_t>(30, kSword + 3));
    const int16_t last = page.Candidates().back()->slot;
    ASSERT_EQ(RowShowing(last), nullptr);
    // Thirty steps are more than the 22 needed to bring the last of 30 candidates into a window of
    // eight, so the list also has to stop at its end.
    Scroll(page, 30);
    ASSERT_NE(RowShowing(last), nullptr);
    Choose(last);
    EXPECT_EQ(CellSlots()[0], last);
    EXPECT_EQ(Service<ItemPages>().addEnchantPoint, 40);
}

// The list may glide on under the question, and the material's row leave the window.
TEST_F(ItemEnchantTest, CancelTakesOutAMaterialWhoseRowHasLeftTheWindow) {
    Enter(kSword + 6, 0, std::vector<int32_t>(30, kSword + 5));
    const int16_t first = page.Candidates().front()->slot;
    Choose(first);
    ASSERT_THAT(BoxText(), testing::HasSubstr("high grade"));
    Scroll(page, 10);
    ASSERT_EQ(RowShowing(first), nullptr);
    // No row shows the material now, so Cancel has to find it by its item and not through a row.
    // The row must then come back switched off.
    TapCancel();
    EXPECT_EQ(CellSlots()[0], -1);
    Scroll(page, -10);
    EXPECT_FALSE(RowShowing(first)->_toggle->Value());
}

TEST_F(ItemEnchantTest, RefusesToStartWithoutMaterialGoldOrRoom) {
    Enter(kSword + 3, 2, {kSword + 1});
    page.OnEnchantButtonClick();
    EXPECT_EQ(BoxText(), "Choose at least one material first.");
    TapOk();
    Choose(1);
    // One short of 750 x 4.5 = 3375, the price for grade 3 at +2.
    user._gold = 3374;
    page.OnEnchantButtonClick();
    EXPECT_EQ(BoxText(), "The first try costs 3375 gold, and you do not have enough.");
    TapOk();
    user._gold = 1'000'000;
    // Gold is plentiful again and the material is still chosen, so the level is the one reason
    // left to refuse.
    CardInven::Instance->_itemList[0]->enchant = 5;
    page.OnEnchantButtonClick();
    EXPECT_EQ(BoxText(), "This item is already enhanced as far as it can go.");
    TapOk();
    EXPECT_TRUE(Sent<C2S_ItemEnchant>().empty());
}

TEST_F(ItemEnchantTest, AnItemWithoutARowLeavesItsRowAndCellEmpty) {
    Enter(kSword + 4, 0, {kSword + 3});
    Choose(1);
    Object& row = *page.Owner().Find("ItemListSelectSlot_0");
    ItemIconUI& cell = *page.Materials().front();
    ASSERT_TRUE(cell.Owner().Find("_face")->IsActiveInHierarchy());
    // No table row has the id 9999. The row was switched on for the item before, and that state
    // must not carry over to the new one.
    row.Get<ItemListSelectSlot>()->SetInfo(Item(7, 9999, 0));
    EXPECT_FALSE(row.Get<ItemListSelectSlot>()->_toggle->Value());
    EXPECT_EQ(row.Find("_label_ItemName")->Get<Label>()->Text(), "");
    EXPECT_FALSE(row.Find("_face")->IsActiveSelf());
    // Nobody owns this id.
    cell.SetInfoFromUID(999);
    EXPECT_EQ(cell.Info, nullptr);
    EXPECT_FALSE(cell.Owner().Find("_face")->IsActiveSelf());
}

// The account model's record is replaced by each answer, as the server's item list does.
class ItemEnchantSequenceTest : public ItemEnchantTest {
protected:
    void Start(int materials) {
        Enter(kSword + 2, 3, std::vector<int32_t>(materials, kSword + 2));
        for (int slot = 1; slot <= materials; ++slot) {
            Choose(static_cast<int16_t>(slot));
        }
        page.OnEnchantButtonClick();
    }

    // Plays one server answer for the sent material. The list is changed before the reply because
    // the sequence goes on from the target's new level. The target is replaced by a copy, so a
    // page that kept the old pointer would still see the old level. The run at the end outlasts
    // the animation, which lets the next try go out.
    void Answer(ItemEnchantResult result, uint8_t enchant, int16_t usedSlot) {
        auto& items = CardInven::Instance->_itemList;
        std::erase_if(items, [usedSlot](const ItemInfoPtr& item) { return item->slot == usedSlot; });
        ItemInfoPtr target = std::make_shared<ItemInfo>(*items.front());
        target->enchant = enchant;
        items.front() = target;
        Reply(S2C_ItemEnchant{result});
        RunFor(ItemEnchantResultUI::kPlayAnimationTime + 0.1f);
    }
};

TEST_F(ItemEnchantSequenceTest, StopsAtTheTopAndMarksTheRestAsNotUsed) {
    Start(3);
    ASSERT_EQ(Sent<C2S_ItemEnchant>().size(), 1u);
    Answer(eItemEnchantSuccess, 4, 1);
    Answer(eItemEnchantSuccess, 5, 2);
    // Two successes take the target from +3 to +5, so the third material is never sent.
    EXPECT_EQ(Sent<C2S_ItemEnchant>().size(), 2u);
    EXPECT_TRUE(SummaryShown());
    EXPECT_EQ(TextOf("_slots2/_enchantResult/_label_EnchantPointResult"), "Already at the top");
    // Grade 2 at +3 costs 500 x 5, at +4 500 x 6.
    EXPECT_EQ(TextOf("_label_TotalUseGold"), "5,500 gold");
}

TEST_F(ItemEnchantSequenceTest, AnAnswerThatNothingWaitsForIsIgnored) {
    Start(2);
    Answer(eItemEnchantFail, 3, 1);
    // A stray copy while the gauge of the second try runs, and another once the summary shows.
    Reply(S2C_ItemEnchant{eItemEnchantSuccess});
    Push(S2C_ItemEnchant{eItemEnchantSuccess});
    RunFor(1.0f);
    EXPECT_TRUE(SummaryShown());
    Push(S2C_ItemEnchant{eItemEnchantSuccess});
    RunFor(1.0f);
    // A stray answer that was taken in would have turned the first failure into a success, added
    // an attempt or sent another request.
    ASSERT_EQ(sequence.Attempts().size(), 2u);
    EXPECT_FALSE(sequence.Attempts()[0]._isSuccess);
    EXPECT_TRUE(sequence.Attempts()[1]._isSuccess);
    EXPECT_EQ(Sent<C2S_ItemEnchant>().size(), 2u);
}

TEST_F(ItemEnchantSequenceTest, ATargetThatIsGoneEndsTheSequenceWithASummaryThatCloses) {
    Start(3);
    // With the list empty the answer finds no target to go on with, so the second material must
    // not be sent.
    CardInven::Instance->_itemList.clear();
    Reply(S2C_ItemEnchant{eItemEnchantSuccess});
    RunFor(1.0f);
    EXPECT_EQ(Sent<C2S_ItemEnchant>().size(), 1u);
    EXPECT_TRUE(SummaryShown());
    // The materials left were kept, but not because the target had reached the top.
    for (const std::string_view cell : {"_slots1", "_slots2"}) {
        const std::string path = fmt::format("{}/_enchantResult/", cell);
        EXPECT_EQ(TextOf(path + "_staticLabel_EnchantPoint"), "Not used") << cell;
        EXPECT_FALSE(IsShown(path + "_label_EnchantPointResult")) << cell;
        EXPECT_EQ(TextOf(path + "_label_EnchantGoldResult"), "0 gold") << cell;
    }
    sequence.OnClose();
    EXPECT_FALSE(sequence.IsShown());
}

TEST_F(ItemEnchantSequenceTest, ASentMaterialCountsAsTriedEvenWhenTheTargetIsGone) {
    Start(2);
    CardInven::Instance->_itemList.clear();
    Reply(S2C_ItemEnchant{eItemEnchantSuccess});
    RunFor(ItemEnchantResultUI::kPlayAnimationTime + 0.1f);
    ASSERT_TRUE(SummaryShown());
    ASSERT_EQ(sequence.Attempts().size(), 2u);
    EXPECT_TRUE(sequence.Attempts()[0]._isEnchantTry);
    EXPECT_TRUE(sequence.Attempts()[0]._isSuccess);
    // The first material was sent and answered, so it counts with its gold; the second never left.
    EXPECT_FALSE(sequence.Attempts()[1]._isEnchantTry);
    // Grade 2 at +3 costs 500 x 5.
    EXPECT_EQ(TextOf("_label_TotalUseGold"), "2,500 gold");
}

}  // namespace
}  // namespace ff
