// Evolution: the page previews the next form, sends at once, turns each refusal into its words, and after a success
// plays the result with the evolved hero's name and the light of its grade.
#include "core/dialogs/MessageBoxUI.h"
#include "core/text/Texts.h"
#include "growth/evolution/HeroEvolutionResultUI.h"
#include "growth/evolution/HeroEvolutionUI.h"
#include "net/protocol/messages/Hero.h"
#include "tests/lobby/heroes/HeroPagesFixture.h"

namespace ff {
namespace {

// A five-star defender (1005, who evolves into 1006) in slot 0; cubes 2005 (five-star defenders) in slots 1 and 2, a
// cube of another class in slot 3.
class HeroEvolutionTest : public HeroPagesFixture {
protected:
    void Enter(const CardInfo& target) {
        GiveHeroes({target, MakeHero(1, 2005), MakeHero(2, 2005), MakeHero(3, 2015)});
        OpenDetails(0);
        bar.ChangeState(LobbyPage::kHeroEvolution);
        Step();
    }

    void Choose(int16_t slot) {
        for (const Handle<Object>& card : page.Owner().GetInChildren<RecycledHeroList>()->Slots()) {
            if (card->Get<HeroListSlotUI>()->Info->_slot == slot) {
                card->Get<HeroListSlotUI>()->_toggleButton->SetValue(true);
            }
        }
    }

    HeroEvolutionUI& page = Open<HeroEvolutionUI>("HeroEvolutionUI");
    HeroEvolutionResultUI& result = Open<HeroEvolutionResultUI>("HeroEvolutionResultUI");
};

TEST_F(HeroEvolutionTest, PreviewsTheNextFormAndKeepsThePreviewWhereThereIsNone) {
    Enter(MakeHero(0, 1005, 30, 5));
    EXPECT_EQ(page.Choice().Candidates().size(), 2u);
    EXPECT_TRUE(IsShown("_resultHeroSlot/_iconObj"));
    EXPECT_EQ(TextOf("_resultHeroSlot/_label_Level"), "Lv1");
    EXPECT_TRUE(IsShown("_resultHeroSlot/_gradeStars6"));
    bar.OnBackButtonClick();
    // A six-star hero evolves no further: what the preview showed stays.
    Enter(MakeHero(0, 1006, 30, 5));
    EXPECT_TRUE(page.IsShown());
    EXPECT_TRUE(IsShown("_resultHeroSlot/_gradeStars6"));
}

TEST_F(HeroEvolutionTest, SendsAtOnceAndTellsEachRefusal) {
    Enter(MakeHero(0, 1005, 29, 5));
    page.OnHeroEvolutionButtonClick();
    EXPECT_EQ(BoxText(), GameText("StaticLabel_SelectHeroEvolutionSrcHero"));
    TapOk();
    Choose(1);
    Choose(2);
    // A few of the answers, the level's among them, which only the server judges; one that nobody knows says nothing.
    const struct {
        int result;
        const char* key;
    } cases[] = {
        {kHeroEvolution_NotEnoughGold, "HeroEvolutionUI_NotEnoughGold_Message"},
        {kHeroEvolution_LowwerLevel, "HeroEvolutionUI_IsNot30Level_Message"},
        {kHeroEvolution_LowwerEnchant, "HeroEvolutionUI_IsNot5Enchant_Message"},
        {9, nullptr},
    };
    for (const auto& c : cases) {
        ForgetSent();
        page.OnHeroEvolutionButtonClick();
        EXPECT_EQ(BoxText(), "");
        const C2S_HeroEvolution sent = LastSent<C2S_HeroEvolution>();
        EXPECT_EQ(sent.destSlot, 0);
        EXPECT_EQ(sent.srcSlot, 2);
        Reply(S2C_HeroEvolution{static_cast<HeroEvolutionResult>(c.result)});
        Step();
        EXPECT_EQ(BoxText(), c.key ? GameText(c.key) : "") << c.result;
        MessageBoxUI::Instance->Hide();
        EXPECT_TRUE(page.IsShown());
    }
}

TEST_F(HeroEvolutionTest, ASuccessRevealsTheEvolvedHeroAfterTwoSeconds) {
    Enter(MakeHero(0, 1005, 30, 5));
    Choose(1);
    page.OnHeroEvolutionButtonClick();
    GiveHeroes({MakeHero(0, 1006, 30, 0), MakeHero(2, 2005), MakeHero(3, 2015)});
    Reply(S2C_HeroEvolution{kHeroEvolution_Success});
    Step();
    EXPECT_TRUE(result.IsShown());
    EXPECT_TRUE(IsShown("_destHeroDummy/H01_5"));
    EXPECT_TRUE(IsShown("_srcHeroDummy/E01"));
    RunFor(1.9f);
    EXPECT_FALSE(IsShown("HeroEvolutionResultUI/_heroName"));
    RunFor(0.2f);
    EXPECT_EQ(TextOf("_heroName"), "Fabled Bram");
    EXPECT_TRUE(result.Owner().Find("_gradeAnimation")->Get<ClipPlayer>()->IsPlaying("star_6"));
    result.OnCloseButtonClick();
    Step();
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroInfo);
    EXPECT_EQ(details.HeroInfo()->_baseUID, 1006);
}

}  // namespace
}  // namespace ff
