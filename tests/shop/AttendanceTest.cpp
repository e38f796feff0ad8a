/*
 * Drives the two attendance boards, the daily one and the special one, through the signals and
 * server messages that open them. What a board shows is read back from its scene objects: stamps,
 * item labels and icons. Both boards must ask for the mail whenever a day is reported, even if the
 * day is out of range and they stay hidden.
 */
#include "core/account/AccountEvents.h"
#include "engine/anim/Tween.h"
#include "lobby/LobbySignals.h"
#include "net/protocol/messages/Friend.h"
#include "shop/attendance/DayRewardUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

class AttendanceTest : public LobbyFixture {
protected:
    // Per slot: 's' stamped, 'n' stamped just now, '-' not stamped.
    template <class Board>
    static std::string Stamps(const Board& board) {
        std::string marks;
        for (const Handle<DayRewardSlot>& slot : board.Slots()) {
            const Object& stamp = *slot->Owner().Find("_clearSprite");
            const ScaleTween* tween = stamp.Get<ScaleTween>();
            // An inactive stamp is settled first, whatever its tween does. A visible one counts as
            // new only while its tween plays, so a stamp without a tween reads as 's'.
            marks += !stamp.IsActiveSelf() ? '-' : (tween && tween->IsPlaying() ? 'n' : 's');
        }
        return marks;
    }

    static std::string ItemText(const DayRewardSlot& slot) {
        return slot.Owner().Find("_itemLabel")->Get<Label>()->Text();
    }

    DayRewardUI& days = Open<DayRewardUI>("DayRewardUI");
    SpecialDayRewardUI& special = Open<SpecialDayRewardUI>("SpecialDayRewardUI");
};

TEST_F(AttendanceTest, TheDayBoardStampsTheDaysTakenAndAlwaysAsksForTheMail) {
    // The board has 28 slots. Day 28 stamps the last one as new, day 30 shows all of them stamped
    // with none new, and 0 and 32 do not open it.
    const struct {
        int count;
        bool shown;
        std::string stamps;
    } cases[] = {
        {1, true, "n" + std::string(27, '-')},
        {28, true, std::string(27, 's') + "n"},
        {30, true, std::string(28, 's')},
        {0, false, ""},
        {32, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Each case starts from a hidden board and an empty record of requests, so neither can be
        // left over from the case before.
        days.Hide();
        ForgetSent();
        days.Show(c.count);
        EXPECT_EQ(days.IsShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Stamps(days), c.stamps);
        }
        EXPECT_EQ(Sent<C2S_GetPresentList>().size(), 1u);
        Reply(S2C_GetPresentList{});
    }
}

TEST_F(AttendanceTest, AGrantedRewardOpensTheBoardAndClosingItSettlesTheDay) {
    // Starts as not settled, so that the true seen after the tap can come from closing the board.
    user._isGetDayReward = false;
    Service<AccountEvents>().dayRewardGranted.Emit(3);
    ASSERT_TRUE(days.IsShown());
    EXPECT_EQ(ItemText(*days.Slots()[0]), "Gold x3,000");
    EXPECT_EQ(ItemText(*days.Slots()[3]), "★2 Random Gear") << "a single gift shows its name alone";
    Tap("DayRewardUI(Clone)/Button_Touch");
    EXPECT_FALSE(days.IsShown());
    EXPECT_TRUE(user._isGetDayReward);

    Service<LobbySignals>().openDayReward.Emit(3);
    EXPECT_TRUE(days.IsShown()) << "the lobby's button opens it too";
}

TEST_F(AttendanceTest, TheBoardStepsAsideForTheTutorialAndBringsItBack) {
    Object& overlay = Object::Create("TutorialOverlay");
    Service<LobbySignals>().tutorialOverlay = &overlay;
    days.Show(2);
    EXPECT_FALSE(overlay.IsActiveSelf());
    days.Hide();
    EXPECT_TRUE(overlay.IsActiveSelf());
    // The signals are shared, so the overlay is taken out again rather than left for others to
    // find.
    Service<LobbySignals>().tutorialOverlay = {};
}

TEST_F(AttendanceTest, TheSpecialBoardShowsTheHeroOrItemGiven) {
    Push(S2C_SpecialDailyReward{2});
    Reply(S2C_GetPresentList{});
    ASSERT_TRUE(special.IsShown());
    // Day 2 of eight: the first slot is stamped from before and the second just now.
    EXPECT_EQ(Stamps(special), "sn------");
    EXPECT_EQ(ItemText(*special.Slots()[0]), "Ruby x100");
    EXPECT_EQ(ItemText(*special.Slots()[3]), "★3 Sorrel");
    // The fourth gift is a hero, so its icon comes from the atlas of cards.
    EXPECT_EQ(special.Slots()[3]->Owner().Find("_itemIcon")->Get<Sprite>()->Atlas(), "cards");
    EXPECT_EQ(ItemText(*special.Slots()[1]), "★3 Runed Sword");

    special.Hide();
    ForgetSent();
    // Nine is one past the last slot.
    Push(S2C_SpecialDailyReward{9});
    EXPECT_FALSE(special.IsShown());
    EXPECT_EQ(Sent<C2S_GetPresentList>().size(), 1u);
}

}  // namespace
}  // namespace ff
