// Combining: the page warns about the first of an equipped hero or a cube, the animation sends the request two seconds
// in, and only the new hero's screen or twenty seconds of silence let the player go.
#include "core/dialogs/MessageBoxUI.h"
#include "core/text/Texts.h"
#include "growth/acquisition/GetCardUI.h"
#include "growth/combination/HeroSynthesizeResultUI.h"
#include "growth/combination/HeroSynthesizeUI.h"
#include "net/protocol/messages/Hero.h"
#include "tests/lobby/heroes/HeroPagesFixture.h"

namespace ff {
namespace {

// Stands for any worn item; the tests put it in weapon, armour and accessory positions alike.
constexpr int64_t kSword = 1;

// The target in slot 0, its partner in slot 1, both at level 30 and +5.
class HeroSynthesizeTest : public HeroPagesFixture {
protected:
    void Enter(CardInfo target, CardInfo partner) {
        // Only these two heroes are in the box, which is what lets ChoosePartner pick without
        // naming a slot.
        GiveHeroes({target, partner});
        OpenDetails(0);
        bar.ChangeState(LobbyPage::kHeroSynthesize);
        Step();
    }

    // Switches on each card in the window. With the box Enter builds, the choice comes out as slot
    // 1, as the request in a later test shows.
    void ChoosePartner() {
        for (const Handle<Object>& card : page.Owner().GetInChildren<RecycledHeroList>()->Slots()) {
            card->Get<HeroListSlotUI>()->_toggleButton->SetValue(true);
        }
    }

    // Takes the hero by value and returns the changed copy, so calls can be nested to fill several
    // positions while the original stays bare.
    static CardInfo Wearing(CardInfo hero, int64_t CardInfo::*position) {
        hero.*position = kSword;
        return hero;
    }

    void StartAndPlay() {
        ChoosePartner();
        page.OnHeroSynthesizeButtonClick();
        Step();
        EXPECT_TRUE(animation.IsShown());
        // A little more than the two seconds before the request, so it has gone out when this
        // returns.
        RunFor(2.1f);
    }

    HeroSynthesizeUI& page = Open<HeroSynthesizeUI>("HeroSynthesizeUI");
    HeroSynthesizeResultUI& animation = Open<HeroSynthesizeResultUI>("HeroSynthesizeResultUI");
    GetCardUI& newHero = Open<GetCardUI>("GetCardUI");
};

// Gear in the second weapon and armour positions raises no warning. An armed target with a cube
// fits two warnings, but only the one about gear appears, and it names the target.
TEST_F(HeroSynthesizeTest, WarnsOnceAboutTheFirstEquippedHeroOrCubeInItsOrder) {
    const CardInfo target = MakeHero(0, 1003, 30, 5);
    const CardInfo partner = MakeHero(1, 1013, 30, 5);
    const CardInfo cube = MakeHero(1, 2003, 30, 5);
    const struct {
        const char* what;
        CardInfo target, partner;
        std::string box;
    } cases[] = {
        {"nothing to say", target, partner, ""},
        {"a second weapon and armour", Wearing(Wearing(target, &CardInfo::_weapon2ItemUID), &CardInfo::_armor2ItemUID),
         partner, ""},
        {"an armed target and a cube", Wearing(target, &CardInfo::_weaponItemUID), cube,
         GameText("HeroSynthesizeUI_EquipItem_Message", "Seasoned", "Bram")},
        {"a partner with a ring", target, Wearing(partner, &CardInfo::_accessoryUID),
         GameText("HeroSynthesizeUI_EquipItem_Message", "Seasoned", "Kestrel")},
        {"a cube", target, cube, GameText("HeroSynthesizeUI_IsCube_Message", "Defender", "Starling")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxUI::Instance->Hide();
        Enter(c.target, c.partner);
        ChoosePartner();
        page.OnHeroSynthesizeButtonClick();
        EXPECT_EQ(BoxText(), c.box);
        EXPECT_EQ(animation.IsShown(), c.box.empty());
        if (!c.box.empty()) {
            // One OK must start the animation. For the armed target with a cube this shows that no
            // second question follows.
            TapOk();
            EXPECT_TRUE(animation.IsShown());
        }
        // Steps back out of the animation, the page and the details, so that the next case enters
        // from the same place.
        animation.Hide();
        bar.ChangeState(LobbyPage::kHeroInfo);
        bar.OnBackButtonClick();
    }
}

TEST_F(HeroSynthesizeTest, PreviewsOneStarMoreAndNeedsAPartner) {
    Enter(MakeHero(0, 1004, 30, 5), MakeHero(1, 1014, 30, 5));
    // A grade 4 target previews five stars, and the neighbouring six-star object must stay hidden.
    EXPECT_TRUE(IsShown("_nextHeroGrade/_gradeStars5"));
    EXPECT_FALSE(IsShown("_nextHeroGrade/_gradeStars6"));
    page.OnHeroSynthesizeButtonClick();
    EXPECT_EQ(BoxText(), GameText("StaticLabel_SelectHeroSynthsizeSrcHero"));
    EXPECT_FALSE(animation.IsShown());
}

TEST_F(HeroSynthesizeTest, TheNewHeroClosesBothPagesOnTheWayToTheList) {
    Enter(MakeHero(0, 1004, 30, 5), MakeHero(1, 1014, 30, 5));
    ChoosePartner();
    page.OnHeroSynthesizeButtonClick();
    Step();
    // Just short of two seconds nothing may have been sent; the next 0.2 seconds cross the mark.
    RunFor(1.9f);
    EXPECT_TRUE(Sent<C2S_CombinationCard>().empty());
    RunFor(0.2f);
    const C2S_CombinationCard sent = LastSent<C2S_CombinationCard>();
    EXPECT_EQ(sent.slot1, 0);
    EXPECT_EQ(sent.slot2, 1);
    // By the numbering of the heroes 1035 is 990 + 10 x 4 + 5, a grade 5 hero, one star above the
    // two that were combined.
    Push(S2C_GetCard{1035});
    Step();
    EXPECT_TRUE(newHero.IsShown());
    // A slow player does not lose the new hero to the time limit.
    RunFor(25.0f);
    // Twenty-five seconds exceed the limit of twenty, so the arrival of the hero must have stopped
    // the wait.
    EXPECT_TRUE(animation.IsShown());
    // Closing the new hero's screen is what ends the animation, brings the bar back and leads to
    // the hero list.
    newHero.Hide();
    Step();
    EXPECT_FALSE(animation.IsShown());
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroManage);
    EXPECT_TRUE(bar.Owner().IsActiveInHierarchy());
}

TEST_F(HeroSynthesizeTest, TwentySecondsOfSilenceLetThePlayerGoWithoutASecondRequest) {
    Enter(MakeHero(0, 1004, 30, 5), MakeHero(1, 1014, 30, 5));
    StartAndPlay();
    ASSERT_EQ(Sent<C2S_CombinationCard>().size(), 1u);
    // The wait counts from the request, not from the start of the animation. The request goes out
    // at 2 seconds and this point is at about 21.6, before the limit at 22; the next second passes
    // it.
    RunFor(19.5f);
    EXPECT_TRUE(animation.IsShown());
    EXPECT_FALSE(bar.Owner().IsActiveInHierarchy());
    RunFor(1.0f);
    EXPECT_FALSE(animation.IsShown());
    EXPECT_TRUE(bar.Owner().IsActiveInHierarchy());
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroManage);
    // Giving up must not repeat the request, as the server may still have carried out the first
    // one.
    EXPECT_EQ(Sent<C2S_CombinationCard>().size(), 1u);
}

}  // namespace
}  // namespace ff
