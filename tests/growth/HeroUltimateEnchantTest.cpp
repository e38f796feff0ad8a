// Opening a closed equipment slot: which materials the page offers, what it asks before spending one, which slots the
// picker lets the player choose, and what each answer does.
#include "core/dialogs/MessageBoxUI.h"
#include "core/text/Texts.h"
#include "engine/text/Format.h"
#include "growth/slots/HeroUltimateEnchantResultUI.h"
#include "growth/slots/HeroUltimateEnchantUI.h"
#include "net/protocol/messages/Hero.h"
#include "tests/lobby/heroes/HeroPagesFixture.h"

namespace ff {
namespace {

// A six-star target in slot 0 with only its accessory closed; six-star materials in slots 1 to 3, a five-star hero in
// slot 4.
class HeroUltimateEnchantTest : public HeroPagesFixture {
protected:
    // The two page members have initialisers, so both pages are open before this body runs; it
    // then gives out the heroes and goes to the page by way of the details of slot 0. Hero 1016 is
    // both transcended and enhanced, so that the order of the two questions can be seen.
    HeroUltimateEnchantTest() {
        CardInfo target = MakeHero(0, 1006, 30, 5);
        target._accessoryUID = kClosedEquipSlot;
        CardInfo raised = MakeHero(1, 1016);
        raised._beyond = 1;
        raised._enchant = 3;
        CardInfo locked = MakeHero(3, 1036);
        locked._isLock = true;
        GiveHeroes({target, raised, MakeHero(2, 1026, 1, 2), locked, MakeHero(4, 1015), MakeHero(5, 1046)});
        OpenDetails(0);
        details.Invoke("OnHeroUltimateEnchantButtonClick");
        Step();
    }

    // Rows are named by the hero's table id and the lookup is used unchecked, so the id has to be
    // one that the page offers.
    void Choose(int heroID) {
        Ui()->Find(Format("HeroListSlot_{0}", heroID))->Get<HeroListSlotUI>()->_toggleButton->SetValue(true);
    }

    std::vector<int> Offered() {
        std::vector<int> ids;
        for (const CardInfoPtr& hero : ultimate.Choice().Candidates()) {
            ids.push_back(hero->_baseUID);
        }
        return ids;
    }

    bool PickerShown() { return IsShown("_selectSlotUI"); }

    HeroUltimateEnchantUI& ultimate = Open<HeroUltimateEnchantUI>("HeroUltimateEnchantUI");
    HeroUltimateEnchantResultUI& result = Open<HeroUltimateEnchantResultUI>("HeroUltimateEnchantResultUI");
};

TEST_F(HeroUltimateEnchantTest, OffersFreeTopGradeHeroesOtherThanTheTarget) {
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroUltimateEnchant);
    // Of the six heroes, 1006 is the target, 1036 is locked and 1015 has five stars, which leaves
    // three.
    EXPECT_THAT(Offered(), testing::UnorderedElementsAre(1016, 1026, 1046));
    EXPECT_EQ(TextOf("_label_HeroBeyondGold"), "100,000");
}

TEST_F(HeroUltimateEnchantTest, AsksBeforeSpendingARaisedMaterialAndOffersOnlyTheClosedSlot) {
    // Nothing is chosen yet, so the button asks for a material. The box is closed again so that
    // the loop starts without one.
    ultimate.OnUltimateEnchantButtonClick();
    EXPECT_EQ(BoxText(), GameText("StaticLabel_SelectHeroUltimateEnchantSrcHero"));
    TapOk();
    const struct {
        int heroID;
        std::string question;
    } cases[] = {
        // Transcended and enhanced: the first question only.
        {1016, GameText("HeroUltimateEnchantUI_IsByondHero_Message")},
        {1026, GameText("HeroUltimateEnchantUI_IsEnchantHero_Message")},
        {1046, ""},
    };
    // Each pass chooses another hero without releasing the last, and the question has to follow
    // the new choice. The picker is closed at the end because the next pass expects it hidden
    // until its question is answered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroID);
        Choose(c.heroID);
        ultimate.OnUltimateEnchantButtonClick();
        EXPECT_EQ(BoxText(), c.question);
        if (!c.question.empty()) {
            EXPECT_FALSE(PickerShown());
            TapOk();
        }
        EXPECT_TRUE(PickerShown());
        ultimate.OnSelectSlotUIClose();
    }
    // Hero 1046 is still chosen from the last pass, which is why the message below names slot 5 as
    // its source.
    ultimate.ShowSelectSlotUI();
    EXPECT_FALSE(Ui()->Find("_button_SelectWeaponSlot")->Get<Button>()->IsEnabled());
    EXPECT_FALSE(Ui()->Find("_button_SelectArmorSlot")->Get<Button>()->IsEnabled());
    Tap("_button_SelectAccessorySlot");
    EXPECT_FALSE(PickerShown());
    const C2S_HeroUltimateEnchant sent = LastSent<C2S_HeroUltimateEnchant>();
    EXPECT_EQ(sent.destSlot, 0);
    EXPECT_EQ(sent.srcSlot, 5);
    EXPECT_EQ(sent.equipSlot, eItemEquipSlot_Accessory);
}

TEST_F(HeroUltimateEnchantTest, OnlyTwoRefusalsAreTold) {
    Choose(1046);
    const struct {
        HeroUltimateEnchant_Result result;
        std::string box;
    } cases[] = {
        {kHeroUltimateEnchant_NotEnoughGold, GameText("HeroUltimateEnchantUI_NotEnoughGold_Message")},
        {kHeroUltimateEnchant_LowerGrade, ""},
        {kHeroUltimateEnchan_SrcHeroInTeam, ""},
        {kHeroUltimateEnchan_Max, GameText("HeroUltimateEnchantUI_AllSlotExpand_Message")},
        {kHeroUltimateEnchan_AlreadyOpenSlot, ""},
    };
    for (const auto& c : cases) {
        // Hiding the box first keeps the text of an earlier refusal from being read as the answer
        // to this one.
        MessageBoxUI::Instance->Hide();
        ultimate.Send_C2S_HeroUltimateEnchant(eItemEquipSlot_Accessory);
        Reply(S2C_HeroUltimateEnchant{c.result});
        Step();
        EXPECT_EQ(BoxText(), c.box) << c.result;
        EXPECT_TRUE(ultimate.IsShown());
    }
}

TEST_F(HeroUltimateEnchantTest, ASuccessPlaysTheResultAndClosingShowsTheNewestRecord) {
    Choose(1046);
    ultimate.Send_C2S_HeroUltimateEnchant(eItemEquipSlot_Accessory);
    // The server's new heroes come ahead of its answer.
    CardInfo opened = MakeHero(0, 1006, 30, 5);
    // The new list no longer holds 1046, yet the animation still has to show it as H05_6, so the
    // result page cannot depend on finding the material in the account by now.
    GiveHeroes({opened, MakeHero(1, 1016)});
    Reply(S2C_HeroUltimateEnchant{kHeroUltimateEnchant_Success});
    Step();
    EXPECT_TRUE(result.IsShown());
    EXPECT_FALSE(bar.Owner().IsActiveInHierarchy());
    EXPECT_TRUE(IsShown("_playAniObj/_destHeroDummy/H01_6"));
    EXPECT_TRUE(IsShown("_playAniObj/_srcHeroDummy/H05_6"));
    // The two runs bracket the end of the animation: no result after 1.9 seconds, but one after
    // 2.1.
    RunFor(1.9f);
    EXPECT_FALSE(IsShown("_resultObj"));
    RunFor(0.2f);
    EXPECT_TRUE(IsShown("_resultObj/_resultHeroDummy/H01_6"));
    result.OnCloseButtonClick();
    Step();
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroInfo);
    EXPECT_TRUE(bar.Owner().IsActiveInHierarchy());
    // The details were opened on the record with the closed slot, so an empty slot here means that
    // the page has picked up its replacement.
    EXPECT_EQ(details.HeroInfo()->_accessoryUID, kEmptyEquipSlot);
}

}  // namespace
}  // namespace ff
