// Awakening: four six-star heroes at +5 fill the cells, the answer is taken only for the hero's own awakened form, and
// the result shows the six heroes, also when some of them have no row.
#include "core/dialogs/MessageBoxUI.h"
#include "core/text/Texts.h"
#include "growth/awakening/HeroAwakeResultUI.h"
#include "growth/awakening/HeroAwakeUI.h"
#include "net/protocol/messages/Hero.h"
#include "tests/lobby/heroes/HeroPagesFixture.h"

namespace ff {
namespace {

// A six-star Bram (1006, who awakens into 1007) in slot 0; six-star heroes at +5 in slots 1 to 5.
class HeroAwakeTest : public HeroPagesFixture {
protected:
    // Both screens are open before this body runs, since members are initialised first. The way in
    // is through the details of slot 0, whose awakening button makes that hero the target.
    HeroAwakeTest() {
        GiveHeroes({MakeHero(0, 1006, 30, 5), MakeHero(1, 1016, 30, 5), MakeHero(2, 1026, 30, 5),
                    MakeHero(3, 1036, 30, 5), MakeHero(4, 1046, 30, 5), MakeHero(5, 1066, 30, 5)});
        OpenDetails(0);
        details.Invoke("OnHeroAwakeningButtonClick");
        Step();
    }

    // Finds the card by the slot of the hero it shows, not by its place in the list. A hero
    // without a card is passed over in silence. Setting the toggle is what makes the page fill or
    // empty a cell.
    void Toggle(int16_t slot, bool on) {
        for (const Handle<Object>& card : awake.Owner().GetInChildren<RecycledHeroList>()->Slots()) {
            if (card->Get<HeroListSlotUI>()->Info->_slot == slot) {
                card->Get<HeroListSlotUI>()->_toggleButton->SetValue(on);
            }
        }
    }

    bool IsOn(int16_t slot) {
        for (const Handle<Object>& card : awake.Owner().GetInChildren<RecycledHeroList>()->Slots()) {
            if (card->Get<HeroListSlotUI>()->Info->_slot == slot) {
                return card->Get<HeroListSlotUI>()->_toggleButton->Value();
            }
        }
        // A hero without a card also counts as off.
        return false;
    }

    std::vector<int> CellSlots() {
        std::vector<int> slots;
        for (const Handle<HeroAwakeSrcSlotUI>& cell : awake.Cells().Cells()) {
            // An empty cell gives -1, so the result shows which places are free and not only who
            // was chosen.
            slots.push_back(cell->IsEmpty() ? -1 : cell->Info()->_slot);
        }
        return slots;
    }

    // Leaves the page with slots 1 to 4 in the cells and the question answered with OK, the state
    // in which the server's answer is awaited.
    void FillAndSend() {
        for (int16_t slot = 1; slot <= 4; ++slot) {
            Toggle(slot, true);
        }
        awake.OnAwakeButtonClick();
        EXPECT_EQ(BoxText(), GameText("HeroAwake_StartQuestion"));
        TapOk();
    }

    size_t ModelsBelow(std::string_view anchor) { return Ui()->Find(anchor)->Children().size(); }

    HeroAwakeUI& awake = Open<HeroAwakeUI>("HeroAwakeUI");
    HeroAwakeResultUI& result = Open<HeroAwakeResultUI>("HeroAwakeResultUI");
};

TEST_F(HeroAwakeTest, AFifthHeroStaysOutAndReleasingOneClosesTheRowUp) {
    // Six heroes were given, but the target is no candidate for itself.
    EXPECT_EQ(awake.Cells().Candidates().size(), 5u);
    EXPECT_EQ(TextOf("_label_AwakeRuby"), GameText("HeroAwakeRuby"));
    // With no cell filled the button only raises a message, which has to be closed before the next
    // step.
    awake.OnAwakeButtonClick();
    EXPECT_EQ(BoxText(), GameText("HeroAwakeSrcAllEmpty"));
    TapOk();
    for (int16_t slot = 1; slot <= 5; ++slot) {
        Toggle(slot, true);
    }
    // Four cells are all there are, so the fifth toggle is put back to off.
    EXPECT_EQ(CellSlots(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(IsOn(5));
    // Heroes 3 and 4 move one cell to the left and the last cell becomes free. Hero 5 then goes
    // there, which gives the order 1, 3, 4, 5 in the request.
    Toggle(2, false);
    EXPECT_EQ(CellSlots(), (std::vector<int>{1, 3, 4, -1}));
    Toggle(5, true);
    awake.OnAwakeButtonClick();
    // OK on the question is what sends the request.
    TapOk();
    const C2S_HeroAwake sent = LastSent<C2S_HeroAwake>();
    EXPECT_EQ(sent.destSlot, 0);
    EXPECT_EQ(sent.srcSlots, (std::vector<int16_t>{1, 3, 4, 5}));
}

TEST_F(HeroAwakeTest, RefusalsAndAnotherFormLeaveThePageAsItWas) {
    FillAndSend();
    // The last case is a success, but for 1017, while Bram awakens into 1007. The page must ignore
    // it without a message.
    const struct {
        S2C_HeroAwake reply;
        std::string box;
    } cases[] = {
        {{kHeroAwakeResult_NotEnoughRuby, 0}, GameText("kHeroAwakeResult_NotEnoughRuby")},
        {{kHeroAwakeResult_CantAwakeHero, 0}, GameText("kHeroAwakeResult_CantAwakeHero")},
        {{kHeroAwakeResult_NotSrcHeroCondition, 0}, GameText("kHeroAwakeResult_NotSrcHeroCondition")},
        {{kHeroAwakeResult_Success, 1017}, ""},
    };
    for (const auto& c : cases) {
        // Takes away the box of the previous case, so that the empty text expected in the last one
        // can't be confused with an old message.
        MessageBoxUI::Instance->Hide();
        Push(c.reply);
        Step();
        EXPECT_EQ(BoxText(), c.box);
        EXPECT_TRUE(awake.IsShown());
        EXPECT_FALSE(result.IsShown());
        EXPECT_EQ(CellSlots(), (std::vector<int>{1, 2, 3, 4}));
    }
    EXPECT_EQ(details.HeroInfo()->_baseUID, 1006);
}

TEST_F(HeroAwakeTest, ASuccessShowsSixModelsAndTheDetailsComeBackAwakened) {
    FillAndSend();
    CardInfo awakened = MakeHero(0, 1007, 30, 5);
    // The inventory already holds the awakened hero, and no longer the materials, when the answer
    // arrives. The details read slot 0 from it when they come back.
    GiveHeroes({awakened});
    Reply(S2C_HeroAwake{kHeroAwakeResult_Success, 1007});
    Step();
    EXPECT_TRUE(result.IsShown());
    EXPECT_FALSE(bar.Owner().IsActiveInHierarchy());
    EXPECT_TRUE(IsShown("BeforeHeroDummy/H01_6"));
    EXPECT_TRUE(IsShown("AfterHeroDummy/H01_7"));
    // The anchors count from 0, so the last one shows the fourth material, hero 1046 from slot 4.
    EXPECT_TRUE(IsShown("SrcHeroDummy3/H05_6"));
    EXPECT_EQ(TextOf("Label_HeroName"), "Dawnshield Bram");
    result.OnCloseButtonClick();
    Step();
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroInfo);
    EXPECT_EQ(details.HeroInfo()->_baseUID, 1007);
    EXPECT_EQ(details.HeroInfo()->_slot, 0);
    EXPECT_EQ(TextOf("_label_HeroName"), "Dawnshield Bram");
}

TEST_F(HeroAwakeTest, RowsThatAreMissingLeaveTheirPlacesEmptyAndASecondShowingOnlyItsOwn) {
    // The order is the hero before, the hero after and the four materials. 777 is therefore
    // missing as the awakened form and 778 as the second material. The name label belongs to the
    // awakened form and stays empty with it.
    result.Show(1006, 777, 1016, 778, 1026, 1036);
    EXPECT_EQ(ModelsBelow("AfterHeroDummy"), 0u);
    EXPECT_EQ(ModelsBelow("SrcHeroDummy1"), 0u);
    EXPECT_EQ(TextOf("Label_HeroName"), "");
    // Exactly one model below each anchor shows two things: the places left empty before are
    // filled now, and the models of the first showing are gone.
    result.Show(1016, 1017, 1026, 1036, 1046, 1066);
    Step();
    for (const char* anchor :
         {"BeforeHeroDummy", "AfterHeroDummy", "SrcHeroDummy0", "SrcHeroDummy1", "SrcHeroDummy2", "SrcHeroDummy3"}) {
        EXPECT_EQ(ModelsBelow(anchor), 1u) << anchor;
    }
    // The first material is now 1026, where the first showing had 1016.
    EXPECT_TRUE(IsShown("SrcHeroDummy0/H03_6"));
    result.OnCloseButtonClick();
    Step();
    EXPECT_FALSE(result.IsShown());
}

}  // namespace
}  // namespace ff
