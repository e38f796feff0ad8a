/*
 * Runs a new player's requests about decks, locks, resolving and hero capacity through the server
 * and compares the stored account with what they should leave. Requests go out through Ask, whose
 * reply gives the result, or through Send where the account alone is checked; Current then shows
 * the stored state. The deck and resolve steps build on one another, so their order matters, while
 * the capacity cases set their own start.
 */
#include "net/protocol/messages/Hero.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;

// A new player has heroes 0 to 4, and the first deck holds 0, nobody, 1, 2, 3.
class HeroFlowTest : public RealmTest {
protected:
    HeroFlowTest() { Enter(); }

    std::vector<int> Deck(int deck) {
        // All decks share one row of entries, so deck 1 is entries 5 to 9. The named copy keeps
        // both iterators on the same container.
        const auto entries = Current().decks._card;
        return {entries.begin() + deck * kDeckSize, entries.begin() + (deck + 1) * kDeckSize};
    }
};

TEST_F(HeroFlowTest, AHeroStandsOnceInADeck) {
    // Hero 0 moving to entry 1 empties entry 0; hero 3 then trades places with it; hero 4, from
    // outside, pushes out hero 1. Entry 7 is place 2 of the second deck, so the first deck keeps
    // its own hero 4.
    const struct {
        int16_t hero, entry;
        SetDeckResult result;
        std::vector<int> firstDeck;
    } steps[] = {
        {0, 0, eAlreadySetCard, {0, -1, 1, 2, 3}}, {0, 1, eSetDeckSuccess, {-1, 0, 1, 2, 3}},
        {3, 1, eSetDeckSuccess, {-1, 3, 1, 2, 0}}, {4, 2, eSetDeckSuccess, {-1, 3, 4, 2, 0}},
        {4, 7, eSetDeckSuccess, {-1, 3, 4, 2, 0}},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Ask<S2C_SetDeck>(C2S_SetDeck{step.hero, step.entry}).err, step.result);
        EXPECT_EQ(Deck(0), step.firstDeck);
    }
    EXPECT_THAT(Deck(1), ElementsAre(-1, -1, 4, -1, -1));
    EXPECT_THAT(AnswerTypes(), ElementsAre(35, 44));
}

TEST_F(HeroFlowTest, IgnoresPlacesAndHeroesThatThePlayerDoesNotHave) {
    const Account before = Current();
    for (const C2S_SetDeck& request : {C2S_SetDeck{4, -1}, C2S_SetDeck{4, 15}, C2S_SetDeck{4, 20}, C2S_SetDeck{9, 1}}) {
        Send(Encode(request));
    }
    // Deck 3 does not exist for the player, so the answer names deck 0, which stays selected.
    EXPECT_EQ(Ask<S2C_SelectDeck>(C2S_SelectDeck{3}).index, 0);
    EXPECT_EQ(Current(), before);
}

TEST_F(HeroFlowTest, ReleasesFromTheSelectedDeckOnly) {
    // Hero 2 now stands in both decks, so the release shows which one it touches.
    Ask<S2C_SetDeck>(C2S_SetDeck{2, 5});
    EXPECT_EQ(Ask<S2C_SelectDeck>(C2S_SelectDeck{1}).index, 1);
    Ask<S2C_ReleaseDeck>(C2S_ReleaseDeck{2});
    EXPECT_THAT(AnswerTypes(), ElementsAre(35, 46));
    EXPECT_THAT(Deck(0), ElementsAre(0, -1, 1, 2, 3));
    EXPECT_THAT(Deck(1), testing::Each(-1));
}

TEST_F(HeroFlowTest, ResolvesOnlyAFreeUnlockedHeroOfTheTopGrade) {
    const auto resolve = [this](int16_t slot) { return Ask<S2C_HeroResolve>(C2S_HeroResolve{slot}).result; };
    Edit([](Request& request) { request.account.AddHero(1006); });
    const size_t mailBefore = Current().mail.size();

    // Hero 0 is below the top grade as well, but the deck is the reason given.
    EXPECT_EQ(resolve(0), kHeroResolveResult_InTeam);
    EXPECT_EQ(resolve(4), kHeroResolveResult_NotGrade);
    EXPECT_TRUE(Ask<S2C_HeroLock>(C2S_HeroLock{5}).result);
    EXPECT_EQ(resolve(5), kHeroResolveResult_Lock);
    EXPECT_FALSE(Ask<S2C_HeroLock>(C2S_HeroLock{5}).result);
    EXPECT_EQ(resolve(5), kHeroResolveResult_Success);
    EXPECT_EQ(resolve(5), kHeroResolveResult_NotFoundHero);

    ASSERT_EQ(Current().mail.size(), mailBefore + 1);
    EXPECT_EQ(Current().mail.back().count, 300);
}

TEST_F(HeroFlowTest, SellsOnePlaceAtATime) {
    const struct {
        int16_t capacity;
        int64_t gold;
        CardInvenExtendResult result;
        int16_t capacityAfter;
        int64_t goldAfter;
    } cases[] = {
        {20, 15'250, eCardInvenExtendSuccess, 21, 0},
        {20, 15'249, eCardInvenExtendGoldless, 20, 15'249},
        {299, 90'000, eCardInvenExtendSuccess, 300, 5'000},
        {300, 90'000, eCardInvenExtendIsMax, 300, 90'000},
    };
    // A place costs 15,250 at a capacity of 20 and 85,000 at 299. A refusal still reports the
    // current capacity.
    for (const auto& c : cases) {
        Edit([&c](Request& request) {
            request.account.heroCapacity = c.capacity;
            request.account.wallet.gold = c.gold;
        });
        const auto reply = Ask<S2C_CardInvenExtend>(C2S_CardInvenExtend{});
        EXPECT_EQ(reply.result, c.result);
        EXPECT_EQ(reply.maxCount, c.capacityAfter);
        EXPECT_EQ(Current().heroCapacity, c.capacityAfter);
        EXPECT_EQ(Current().wallet.gold, c.goldAfter);
    }
}

}  // namespace
}  // namespace ff::server
