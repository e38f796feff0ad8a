// The hero sale page: choosing by hand and by grade, the cells, the total and the sale.
#include "core/data/Table.h"
#include "growth/heroes/HeroSellUI.h"
#include "net/protocol/messages/Hero.h"
#include "tests/lobby/heroes/HeroPagesFixture.h"

namespace ff {
namespace {

// The hero of grade g in family f is 990 + 10 f + g; 2001 is an evolution material of grade 1.
constexpr int Grade(int grade, int family = 1) {
    return GradeHero(grade, family);
}
constexpr int kEvolutionMaterial = 2001;

// Enter opens the sale page from the details of one hero, which the page chooses by itself when
// that hero may be sold. Tests therefore often start with one cell already filled.
class HeroSellTest : public HeroPagesFixture {
protected:
    // Hero n is in slot n; the page opens for the hero in slot `target`.
    void Enter(const std::vector<int>& heroIDs, int target = 0, std::vector<int16_t> decks = {}) {
        std::vector<CardInfo> heroes;
        for (const int id : heroIDs) {
            heroes.push_back(MakeHero(static_cast<int>(heroes.size()), id));
        }
        GiveHeroes(heroes, decks);
        OpenDetails(target);
        bar.ChangeState(LobbyPage::kHeroSell);
        Step();
    }

    HeroListSlotUI* CardOf(int slot) { return HeroPagesFixture::CardOf(page, slot); }

    void Choose(int slot, bool chosen = true) { ChooseCard(page, slot, chosen); }

    // Reads the first count cells in order, -1 for an empty one; count must not exceed the number
    // of cells on the page.
    std::vector<int> CellSlots(size_t count = 4) {
        std::vector<int> slots;
        for (size_t index = 0; index < count; ++index) {
            const HeroEnchantSrcSlotUI& cell = *page.Cells()[index];
            slots.push_back(cell.IsEmpty() ? -1 : cell.Info()->_slot);
        }
        return slots;
    }

    HeroSellUI& page = Open<HeroSellUI>("HeroSellUI");
};

TEST_F(HeroSellTest, TheDetailsHeroComesFirstAndIsChosenOnlyWhenItMayBeSold) {
    // The details hero leads the list although heroes of lower grade are there, and it is already
    // chosen at its price of 2,000.
    Enter({Grade(3), Grade(1), Grade(2), Grade(6)});
    EXPECT_FALSE(IsShown("_button_SellHero/LockedMark"));
    EXPECT_EQ(page.Candidates().front()->_slot, 0);
    EXPECT_EQ(CellSlots(), (std::vector<int>{0, -1, -1, -1}));
    EXPECT_TRUE(CardOf(0)->_toggleButton->Value());
    EXPECT_EQ(TextOf("_label_AllSellPrice"), "2,000");

    // Of the top grade: not for sale, and the list starts with the lowest grade.
    Enter({Grade(6), Grade(2), Grade(1)});
    ASSERT_EQ(page.Candidates().size(), 2u);
    EXPECT_EQ(page.Candidates().front()->_slot, 2);
    EXPECT_EQ(CellSlots(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(TextOf("_label_AllSellPrice"), "0");
}

// Slot 0 is chosen on entry, so the cells add up to 100 + 500 + 10,000 = 10,600. Taking out the
// grade 2 hero moves slot 2 up and leaves 10,100.
TEST_F(HeroSellTest, TakingOutAMiddleHeroClosesTheGapAndTheTotalFollows) {
    Enter({Grade(1), Grade(2), Grade(5), Grade(3)});
    Choose(1);
    Choose(2);
    EXPECT_EQ(CellSlots(), (std::vector<int>{0, 1, 2, -1}));
    EXPECT_EQ(TextOf("_label_AllSellPrice"), "10,600");
    Choose(1, false);
    EXPECT_EQ(CellSlots(), (std::vector<int>{0, 2, -1, -1}));
    EXPECT_EQ(TextOf("_label_AllSellPrice"), "10,100");
}

TEST_F(HeroSellTest, AGradeChoiceFillsTheFreeCellsLeavesEvolutionMaterialsAndTakesAllOfItsGradeOut) {
    std::vector<int> heroes = {Grade(3), kEvolutionMaterial};
    // Fourteen of grade 1 for the thirteen cells left: the list fits its window of sixteen.
    for (int n = 0; n < 14; ++n) {
        heroes.push_back(Grade(1, 1 + n % 12));
    }
    Enter(heroes);
    // With the details hero this fills two of the fifteen cells and leaves thirteen for the
    // fourteen grade 1 heroes, so the grade choice has to stop one short and say so.
    Choose(1);
    Tap("_toggle_gradeSelect0");
    EXPECT_EQ(BoxText(), "You can sell up to fifteen heroes at a time.");
    TapOk();
    EXPECT_EQ(GetSetSlotCount(page.Cells()), 15);
    EXPECT_EQ(CellSlots(2), (std::vector<int>{0, 1}));
    int on = 0;
    // All sixteen heroes have a card here, so the count covers the whole list: fifteen on, and the
    // one that found no cell off again.
    for (const Handle<Object>& card : page.Owner().GetInChildren<RecycledHeroList>()->Slots()) {
        on += card->Get<HeroListSlotUI>()->_toggleButton->Value();
    }
    EXPECT_EQ(on, 15);

    // The second tap takes the grade out again. The evolution material is of grade 1 too but must
    // stay, which leaves 2,000 + 100 = 2,100.
    Tap("_toggle_gradeSelect0");
    EXPECT_EQ(CellSlots(), (std::vector<int>{0, 1, -1, -1}));
    ASSERT_NE(CardOf(2), nullptr);
    EXPECT_TRUE(CardOf(1)->_toggleButton->Value()) << "an evolution material chosen by hand stays";
    EXPECT_FALSE(CardOf(2)->_toggleButton->Value());
    EXPECT_EQ(TextOf("_label_AllSellPrice"), "2,100");
}

TEST_F(HeroSellTest, AChoiceLeftOnFromTheLastVisitDoesNotTakeOutTheDetailsHero) {
    Enter({Grade(2), Grade(1), Grade(1, 2)});
    Tap("_toggle_gradeSelect0");
    EXPECT_EQ(GetSetSlotCount(page.Cells()), 3);
    // Leaves the page with the grade choice still on. The next visit opens for a grade 1 hero, the
    // very grade that switching the choice off would take out.
    bar.OnBackButtonClick();
    details.Show(CardInven::Instance->GetCardInfo(1));
    bar.ChangeState(LobbyPage::kHeroSell);
    Step();
    // The toggle is off again, yet the details hero kept its cell: resetting the choice must not
    // remove what the new visit has chosen.
    EXPECT_FALSE(page.Owner().FindPath("_toggle_gradeSelect0")->Get<Toggle>()->Value());
    EXPECT_EQ(CellSlots(), (std::vector<int>{1, -1, -1, -1}));
    EXPECT_EQ(TextOf("_label_AllSellPrice"), "100");
}

TEST_F(HeroSellTest, RefusesToSellNothingOrEveryHero) {
    Enter({Grade(1), Grade(2)});
    // The details hero was chosen on entry, so it has to be taken out before the sale can be
    // empty.
    Choose(0, false);
    Tap("Button_Sell");
    EXPECT_EQ(BoxText(), "Choose at least one hero to sell first.");
    TapOk();
    Choose(0);
    // Both heroes in the box are now chosen, which is what the second refusal looks for.
    Choose(1);
    Tap("Button_Sell");
    EXPECT_EQ(BoxText(), "Keep at least one hero: you cannot sell them all.");
    TapOk();
    EXPECT_TRUE(Sent<C2S_SellCard>().empty());
}

TEST_F(HeroSellTest, SellsTheChosenHeroesInCellOrderAndGoesBackToTheHeroList) {
    // The hero in slot 3 stands in a deck and is left unchosen, so the sale does not empty the
    // box.
    Enter({Grade(2), Grade(1), Grade(3), Grade(4)}, 0, {3});
    Choose(2);
    Choose(1);
    Tap("Button_Sell");
    EXPECT_THAT(BoxText(), testing::HasSubstr("Sell the chosen heroes?"));
    TapCancel();
    EXPECT_TRUE(Sent<C2S_SellCard>().empty());
    Tap("Button_Sell");
    TapOk();
    // The slots go out in the order of choosing, with the details hero first, not sorted by slot.
    EXPECT_EQ(LastSent<C2S_SellCard>().slots, (std::vector<int16_t>{0, 2, 1}));
    Reply(S2C_SellCard{});
    EXPECT_EQ(BoxText(), "The heroes have been sold.");
    // The page is already left while the message is still open; answering it must not change the
    // page a second time.
    EXPECT_FALSE(page.IsShown());
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroManage);
    TapOk();
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroManage);
}

}  // namespace
}  // namespace ff
