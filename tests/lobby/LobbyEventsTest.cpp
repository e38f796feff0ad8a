/*
 * Feeds the main lobby server messages and account signals, then reads back the labels, marks and
 * message boxes that follow. The constructor opens the lobby and answers the requests of that
 * opening before a test body starts. Answers to a tapped button go in through Reply, after the tap
 * that asks for them, while event news goes in through Push without a request from the test. The
 * lobby stays open between the messages of one test, so a later message is checked against what an
 * earlier one left on the screen.
 */
#include <gmock/gmock.h>

#include "core/account/AccountEvents.h"
#include "net/protocol/messages/Advert.h"
#include "net/protocol/messages/Reward.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

class LobbyEventsTest : public LobbyFixture {
protected:
    LobbyEventsTest() {
        // Has to come before AnswerLobby, because this opening is what queues the two requests
        // answered there.
        lobby.ShowLobby();
        AnswerLobby();
    }

    // The blessing's tip, which stays hidden until the lantern is held.
    static std::string TipText() {
        // Leaves out the Hidden::kSkipped that IsShown passes, so the label is found while it is
        // hidden. The result is dereferenced, so the label must exist.
        return World::Current().Root().FindPath("Label_LuminsBlessTip")->Get<Label>()->Text();
    }

    // Builds a reply in which the stay gift alone is running; the other events keep their default
    // values. `seconds` is the time stayed so far and `claimed` the number of gifts already taken.
    S2C_GetFeverTimeInfo StayGift(int32_t seconds, uint8_t claimed) {
        S2C_GetFeverTimeInfo events;
        events._connectionEvent = true;
        events._connectionSec = seconds;
        events._connectionRewardCount = claimed;
        return events;
    }
};

TEST_F(LobbyEventsTest, TheAdvertButtonsShowMinutesAndSecondsUntilTheClaimText) {
    // 754 seconds are 12 * 60 + 34, hence "12:34". A wait of zero and one already past both give
    // the claim text, so a late refresh shows no negative time.
    const std::pair<int64_t, std::string> cases[] = {{754, "12:34"}, {5, "00:05"}, {0, "Claim"}, {-3, "Claim"}};
    for (const auto& [seconds, shown] : cases) {
        user._dayRubyTime = seconds;
        user._adRubyTime = seconds;
        // Both waits are written before the signals go out, since the labels are read straight
        // after them without a Step in between.
        Service<AccountEvents>().keyAdDelayChanged.Emit();
        Service<AccountEvents>().rubyAdDelayChanged.Emit();
        EXPECT_EQ(TextOf("Label_VideoAdKeyDelay"), shown) << seconds;
        EXPECT_EQ(TextOf("Label_VideoAdRubyDelay"), shown) << seconds;
    }
    EXPECT_EQ(TextOf("Label_VideoAdKeyCount"), "x5");
    EXPECT_EQ(TextOf("Label_VideoAdRubyCount"), "x10");
}

TEST_F(LobbyEventsTest, TheAdvertAndBuffButtonsAskTheServer) {
    // The account still has 754 seconds to wait, yet the tap must send the question: the refusal
    // in the box comes from the reply, not from this count.
    user._dayRubyTime = 754;
    Tap("Button_VideoAdKey");
    EXPECT_EQ(Sent<C2S_CheckVideoAdInterval>().size(), 1u);
    Reply(S2C_CheckVideoAdInterval{kCheckVideoAdInterval_WaitInterval});
    EXPECT_THAT(BoxText(), testing::HasSubstr("not ready yet"));
    TapOk();
    Tap("Button_VideoAdRuby");
    EXPECT_EQ(Sent<C2S_CheckVideoAdRubyInterval>().size(), 1u);
    Reply(S2C_CheckVideoAdRubyInterval{kCheckVideoAdRubyInterval_Success});
    EXPECT_THAT(BoxText(), testing::HasSubstr("10"));
    TapCancel();

    Tap("Button_GoldBuff");
    // A buff tap first brings up a question about the ticket, and OK has to be pressed before the
    // reply is given.
    EXPECT_THAT(BoxText(), testing::HasSubstr("gold boost ticket"));
    TapOk();
    // Buff 0 with 4 tickets left and 3600 seconds to run. The minutes are not carried into hours,
    // so the label reads "60m 0s".
    Reply(S2C_UseAdvBuff{kUseAdvBuffResult_Success, 0, 4, 3600});
    EXPECT_EQ(TextOf("Label_GoldBuffTicket"), "x 4") << "the tickets follow the reply";
    EXPECT_EQ(TextOf("Label_GoldBuffEndTime"), "60m 0s");
    TapOk();
    Tap("Button_ExpBuff");
    TapOk();
    // The experience request stays unanswered, as what counts here is the type carried by the two
    // requests: 0 for gold, then 1 for experience.
    std::vector<int> types;
    for (const C2S_UseAdvBuff& sent : Sent<C2S_UseAdvBuff>()) {
        types.push_back(sent.buffType);
    }
    EXPECT_THAT(types, testing::ElementsAre(0, 1));
}

TEST_F(LobbyEventsTest, TheEventReplyShowsTicketsTimesAndTheBlessing) {
    // The end of the gold buff is left at its default and must read "Off", while the 120 seconds
    // of the other buff read "2m 0s".
    S2C_GetFeverTimeInfo events;
    events._goldBuff_Ticket = 3;
    events._expBuff_Ticket = 7;
    events._expBuff_End = 120;
    Push(events);
    EXPECT_EQ(TextOf("Label_GoldBuffTicket"), "x 3");
    EXPECT_EQ(TextOf("Label_ExpBuffTicket"), "x 7");
    EXPECT_EQ(TextOf("Label_GoldBuffEndTime"), "Off");
    EXPECT_EQ(TextOf("Label_ExpBuffEndTime"), "2m 0s");
    EXPECT_THAT(TipText(), testing::HasSubstr("Not active"));
    EXPECT_FALSE(IsShown("Object_LuminsBlessPress")) << "only while the lantern is held";

    // The same message goes out again with a blessing of 90 seconds, so the change of the tip
    // comes from this field alone.
    events._luminsBlessTime = 90;
    Push(events);
    EXPECT_THAT(TipText(), testing::HasSubstr("Time left"));
}

TEST_F(LobbyEventsTest, TheStayGiftCountsDownToTheNextGiftAndGlowsWhileOneWaits) {
    EXPECT_FALSE(IsShown("Obj_ConnectionEventButton"));
    // The gifts come at 5, 10, 20, 30 and 60 minutes.
    struct Case {
        int32_t seconds;
        uint8_t claimed;
        bool glows;
        std::string countdown;  // Empty: none shown.
    };
    // At 59 seconds the first gift is 300 - 59 = 241 seconds away, shown as "04:01". At 1800
    // seconds four gifts have come due: with one claimed the button glows, with four it does not,
    // and both count 3600 - 1800 down to the last gift. From 3600 seconds on there is no next
    // gift, so the countdown goes, while the button itself stays even after the fifth claim.
    const Case cases[] = {{59, 0, false, "04:01"},
                          {1800, 1, true, "30:00"},
                          {1800, 4, false, "30:00"},
                          {3600, 4, true, ""},
                          {4000, 5, false, ""}};
    for (const Case& c : cases) {
        Push(StayGift(c.seconds, c.claimed));
        EXPECT_TRUE(IsShown("Obj_ConnectionEventButton"));
        EXPECT_EQ(IsShown("Obj_ConnectionEventGetFx"), c.glows) << c.seconds;
        EXPECT_EQ(IsShown("Obj_ConnectionEventLabel"), !c.countdown.empty()) << c.seconds;
        if (!c.countdown.empty()) {
            EXPECT_EQ(TextOf("StaticLabel_ConnectionEventGet"), c.countdown) << c.seconds;
        }
    }
    // A reply without the stay event must take away the button that the cases above left showing.
    Push(S2C_GetFeverTimeInfo{});
    EXPECT_FALSE(IsShown("Obj_ConnectionEventButton"));
}

TEST_F(LobbyEventsTest, TheEventReplyLightsTheMarksOfRunningEventsOnly) {
    EXPECT_EQ(lobby._miningDungeonRatio, 1);
    EXPECT_EQ(lobby._specilEditionEndTimeSec, -1);
    struct Case {
        uint8_t rubyBonus, miningRatio;
        bool goldenEgg;
        int32_t specialEditionSeconds;
    };
    // The quiet case comes first and the busy one last. A bonus or ratio of 1 means no event, so
    // the marks need a value above 1, and the special edition needs time left.
    for (const Case& c : {Case{1, 1, false, 0}, Case{2, 3, true, 600}}) {
        S2C_GetFeverTimeInfo events;
        events._shopRubyBonus = c.rubyBonus;
        events._miningDungeonEvent = c.miningRatio;
        events._onGoldenEgg = c.goldenEgg;
        events._specialEditionEndTimeSec = c.specialEditionSeconds;
        Push(events);
        EXPECT_EQ(IsShown("Obj_ShopEvent"), c.rubyBonus > 1);
        EXPECT_EQ(IsShown("Obj_BattleLobbyButtonEvent"), c.miningRatio > 1);
        EXPECT_EQ(IsShown("Obj_GodenEggButton"), c.goldenEgg);
        EXPECT_EQ(IsShown("Obj_SpecialEditionButton"), c.specialEditionSeconds > 0);
        EXPECT_FALSE(IsShown("Obj_FeverTime"));
    }
    // The ratio of 3 from the last case is still in force, so the battle lobby must light its own
    // mark when it opens afterwards.
    lobby.ShowBattleLobby();
    EXPECT_TRUE(IsShown("Obj_MiningDungeonEvent"));
}

TEST_F(LobbyEventsTest, AnEmptyBoxIsSaidAndAnUnknownResultShowsNothing) {
    // Drops the requests of the opening, so that the check at the end sees only what the two box
    // replies cause.
    ForgetSent();
    Push(S2C_HalloweenBoxOpen{kHalloweenBoxOpenResult_NotEnoughBox, -1});
    EXPECT_THAT(BoxText(), testing::HasSubstr("no festival boxes"));
    TapOk();
    // The first box was closed with OK before this, so an empty text proves that this result
    // opened no box of its own.
    Push(S2C_HalloweenBoxOpen{kHalloweenBoxOpenResult_NotEnoughGold, 1});
    EXPECT_EQ(BoxText(), "");
    EXPECT_THAT(Sent<C2S_HalloweenBoxInfo>(), testing::IsEmpty());
}

}  // namespace
}  // namespace ff
