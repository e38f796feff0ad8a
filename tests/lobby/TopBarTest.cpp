/*
 * Checks the texts of the top bar, first as plain functions and then on the bar itself. An account
 * change is flagged with _bUpdate and taken over by the next Step in which the bar is visible,
 * while UpdateLabel refreshes at once.
 */
#include "lobby/TopBarTexts.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

TEST(TopBarTexts, TheChargeClockDropsHoursAndNeverRunsBackwards) {
    // The clock stands at 1000. 4725 is 3725 seconds away, or 1:02:05, and the hour is dropped to
    // give "2:05". A time already past stays at "0:00", and a charge time of 0 means full.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "Full"}, {1061, "1:01"}, {1305, "5:05"}, {4725, "2:05"}, {1000, "0:00"}, {930, "0:00"},
    };
    for (const auto& [nextChargeTime, text] : cases) {
        EXPECT_EQ(ChargeTimeText(nextChargeTime, 1000), text);
    }
}

TEST(TopBarTexts, ExperienceIsAPercentageEvenOfNothing) {
    EXPECT_EQ(ExpText(ExpPercent(375, 1000)), "37.50%");
    EXPECT_EQ(ExpText(ExpPercent(0, 1000)), "0%");
    // A level without a total must give 0% instead of a division by zero.
    EXPECT_EQ(ExpText(ExpPercent(5, 0)), "0%");
}

using TopBarTest = LobbyFixture;

TEST_F(TopBarTest, AChangedAccountShowsOnceTheBarIsVisible) {
    user._gold = 1234567;
    user._maxPP = 20;
    user._nextChargePPTime = kCalendarStart + 61;
    user._level = 250;  // No such row.
    user._exp = 10;
    user._bUpdate = true;
    // The flag is set while the bar is hidden, and this Step must not use it up.
    bar.Hide();
    Step();
    EXPECT_FALSE(IsShown("_goldLabel"));

    bar.Owner().SetActive(true);
    Step();
    EXPECT_EQ(TextOf("_goldLabel"), "1,234,567");
    EXPECT_EQ(TextOf("_playPointLabel"), "[ffff00]5[-]/20");
    EXPECT_EQ(TextOf("_expLabel"), "0%");
    EXPECT_EQ(TextOf("_playPoinChargeLabel"), "1:01");
    // 61 seconds less 2.6 still to go is shown as 0:59, so the label moves on without a new
    // account change.
    RunFor(2.6f);
    EXPECT_EQ(TextOf("_playPoinChargeLabel"), "0:59");
}

TEST_F(TopBarTest, ThePortraitIsTheFirstKnownHeroOfTheSelectedDeck) {
    // Five positions make a deck. Deck 1 holds -1, the unknown hero 1, then hero 2, so its
    // portrait comes from 1012. Decks 2 and 99 lie past the list and clear the portrait, and going
    // back to deck 0 brings it up again.
    GiveHeroes({MakeHero(0, 1002), MakeHero(1, 777777), MakeHero(2, 1012)}, {0, -1, -1, -1, -1, -1, 1, 2, 0});
    const std::pair<int, const char*> cases[] = {{0, "H01_2"}, {1, "H02_2"}, {2, ""}, {0, "H01_2"}, {99, ""}};
    for (const auto& [deck, portrait] : cases) {
        user._selectDeck = static_cast<int16_t>(deck);
        bar.UpdateLabel();
        EXPECT_EQ(bar.Owner().Find("_profileHeroSprite")->Get<Sprite>()->SpriteName(), portrait) << deck;
    }
}

}  // namespace
}  // namespace ff
