/*
 * Drives the player's account with server messages and checks what it stores, announces and asks
 * for. Push and Reply deliver messages, Sent lists the requests that went out, and `heard`
 * collects the receivers and events in the order they were called. Running the clock between them
 * shows the countdowns, which change stored times and may send requests of their own.
 */
#include "core/account/AccountEvents.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/platform/PlatformHelper.h"
#include "core/text/Texts.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Time.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Advert.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Reward.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AccountTest : public GameTest {
protected:
    // Bound when the test starts. A restart puts a new account in its place, so the restart test
    // reads UserInfo::Instance afresh instead of using this.
    UserInfo& account = *UserInfo::Instance;
    AccountEvents& events = Service<AccountEvents>();
};

TEST_F(AccountTest, TheAccountRecordFillsTheModel) {
    // The numbers follow the position of each field, so two fields that were swapped would show.
    // Two of them are changed on the way in: the overdue day ruby time of -5 is stored as 0, and
    // the value 2 for `_gReward` as 1.
    Push(S2C_UserInfo{{"Wick", 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -5, 15, 16, 17, 18, 2, 20, 21, 22}});

    const UserInfo& a = account;
    EXPECT_EQ(a._nickName, "Wick");
    EXPECT_THAT((std::vector<int64_t>{a._selectDeck,
                                      a._gold,
                                      a._ruby,
                                      a._topaz,
                                      a._level,
                                      a._exp,
                                      a._pp,
                                      a._maxPP,
                                      a._nextChargePPTime,
                                      a._sp,
                                      a._maxSP,
                                      a._nextChargeSPTime,
                                      a._dayRubyTime,
                                      a._missionClearIndex,
                                      a._towerClearIndex,
                                      a._inviteCount,
                                      a._daySendCount,
                                      a._gReward,
                                      a._itemAwakeStone,
                                      a._adRubyTime,
                                      a._soulStone}),
                ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 15, 16, 17, 18, 1, 20, 21, 22));
    EXPECT_TRUE(a._bUpdate);

    Push(S2C_OFWUID{77});
    EXPECT_EQ(PlatformHelper::Instance->ADServerID, 77);
    Push(S2C_ManagerInfo{10, 110, 110, 110});
    EXPECT_TRUE(a.IsManagerStatMax());
    Push(S2C_ManagerInfo{10, 110, 110, 111});
    EXPECT_FALSE(a.IsManagerStatMax());
}

TEST_F(AccountTest, ARestartBringsAFreshAccountThatHearsTheServerAndRunningTime) {
    Push(S2C_UserInfo{{._gold = 5}});
    // Time is stopped first, so that the scale of 2 seen at the end shows that the restart set it
    // running again.
    TimeManager::Stop();
    PlatformHelper::Instance->RestartGame();
    EXPECT_EQ(UserInfo::Instance->_gold, 0);

    // The old account's gold is gone, and this message must reach the new one, so it has to have
    // subscribed by itself.
    Push(S2C_UserInfo{{._gold = 7}});
    EXPECT_EQ(UserInfo::Instance->_gold, 7);
    TimeManager::SetDefaultTimeScale(2.0f);
    EXPECT_EQ(Time::Scale(), 2.0f);
}

TEST_F(AccountTest, OnlyTheLastReceiverIsCalledAndOnlyOnce) {
    account.Send_C2S_OtherUserInfo([&](const auto&) { heard.push_back("first"); }, 5);
    account.Send_C2S_OtherUserInfoFromNickname([&](const auto& reply) { heard.push_back(reply.nickname); }, "Rook");
    // Both kinds of request share one receiver. The second request replaced the first one's, and
    // this one, which brings none, leaves it in place. The reply "Pip" uses it up, so "Rook" is
    // heard by nobody.
    account.Send_C2S_OtherUserInfo(nullptr, 6);
    Reply(S2C_OtherUserInfo{.nickname = "Pip"});
    Reply(S2C_OtherUserInfo{.nickname = "Rook"});
    EXPECT_THAT(heard, ElementsAre("Pip"));
}

TEST_F(AccountTest, AReceiverSeesTheStoredValueAndMayAskAgain) {
    std::vector<int> seen;
    const Functor note = [&] { seen.push_back(account._selectDeck); };
    // The receiver asks again from within its own call. The new receiver must survive that, so the
    // old one has to be let go before it is called and not after. Noting the deck first shows that
    // the value is stored by then.
    account.Send_C2S_SelectDeck(1, [&] {
        note();
        account.Send_C2S_SelectDeck(2, note);
    });
    Reply(S2C_SelectDeck{1});
    Reply(S2C_SelectDeck{2});
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(AccountTest, TheKeyCountdownAsksAgainAtZeroWithoutDroppingAScreensReceiver) {
    Push(S2C_TowerKeyInfo{3, 2});
    // The message said 2, so the first second is taken off at once.
    EXPECT_EQ(account._towerKeyNextChargeTime, 1);
    account.Send_C2S_TowerKeyInfo([&](const auto&) { heard.push_back("tower page"); });
    RunFor(1.1f);
    EXPECT_EQ(account._towerKeyNextChargeTime, 0);

    Reply(S2C_TowerKeyInfo{4, 600});
    EXPECT_THAT(heard, ElementsAre("tower page"));
    // One request came from the screen and one from the countdown at zero. The second brought no
    // receiver, and the tower page was still called.
    EXPECT_EQ(Sent<C2S_TowerkeyInfo>().size(), 2u);
}

TEST_F(AccountTest, AnOverdueKeyIsAskedForAfterASecondAndNeverCountsBelowZero) {
    Push(S2C_MiningKeyInfo{2, -4});
    // The time is already past, yet the request waits for the first full second. No reply arrives
    // afterwards, and still it is sent just once in the 3.9 seconds.
    RunFor(0.9f);
    EXPECT_EQ(Sent<C2S_MiningKeyInfo>().size(), 0u);
    RunFor(3.0f);
    EXPECT_EQ(Sent<C2S_MiningKeyInfo>().size(), 1u);
    EXPECT_EQ(account._miningDungeonKeyNextChargeTime, 0);
}

TEST_F(AccountTest, FullKeysStopTheCountdownAndRedrawOnlyTheMine) {
    // Sent before the test listens, so that only the messages with full keys are recorded.
    Push(S2C_TowerKeyInfo{4, 50});
    Hear(events.towerKeyChanged, "tower");
    Hear(events.miningKeyChanged, "mine");
    Push(S2C_TowerKeyInfo{5, 30});
    Push(S2C_MiningKeyInfo{5, 0});
    RunFor(3.0f);
    // With all five keys there is nothing to wait for, so the 30 stays as it came.
    EXPECT_EQ(account._towerKeyNextChargeTime, 30);
    EXPECT_THAT(heard, ElementsAre("mine"));
    EXPECT_EQ(Sent<C2S_MiningKeyInfo>().size(), 0u);
}

TEST_F(AccountTest, CountersFollowGameTimeButBuffsFollowRealTimeAndNoneRunsTwice) {
    // Everything is started twice. If a second message began another countdown beside the first,
    // the values below would have moved twice as far.
    for (int twice = 0; twice < 2; ++twice) {
        Push(S2C_UserInfo{{._dayRubyTime = 100, ._adRubyTime = 3}});
        Push(S2C_ConnectionEventInfo{true, 0, 100});
        Push(S2C_UseAdvBuff{kUseAdvBuffResult_Success, 1, 7, 100});
        account._luminsBlessTime = 2;
        account.UpdateLuminsBless();
    }
    Time::SetScale(2.0f);
    // At double speed 4.4 real seconds are 8.8 in the game, so 8 full seconds are counted: 100 - 8
    // = 92 and 100 + 8 = 108. The buff counts 4 real ones: 100 - 4 = 96. What reaches zero stays
    // there.
    RunFor(4.4f);
    EXPECT_EQ(account._dayRubyTime, 92);
    EXPECT_EQ(account._adRubyTime, 0);
    EXPECT_EQ(account._connectionSec, 108);
    EXPECT_EQ(account._expBuffEndTime, 96);
    EXPECT_EQ(account._expBuffTicket, 7);
    EXPECT_EQ(account._goldBuffEndTime, 0);
    EXPECT_EQ(account._luminsBlessTime, 0);
}

TEST_F(AccountTest, ARefusedBuffStoresNothing) {
    // The message carries 100 seconds all the same, so the account has to look at the result
    // before it stores them.
    Push(S2C_UseAdvBuff{kUseAdvBuffResult_NotEnoughBuff, 0, 7, 100});
    EXPECT_EQ(BoxText(), GameText("kUseAdvBuffResult_NotEnoughBuff"));
    EXPECT_EQ(account._goldBuffEndTime, 0);
}

TEST_F(AccountTest, AnAdvertIsOfferedAskedForAndThenAllowed) {
    // Drops whoever listened before, so the event reaches only the test.
    events.videoAdAllowed = {};
    Hear(events.videoAdAllowed, "video");
    // 125 seconds are shown as 2 * 60 + 5, "2m 5s".
    account._adRubyTime = 125;
    Push(S2C_CheckVideoAdRubyInterval{kCheckVideoAdRubyInterval_WaitInterval});
    EXPECT_THAT(BoxText(), HasSubstr("2m 5s"));

    Push(S2C_CheckVideoAdInterval{kCheckVideoAdInterval_Success});
    EXPECT_EQ(BoxText(), GameText("Question_ShowVideoAd", GlobalValue("VideoAdKeyCount")));
    // The answer before this only opens the question; the request goes out when the player agrees.
    TapOk();
    ASSERT_EQ(Sent<C2S_ShowVideoAd>().size(), 1u);
    // Any result other than success must leave the event silent, so nothing has been heard until
    // the next message.
    Reply(S2C_ShowVideoAd{ShowVideoAdResult{2}});
    EXPECT_THAT(heard, ElementsAre());
    Push(S2C_ShowVideoAd{kShowVideoAd_Success});
    EXPECT_THAT(heard, ElementsAre("video"));
}

TEST_F(AccountTest, TheDayRewardIsAskedForUntilItIsSettled) {
    Hear(events.dayRewardGranted, "granted");
    Hear(events.dayRewardAnswered, "answered");
    // The first reply grants the reward and leaves the account free to ask again. The second, with
    // false, settles it, so the third call sends nothing and two requests remain.
    for (const bool isGet : {true, false}) {
        account.C2S_GetDayReward();
        Reply(S2C_GetDayReward{4, isGet});
    }
    account.C2S_GetDayReward();
    EXPECT_THAT(heard, ElementsAre("granted", "answered", "answered"));
    EXPECT_EQ(Sent<C2S_GetDayReward>().size(), 2u);
}

}  // namespace
}  // namespace ff
