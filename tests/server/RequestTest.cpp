/*
 * Drives the request handlers in one process and checks what comes back, what the account then
 * holds and how often a handler ran. A test enters an account, sends requests or edits the account
 * through the fixture, and reads the messages left in `answer`, which belong to the latest
 * exchange. Time stands still unless a test writes `now` or calls Tick, so recharges, expiry and
 * cool-downs can be checked to the second. Message numbers are written out where the order of an
 * answer matters.
 */
#include "net/protocol/PacketNumbers.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Advert.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Reward.h"
#include "server/account/AccountJson.h"
#include "server/game/Rewards.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RequestTest = RealmTest;

TEST_F(RequestTest, AnswersEverythingThatStartUpAndTheLobbyAsk) {
    for (const StartingAccount kind : {StartingAccount::kNewPlayer, StartingAccount::kVeteran}) {
        // The number of the kind serves as login id, so the two kinds are two separate accounts
        // within the same realm.
        Enter(kind, std::to_string(static_cast<int>(kind)));
        EXPECT_THAT(AnswerTypes(), ElementsAre(31, 113, 126, 137));
        // The first attendance of a day also opens the festival's board.
        const std::pair<int, std::vector<int>> exchanges[] = {
            {34, {35}},   {32, {33}},   {53, {54}},   {165, {166}}, {92, {93}},
            {161, {162}}, {326, {327}}, {334, {335}}, {357, {358}}, {159, {330, 160}},
            {216, {217}}, {175, {176}}, {312, {313}}, {24, {25}},   {353, {354}}};
        // The requests go out with a type and no body. After the loop the veteran is the one still
        // logged in.
        for (const auto& [request, replies] : exchanges) {
            CPacket packet;
            packet.setType(static_cast<PacketType>(request));
            Send(packet);
            EXPECT_EQ(AnswerTypes(), replies) << request;
        }
    }
    EXPECT_EQ(Ask<S2C_OtherUserInfo>(C2S_OtherUserInfoFromNickname{"Veteran"}).pfHeroTID, 1006);
    EXPECT_EQ(Ask<S2C_DailyDungeonKeyInfo>(C2S_DailyDungeonKeyInfo{}).dayofweek, 1);
}

TEST_F(RequestTest, StartingAccountsHoldOnlyWhatTheTablesKnowAndHaveRoomLeft) {
    for (const StartingAccount kind : {StartingAccount::kNewPlayer, StartingAccount::kVeteran}) {
        Enter(kind, std::to_string(static_cast<int>(kind)));
        const Account account = Current();
        for (const CardInfo& hero : account.heroes) {
            EXPECT_TRUE(tables->Find<Hero>(hero._baseUID)) << hero._baseUID;
        }
        // Room must be left in both boxes, since a reward that finds its box full is refused, as
        // the test of full boxes below shows.
        EXPECT_GE(account.Team(0).size(), 4u);
        EXPECT_FALSE(account.IsHeroBoxFull() || account.IsItemBoxFull());
    }
}

TEST_F(RequestTest, EveryNumberGetsOneAnswerWhateverItsBody) {
    Enter(StartingAccount::kVeteran);
    const Session entered = session;
    Random random(7);
    // The bound is inclusive, so the count itself is sent as a number too. The fixed seed gives
    // the same bodies on each run, so a failure can be repeated.
    for (int number = 0; number <= kPacketTypeCount; ++number) {
        for (const int length : {0, 3, 24}) {
            CPacket packet;
            packet.setType(static_cast<PacketType>(number));
            for (int index = 0; index < length; ++index) {
                packet.write(static_cast<uint8_t>(random.Next()));
            }
            // An earlier packet may have changed the session, for instance by a greeting with
            // random content. Putting the entered one back makes each request start from a
            // logged-in player.
            session = entered;
            Send(packet);
        }
    }
}

// The message pushed ahead (67) comes first and the one simply pushed (41) last, with the changed
// parts of the account between them in the server's own order, not that of the edits. RemoveHero
// alone accounts for two of them: the hero list (33) and the decks (35), because the hero stood in
// a party.
TEST_F(RequestTest, ChangedStateGoesWholeAndInOrderBeforeTheHandlersMessages) {
    Enter();
    Edit([](Request& request) {
        request.Push(S2C_GetCard{});
        request.PushAhead(S2C_BattleHeroLevelUp{});
        request.account.commander.hp = 1;
        request.account.AddItem({.tableID = 101});
        request.account.RemoveHero(0);
        request.account.wallet.gold = 1;
    });
    EXPECT_THAT(AnswerTypes(), ElementsAre(67, 31, 35, 33, 54, 113, 41));
    EXPECT_EQ(Received<S2C_CardInvenInfo>().cardInfo.at(0)._slot, 1) << "slots never renumber";
    EXPECT_EQ(Received<S2C_CardDeckInfo>().deckInfo._card[0], -1);

    // The freed slot 0 is given out again, but the party's place stays empty, so the hero list
    // goes out without the decks.
    Edit([](Request& request) { EXPECT_EQ(request.account.AddHero(1001)._slot, 0); });
    EXPECT_THAT(AnswerTypes(), ElementsAre(33));
}

TEST_F(RequestTest, AFailedHandlerChangesNothing) {
    Enter();
    // The save comes before the failure on purpose: the gold must still be 5000 afterwards, so
    // even what a handler has already written is undone when it throws.
    const auto failHalfway = [](Request& request) {
        request.account.wallet.gold = 0;
        request.store.Save(request.account);
        Require(request.account.FindHero(99));
    };
    EXPECT_THROW(Edit(failHalfway), BadRequest);
    EXPECT_EQ(Current().wallet.gold, 5000);
}

TEST_F(RequestTest, AResentNumberGetsTheKeptReplyUntilTheNextLogin) {
    Enter();
    const auto redeemAsNumber50 = [this] {
        // Send uses the number after this one, so each call goes out as number 50 again.
        sequenceNumber = 49;
        return Ask<S2C_Coupon>(C2S_Coupon{" lantern"}).result;
    };
    const size_t mailBefore = Current().mail.size();
    EXPECT_EQ(redeemAsNumber50(), eCouponSuccess);
    // Greeting with the same uid is a reconnection without a login. The kept reply survives it, so
    // the coupon is not run twice and adds one mail in all.
    Greet("guest", *session.uid);
    EXPECT_EQ(redeemAsNumber50(), eCouponSuccess);
    EXPECT_EQ(Current().mail.size(), mailBefore + 1);

    // A new login forgets the kept replies. Number 50 now reaches the handler, which finds the
    // coupon used.
    Enter();
    EXPECT_EQ(redeemAsNumber50(), eCouponAlreadyUse);
}

TEST_F(RequestTest, OnlyTheNewestNumbersKeepTheirReplies) {
    Enter();
    const auto askAs = [this](int32_t number) {
        sequenceNumber = number - 1;
        Ask<S2C_TowerKeyInfo>(C2S_TowerkeyInfo{});
        return realm->HandledCount(C2S_TowerkeyInfo::kType);
    };
    struct Case {
        std::vector<int32_t> numbers;
        int32_t resent;
        bool isKept;
    };
    // Replies are kept for 32 numbers up to the newest: after 131, number 100 is 31 back and still
    // held, while after 232, number 200 is 32 back and gone. Numbers that run downwards drop the
    // higher ones: after 500, 499, 498 a resent 500 is handled afresh.
    for (const Case& c :
         {Case{{100, 101, 131}, 100, true}, Case{{200, 201, 232}, 200, false}, Case{{400, 399, 398}, 398, true},
          Case{{500, 499, 498}, 500, false}, Case{{600, 600}, 600, true}}) {
        for (const int32_t number : c.numbers) {
            askAs(number);
        }
        const int handled = realm->HandledCount(C2S_TowerkeyInfo::kType);
        // An unchanged count means that the reply came from the kept ones. One more means that the
        // handler ran again.
        EXPECT_EQ(askAs(c.resent), c.isKept ? handled : handled + 1) << c.numbers.front();
    }
}

TEST_F(RequestTest, StaminaAndKeysRecharge) {
    Enter();
    const int64_t start = now;
    Edit([](Request& request) {
        request.account.energy.pp.count -= 3;
        request.account.energy.towerKeys.count = 0;
    });
    EXPECT_EQ(Received<S2C_UserInfo>().userInfo._chargePPTime, start + 300);
    Tick(start + 299);
    EXPECT_THAT(answer, IsEmpty());

    // A point takes 300 seconds. At 650 two have come, 17 + 2 = 19, and the 50 seconds left over
    // count towards the third, due at 900.
    Tick(start + 650);
    EXPECT_EQ(Received<S2C_UserInfo>().userInfo._pp, 19);
    EXPECT_EQ(Received<S2C_UserInfo>().userInfo._chargePPTime, start + 900);

    // A key takes 1800 seconds: 3700 = 2 * 1800 + 100, so two keys and 1700 seconds to go. That
    // field is a time span, whereas _chargePPTime is a point in time, and 0 once the stamina is
    // full.
    now = start + 3700;
    const S2C_TowerKeyInfo keys = Ask<S2C_TowerKeyInfo>(C2S_TowerkeyInfo{});
    EXPECT_EQ(keys.towerKeyCount, 2);
    EXPECT_EQ(keys.nextChargeTime, 1700);
    EXPECT_EQ(Received<S2C_UserInfo>().userInfo._pp, 20);
    EXPECT_EQ(Received<S2C_UserInfo>().userInfo._chargePPTime, 0);
}

TEST_F(RequestTest, AttendanceIsPaidOnceADayAndMailExpires) {
    Enter();
    const auto mailCount = [this] { return Ask<S2C_GetPresentList>(C2S_GetPresentList{}).presentList.size(); };
    EXPECT_TRUE(Ask<S2C_GetDayReward>(C2S_GetDayReward{}).isGet);
    EXPECT_FALSE(Ask<S2C_GetDayReward>(C2S_GetDayReward{}).isGet);
    EXPECT_EQ(mailCount(), 7u) << "the day's gift and the festival's";

    // Exactly seven days after they were sent the gifts are already gone. The attendance then
    // counts days collected, not days passed, hence 2.
    now += 7 * kSecondsPerDay;
    EXPECT_EQ(mailCount(), 0u) << "the welcome gifts go back with the rest";
    EXPECT_EQ(Ask<S2C_GetDayReward>(C2S_GetDayReward{}).dayRewardCount, 2);
}

TEST_F(RequestTest, TheFestivalBoardGivesOneGiftADayForItsEightDays) {
    Enter();
    for (int day = 1; day <= 9; ++day) {
        SCOPED_TRACE(day);
        const size_t mail = Current().mail.size();
        const auto reply = Ask<S2C_GetDayReward>(C2S_GetDayReward{});
        EXPECT_EQ(reply.dayRewardCount, day);
        if (day <= 8) {
            EXPECT_EQ(AnswerTypes().front(), 330) << "the festival's board comes ahead of the day's";
            EXPECT_EQ(Received<S2C_SpecialDailyReward>().count, day);
            EXPECT_EQ(Current().mail.size(), mail + 2);
        } else {
            EXPECT_THAT(AnswerTypes(), ElementsAre(160)) << "the festival is over";
        }
        // Asking again on the same day brings neither gift nor board, even while the festival
        // runs.
        Ask<S2C_GetDayReward>(C2S_GetDayReward{});
        EXPECT_THAT(AnswerTypes(), ElementsAre(160)) << "once a day";
        now += kSecondsPerDay;
    }
}

TEST_F(RequestTest, AnAdvertPaysWhenItStartsAndThenCoolsDown) {
    Enter();
    const int64_t start = now;
    EXPECT_EQ(Ask<S2C_ShowVideoAdRuby>(C2S_ShowVideoAdRuby{}).result, 0);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 364)) << "the reward and the cool-down travel in the account";
    EXPECT_EQ(Received<S2C_UserInfo>().userInfo._ruby, 30 + tables->Constant("VideoAdRubyCount"));
    EXPECT_EQ(Received<S2C_UserInfo>().userInfo._adRubyTime, 3600);

    // One second short of the hour is still refused, and the full 3600 is accepted. The other
    // advert has its own cool-down of 1800 seconds.
    now = start + 3599;
    EXPECT_EQ(Ask<S2C_CheckVideoAdRubyInterval>(C2S_CheckVideoAdRubyInterval{}).result, 1);
    EXPECT_EQ(Ask<S2C_ShowVideoAdRuby>(C2S_ShowVideoAdRuby{}).result, 1);
    EXPECT_THAT(AnswerTypes(), ElementsAre(364)) << "too soon pays nothing";
    EXPECT_EQ(Ask<S2C_CheckVideoAdInterval>(C2S_CheckVideoAdInterval{}).result, 0) << "the two cool down apart";
    EXPECT_EQ(Ask<S2C_ShowVideoAd>(C2S_ShowVideoAd{}).result, 0);
    EXPECT_EQ(Received<S2C_UserInfo>().userInfo._dayRubyTime, 1800);

    now = start + 3600;
    EXPECT_EQ(Ask<S2C_CheckVideoAdRubyInterval>(C2S_CheckVideoAdRubyInterval{}).result, 0);
}

TEST_F(RequestTest, RewardsNameRowsOrGradesAndRespectFullBoxes) {
    Enter();
    Edit([this](Request& request) {
        // With 3012 the second number is the row of the hero itself. With 3104 and 3203 the reward
        // names a grade, 4 and 3, and the row is left to the server.
        EXPECT_EQ(Grant(request, {3012, 1021}).hero.value()._baseUID, 1021);
        EXPECT_EQ(tables->Find<Hero>(Grant(request, {3104, 1}).hero.value()._baseUID)->Grade, 4);
        EXPECT_EQ(tables->Find<ItemData>(Grant(request, {3203, 1}).item.value().tableID)->Grade, 3);

        // The boxes are made full by lowering their capacity. The copy is taken after that, so the
        // comparison sees just what the two refused grants did.
        request.account.heroCapacity = 7;
        request.account.itemCapacity = 1;
        const Account full = request.account;
        EXPECT_EQ(Grant(request, {3101, 1}).outcome, Granted::kHeroBoxFull);
        EXPECT_EQ(Grant(request, {3013, 101}).outcome, Granted::kItemBoxFull);
        EXPECT_TRUE(request.account == full);
    });
}

TEST_F(RequestTest, ExperienceCarriesOverAndStopsAtTheLimit) {
    CardInfo hero{._level = 1};
    // The row of a level holds the cost of leaving it. Two such costs and one point more lift the
    // hero from 1 to 3, return 2 and leave 1. At level 30 the surplus is dropped.
    const int32_t twoLevels = tables->Find<LevelData>(1)->CardExp + tables->Find<LevelData>(2)->CardExp;
    EXPECT_EQ(AddHeroExp(*tables, hero, twoLevels + 1), 2);
    EXPECT_EQ(hero._exp, 1);
    AddHeroExp(*tables, hero, 1'000'000'000);
    EXPECT_EQ(hero._level, 30);
    EXPECT_EQ(hero._exp, 0);
}

TEST(AccountJson, OlderAndNewerSavesStillLoad) {
    // An unknown key is passed over and a missing one takes its default: push messages wanted, and
    // -1 for the mail's expiry.
    const Account account = AccountFromJson(R"({"wallet": {"gold": 7, "retired": 1}, "mail": [{"uid": 2}]})");
    EXPECT_EQ(account.wallet.gold, 7);
    EXPECT_TRUE(account.membership.wantsPush);
    EXPECT_EQ(account.mail.at(0).expiresAt, -1);
}

}  // namespace
}  // namespace ff::server
