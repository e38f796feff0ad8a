// Transcending with a row of materials: the cells fill from the left and close up, the cost follows the tiers, the
// request lists the cells in order, and the list reopens where it stood after a refusal.
#include "core/dialogs/MessageBoxUI.h"
#include "core/tables/BeyondRules.h"
#include "core/text/Texts.h"
#include "growth/beyond/HeroBeyond2UI.h"
#include "growth/beyond/HeroBeyondResultUI.h"
#include "growth/beyond/HeroBeyondUI.h"
#include "net/protocol/messages/Hero.h"
#include "tests/lobby/heroes/HeroPagesFixture.h"

namespace ff {
namespace {

// The target, a six-star Cinder, is in slot 0; copies of it follow.
class HeroBeyond2Test : public HeroPagesFixture {
protected:
    // Gives the target the wanted count and adds plain copies in slots 1 and up, then goes through
    // the details to the page. The inventory has to be set first, as the details open on its slot
    // 0. Which of the two pages appears depends on the count alone.
    void Enter(int beyond, int copies) {
        CardInfo target = MakeHero(0, 1026, 100, 5);
        target._beyond = static_cast<uint8_t>(beyond);
        std::vector<CardInfo> heroes{target};
        for (int slot = 1; slot <= copies; ++slot) {
            heroes.push_back(MakeHero(slot, 1026));
        }
        GiveHeroes(heroes);
        OpenDetails(0);
        bar.ChangeState(LobbyPage::kHeroBeyond);
        Step();
    }

    // Searches by the hero's slot and gives null when no card shows that hero.
    HeroListSlotUI* Card(int16_t slot) {
        for (const Handle<Object>& card : rows.Owner().GetInChildren<RecycledHeroList>()->Slots()) {
            if (card->Get<HeroListSlotUI>()->Info->_slot == slot) {
                return card->Get<HeroListSlotUI>();
            }
        }
        return nullptr;
    }

    // The hero must have a card in the list, as the result of the search is used unchecked.
    void Toggle(int16_t slot, bool on) { Card(slot)->_toggleButton->SetValue(on); }

    std::vector<int> CellSlots() {
        std::vector<int> slots;
        for (const Handle<HeroAwakeSrcSlotUI>& cell : rows.Cells().Cells()) {
            // -1 marks an empty cell, so gaps and their places can be compared.
            slots.push_back(cell->IsEmpty() ? -1 : cell->Info()->_slot);
        }
        return slots;
    }

    // Both pages are opened, because the tests also check that the one not meant stays hidden.
    HeroBeyondUI& single = Open<HeroBeyondUI>("HeroBeyondUI");
    HeroBeyond2UI& rows = Open<HeroBeyond2UI>("HeroBeyond2UI");
    HeroBeyondResultUI& result = Open<HeroBeyondResultUI>("HeroBeyondResultUI");
};

TEST_F(HeroBeyond2Test, FromFortyFiveOnThePageTakesARowAndTheCostOfItsTier) {
    // 44 is the last count with a single material and 45 the first with a row. 84 still costs 100
    // rubies, and 90 lies in the next tier at 140.
    const struct {
        int beyond;
        bool rowsShown;
        const char* cost;
    } cases[] = {{44, false, ""}, {45, true, "100 rubies"}, {84, true, "100 rubies"}, {90, true, "140 rubies"}};
    for (const auto& c : cases) {
        Enter(c.beyond, 0);
        EXPECT_EQ(rows.IsShown(), c.rowsShown) << c.beyond;
        // Exactly one of the two pages is shown.
        EXPECT_NE(single.IsShown(), c.rowsShown) << c.beyond;
        if (c.rowsShown) {
            EXPECT_EQ(TextOf("_label_AwakeRuby"), c.cost);
        }
        // Leaves the page, so the next count enters it afresh.
        bar.OnBackButtonClick();
        EXPECT_FALSE(rows.IsShown() || single.IsShown());
    }
    // Outside the tiers the label says what it said before.
    Enter(155, 0);
    EXPECT_EQ(TextOf("_label_AwakeRuby"), "140 rubies");
}

TEST_F(HeroBeyond2Test, CellsFillFromTheLeftCloseUpAndRefuseAFourth) {
    Enter(45, 4);
    // The row on the page is as long as the server asks for, in every tier.
    ASSERT_EQ(rows.Cells().Cells().size(), static_cast<size_t>(kSeveralBeyondMaterials));
    // There are three cells, so the fourth toggle goes back to off, and it does so without a
    // message.
    for (int16_t slot = 1; slot <= 4; ++slot) {
        Toggle(slot, true);
    }
    EXPECT_EQ(CellSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Card(4)->_toggleButton->Value());
    EXPECT_EQ(BoxText(), "");
    // Hero 3 moves into the second cell. With two of three cells filled, the button asks for more
    // heroes and not for a confirmation.
    Toggle(2, false);
    EXPECT_EQ(CellSlots(), (std::vector<int>{1, 3, -1}));
    rows.OnAwakeButtonClick();
    EXPECT_EQ(BoxText(), GameText("StaticLabel_SelectHeroByeondSrcHero"));
    TapOk();
    // Hero 4, refused before, now finds the free third cell, and the request lists the cells as 1,
    // 3, 4.
    Toggle(4, true);
    rows.OnAwakeButtonClick();
    EXPECT_EQ(BoxText(), GameText("HeroBeyond2StartQuestion", "100"));
    TapOk();
    const C2S_HeroBeyond2 sent = LastSent<C2S_HeroBeyond2>();
    EXPECT_EQ(sent.destSlot, 0);
    EXPECT_EQ(sent.srcSlots, (std::vector<int16_t>{1, 3, 4}));
}

TEST_F(HeroBeyond2Test, ARaisedMaterialChangesTheQuestionAndARefusalKeepsTheRow) {
    Enter(90, 3);
    // Raises one of the three materials in the inventory itself, after the page has opened. One
    // raised hero is enough for the other question, which still names the 140 rubies of count 90.
    CardInven::Instance->GetCardInfo(2)->_enchant = 1;
    for (int16_t slot = 1; slot <= 3; ++slot) {
        Toggle(slot, true);
    }
    rows.OnAwakeButtonClick();
    EXPECT_EQ(BoxText(), GameText("HeroBeyond2StartCheckSrcQuestion", "140"));
    TapOk();
    Reply(S2C_HeroBeyond2{kHeroBeyond_NotEnoughRuby});
    Step();
    EXPECT_EQ(BoxText(), GameText("HeroBeyondUI_NotEnoughRuby_Message"));
    // The chosen heroes stay in their cells after the refusal, so the player needn't pick them
    // again.
    EXPECT_EQ(CellSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(rows.IsShown());
}

TEST_F(HeroBeyond2Test, ASuccessShowsTheFirstCellsHeroAsTheMaterial) {
    // An awakened Cinder also takes six-star Cinders.
    CardInfo awakened = MakeHero(0, 1027, 100, 5);
    awakened._beyond = 45;
    GiveHeroes({awakened, MakeHero(1, 1026), MakeHero(2, 1027), MakeHero(3, 1026)});
    OpenDetails(0);
    bar.ChangeState(LobbyPage::kHeroBeyond);
    Step();
    // Chosen out of slot order on purpose: the cells and the request keep the order of choosing.
    for (const int16_t slot : {2, 1, 3}) {
        Toggle(slot, true);
    }
    rows.OnAwakeButtonClick();
    TapOk();
    EXPECT_EQ(LastSent<C2S_HeroBeyond2>().srcSlots, (std::vector<int16_t>{2, 1, 3}));
    CardInfo raised = awakened;
    raised._beyond = 46;
    // The raised hero has to be in the inventory before the answer, since the result shows its new
    // limit.
    GiveHeroes({raised});
    Reply(S2C_HeroBeyond2{kHeroBeyond_Success});
    Step();
    EXPECT_TRUE(result.IsShown());
    EXPECT_TRUE(IsShown("_destHeroDummy/H03_7"));
    // This is the model of 1027, the hero from slot 2 in the first cell. The other two materials
    // are 1026 and have a different model.
    EXPECT_TRUE(IsShown("_srcHeroDummy/H03_7"));
    // The new limit appears after two seconds. Count 25 gives 80 and each further one adds a
    // level, so 46 gives 101.
    RunFor(2.1f);
    EXPECT_EQ(TextOf("_label_MaxLevel"), "101");
}

}  // namespace
}  // namespace ff
