/*
 * Posts rewards to a player's mailbox and claims them, checking time limits, room for what arrives
 * and single payment, and then does the same for summoning a hero with soul stones. Post puts a
 * mail straight into the account and returns its uid, which Take uses for the claim. Time is the
 * fixture's own clock, moved on by hand.
 */
#include <gmock/gmock.h>

#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Shop.h"
#include "server/game/Rewards.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;

class MailTest : public RealmTest {
protected:
    MailTest() { Enter(); }

    // The mail stays valid for 60 seconds from the current time. The newest mail is the last in
    // the list.
    int64_t Post(Reward reward) {
        Edit([&](Request& request) { SendMail(request, ePresent_Event, reward, 60); });
        return Current().mail.back().uid;
    }

    GetPresentResult Take(int64_t uid) { return Ask<S2C_GetPresent>(C2S_GetPresent{uid}).result; }
    SoulStoneGetHeroResult Summon() { return Ask<S2C_SoulStoneGetHero>(C2S_SoulStoneGetHero{5}).result; }
};

TEST_F(MailTest, AMailPaysOnceAndOnlyInTime) {
    const int64_t early = Post({3005, 700});
    const int64_t late = Post({3005, 9});
    // At 59 seconds the mail is still good, and at exactly 60 it has expired.
    now += 59;
    EXPECT_EQ(Take(early), eGetPresent_Success);
    EXPECT_EQ(Take(early), eGetPresent_ConfirmError);
    now += 1;
    EXPECT_EQ(Take(late), eGetPresent_Expier);
    // The player starts with 5000 gold, so 700 came in once and the expired 9 did not.
    EXPECT_EQ(Current().wallet.gold, 5700);
}

TEST_F(MailTest, AHeroOrAnItemWaitsForRoomAndThenArrivesAheadOfTheReply) {
    const int64_t hero = Post({3012, 1013});
    const int64_t item = Post({3204, 1});
    // With no room at all both claims are refused, but the mails stay, and the same uids succeed
    // once there is room.
    Edit([](Request& request) { request.account.heroCapacity = request.account.itemCapacity = 0; });
    EXPECT_EQ(Take(hero), eGetPresent_CardInvenFull);
    EXPECT_EQ(Take(item), eGetPresent_ItemInvenFull);

    Edit([](Request& request) { request.account.heroCapacity = request.account.itemCapacity = 20; });
    EXPECT_EQ(Take(hero), eGetPresent_Success);
    EXPECT_THAT(AnswerTypes(), ElementsAre(33, 41, 95));
    EXPECT_EQ(Received<S2C_GetCard>().cardBaseUID, 1013);
    EXPECT_EQ(Take(item), eGetPresent_Success);
    EXPECT_THAT(AnswerTypes(), ElementsAre(54, 59, 95));
    EXPECT_EQ(Received<S2C_GetItemInShop>().itemInfo.tableID % 100, 4);
}

TEST_F(MailTest, ASummonsCostsItsPriceUnlessItIsRefused) {
    // The five starting heroes fill a capacity of 5. A summons costs 100 stones, so 199 pays for
    // one and leaves 99. Had the refusal for lack of room charged too, the next summons would
    // already fail.
    Edit([](Request& request) {
        request.account.wallet.soulStones = 199;
        request.account.heroCapacity = 5;
    });
    EXPECT_EQ(Summon(), kS2C_SoulStoneGetHero_FullHeroInven);
    Edit([](Request& request) { request.account.heroCapacity = 20; });
    EXPECT_EQ(Summon(), kS2C_SoulStoneGetHero_Success);
    EXPECT_EQ(Received<S2C_SoulStoneGetHero>().heroTableID, 1044);
    EXPECT_EQ(Summon(), kS2C_SoulStoneGetHero_NotEnoughSoulStone);
    EXPECT_EQ(Current().wallet.soulStones, 99);
    EXPECT_EQ(Current().heroes.size(), 6u);
}

}  // namespace
}  // namespace ff::server
