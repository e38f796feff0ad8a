// Transcending with one material: the level limits and the gold that the page quotes, what it asks before spending a
// raised hero, and the result that follows a success.
#include "core/dialogs/MessageBoxUI.h"
#include "core/tables/BeyondRules.h"
#include "core/text/Texts.h"
#include "engine/text/Format.h"
#include "growth/beyond/BeyondTexts.h"
#include "growth/beyond/HeroBeyondResultUI.h"
#include "growth/beyond/HeroBeyondUI.h"
#include "net/protocol/messages/Hero.h"
#include "tests/lobby/heroes/HeroPagesFixture.h"

namespace ff {
namespace {

// The cases stand on both sides of most borders. Gold changes at 5, 6 and 7 and then keeps its
// last price. Rubies are asked from 45 to 154 only, and no value means that none are due: 84 is
// still in the first ruby tier, 85 in the second, and at 155 the tiers have ended.
TEST(BeyondRulesTest, PricesEachCountByItsTier) {
    const struct {
        int beyond;
        std::string_view gold;
        std::optional<std::string_view> ruby;
    } cases[] = {
        {0, "HeroBeyondGold", std::nullopt},          {4, "HeroBeyondGold", std::nullopt},
        {5, "HeroBeyond6Gold", std::nullopt},         {6, "HeroBeyond7Gold", std::nullopt},
        {7, "HeroBeyond8Gold", std::nullopt},         {44, "HeroBeyond8Gold", std::nullopt},
        {45, "HeroBeyond8Gold", "HeroBeyondRuby"},    {84, "HeroBeyond8Gold", "HeroBeyondRuby"},
        {85, "HeroBeyond8Gold", "HeroBeyondRuby140"}, {90, "HeroBeyond8Gold", "HeroBeyondRuby140"},
        {95, "HeroBeyond8Gold", "HeroBeyondRuby150"}, {154, "HeroBeyond8Gold", "HeroBeyondRuby200"},
        {155, "HeroBeyond8Gold", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BeyondGoldName(c.beyond), c.gold) << c.beyond;
        EXPECT_EQ(BeyondRubyName(c.beyond), c.ruby) << c.beyond;
    }
}

// The target, a six-star Bram, is in slot 0; the other heroes follow it.
class HeroBeyondTest : public HeroPagesFixture {
protected:
    // The target gets the highest level that its count allows and goes to the front of the list,
    // in slot 0. The list is taken by value, so the caller's own heroes are not changed.
    void Enter(int beyond, std::vector<CardInfo> others) {
        CardInfo target = MakeHero(0, 1006, LevelLimitAt(beyond), 5);
        target._beyond = static_cast<uint8_t>(beyond);
        others.insert(others.begin(), target);
        GiveHeroes(others);
        OpenDetails(0);
        bar.ChangeState(LobbyPage::kHeroBeyond);
        Step();
    }

    // By the slot of the hero in the box.
    void Choose(int16_t slot) {
        // A slot without a card chooses nothing and raises no error here; the expectation that
        // follows would fail instead.
        for (const Handle<Object>& card : beyond.Owner().GetInChildren<RecycledHeroList>()->Slots()) {
            HeroListSlotUI& cardSlot = *card->Get<HeroListSlotUI>();
            if (cardSlot.Info->_slot == slot) {
                cardSlot._toggleButton->SetValue(true);
            }
        }
    }

    HeroBeyondUI& beyond = Open<HeroBeyondUI>("HeroBeyondUI");
    HeroBeyondResultUI& result = Open<HeroBeyondResultUI>("HeroBeyondResultUI");
};

TEST_F(HeroBeyondTest, QuotesTheLevelLimitsAndTheGoldOfTheTargetsCount) {
    // Each line quotes the limit now and after one more count. It starts at 30 and grows by 2 up
    // to count 25, so count 4 stands at 38 and count 25 at 80. After that it grows by 1, which
    // gives 99 at count 44.
    const struct {
        int beyond;
        const char* limits;
        const char* gold;
    } cases[] = {
        {0, "Max Level 30 -> 32", "50,000"},    {4, "Max Level 38 -> 40", "50,000"},
        {5, "Max Level 40 -> 42", "80,000"},    {6, "Max Level 42 -> 44", "110,000"},
        {24, "Max Level 78 -> 80", "150,000"},  {25, "Max Level 80 -> 81", "150,000"},
        {44, "Max Level 99 -> 100", "150,000"},
    };
    for (const auto& c : cases) {
        // The page opens and quotes its prices even when there is no hero to spend.
        Enter(c.beyond, {});
        EXPECT_TRUE(beyond.IsShown()) << c.beyond;
        EXPECT_EQ(TextOf("_label_HeroBeyondResult"), c.limits);
        EXPECT_EQ(TextOf("_label_HeroBeyondGold"), c.gold);
        bar.OnBackButtonClick();
    }
}

TEST_F(HeroBeyondTest, AsksOnlyOnceBeforeSpendingARaisedMaterial) {
    // This hero is both enchanted and transcended, which are two reasons to ask. Only the question
    // about transcending appears, and a single OK sends the request.
    CardInfo raised = MakeHero(1, 1006, 1, 3);
    raised._beyond = 2;
    Enter(0, {raised, MakeHero(2, 1016), MakeHero(3, 1006, 1, 1)});
    // 1016 is another hero than the target, so only slots 1 and 3 are offered.
    EXPECT_EQ(beyond.Choice().Candidates().size(), 2u);
    // Nothing is chosen yet, so the button asks for a material.
    beyond.OnBeyondButtonClick();
    EXPECT_EQ(BoxText(), GameText("StaticLabel_SelectHeroByeondSrcHero"));
    TapOk();
    const struct {
        int16_t slot;
        std::string question;
    } cases[] = {
        {1, GameText("HeroBeyondUI_IsBeyondHero_Message")},
        {3, GameText("HeroBeyondUI_IsEnchantHero_Message")},
    };
    for (const auto& c : cases) {
        // Without this the second round would still find the request of the first and the check
        // for an empty list would fail.
        ForgetSent();
        // In the second round the hero from slot 1 is not released first. The request must name
        // slot 3, so the new choice takes the place of the old one.
        Choose(c.slot);
        beyond.OnBeyondButtonClick();
        EXPECT_EQ(BoxText(), c.question);
        // Nothing may go out before the question is answered.
        EXPECT_TRUE(Sent<C2S_HeroBeyond>().empty());
        TapOk();
        EXPECT_EQ(LastSent<C2S_HeroBeyond>().srcSlot, c.slot);
        // The refusal closes nothing: the page stays open for the next round.
        Reply(S2C_HeroBeyond{kHeroBeyound_SrcHeroInTeam});
        Step();
        EXPECT_EQ(BoxText(), GameText("HeroBeyondUI_MaterialSetTeam_Message"));
        TapOk();
        EXPECT_TRUE(beyond.IsShown());
    }
}

TEST_F(HeroBeyondTest, ASuccessShowsTheNewLimitTwoSecondsLater) {
    Enter(25, {MakeHero(1, 1006)});
    // A material that was never raised needs no question, so no OK is tapped before the answer.
    Choose(1);
    beyond.OnBeyondButtonClick();
    CardInfo raised = MakeHero(0, 1006, 80, 5);
    raised._beyond = 26;
    // Set before the answer, so that the result and later the details read count 26.
    GiveHeroes({raised});
    Reply(S2C_HeroBeyond{kHeroBeyond_Success});
    Step();
    EXPECT_TRUE(result.IsShown());
    EXPECT_FALSE(beyond.IsShown());
    EXPECT_TRUE(IsShown("_srcHeroDummy/H01_6"));
    // The wait is checked from both sides: at 1.9 seconds the text is still hidden, at 2.1 it is
    // there.
    RunFor(1.9f);
    EXPECT_FALSE(IsShown("HeroBeyondResultUI/_resultObj"));
    RunFor(0.2f);
    // Count 25 stands at 80, and one more adds a single level.
    EXPECT_EQ(TextOf("_label_MaxLevel"), "81");
    result.OnCloseButtonClick();
    Step();
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroInfo);
    // The result is closed by now, so this label is the one on the details page, which must show
    // the new limit as well.
    EXPECT_EQ(TextOf("_label_MaxLevel"), "81");
}

}  // namespace
}  // namespace ff
