// Enhancing a hero with others and selling heroes, on the stand-in server.
#include "net/protocol/messages/Hero.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;

// A new player has heroes 0 to 4 of grade 2 (1002, 1012, 1022, 1032, 1041 of grade 1), and the first deck holds 0,
// nobody, 1, 2, 3. Heroes added here take slots 5 onwards.
class HeroGrowthFlowTest : public RealmTest {
protected:
    HeroGrowthFlowTest() { Enter(); }

    int16_t Add(int32_t heroID, bool locked = false) {
        int16_t slot = -1;
        Edit([&](Request& request) {
            CardInfo& hero = request.account.AddHero(heroID);
            hero._isLock = locked;
            slot = hero._slot;
        });
        return slot;
    }

    // A refusal comes back as eEnchantFail, just like a try that missed, so the result alone does
    // not tell them apart; the account does.
    EnchantResult Enchant(int16_t target, int16_t material) {
        return Ask<S2C_EnchantCard>(C2S_EnchantCard{target, material}).enchantResult;
    }
};

TEST_F(HeroGrowthFlowTest, AMaterialOfTheTargetsGradeAlwaysRaisesItAndIsUsedUpWithWhatItWore) {
    const int16_t target = Add(1003);
    const int16_t material = Add(1013);
    Edit([material](Request& request) {
        request.account.wallet.gold = 5000;
        // The material's own +3 is not handed on: the target goes from +0 to +1 and gains no
        // points.
        request.account.FindHero(material)->_enchant = 3;
        request.account.FindHero(material)->_beyond = 1;
        // The link is set from both sides: the item names its wearer, and the hero names the item.
        // The next line counts on the new item being the last one.
        request.account.AddItem(ItemInfo{.tableID = 101}).equipHeroUID = material;
        request.account.FindHero(material)->_weaponItemUID = request.account.items.back().uid;
    });
    EXPECT_EQ(Enchant(target, material), eEnchantSuccess);
    // The answer to the request, 39, comes last, after the state and the mission counts. A refusal
    // sends 39 alone, as a later test checks.
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 54, 171, 172, 172, 172, 172, 39))
        << "with the enhance missions' counts";
    Account after = Current();
    EXPECT_EQ(after.FindHero(target)->_enchant, 1);
    EXPECT_EQ(after.FindHero(target)->_enchantPoint, 0);
    EXPECT_EQ(after.FindHero(material), nullptr);
    // The item outlives its wearer and goes back to being unworn.
    EXPECT_EQ(after.items.back().equipHeroUID, kNotWorn);
    // Grade 3 at +0 costs 750 x 2.5.
    EXPECT_EQ(after.wallet.gold, 5000 - 1875);
}

TEST_F(HeroGrowthFlowTest, AFailedTryKeepsThePointsUntilTheyMakeALevel) {
    // A grade 1 material lends a grade 5 target one point at a chance of one in a thousand.
    const int16_t target = Add(1005);
    // Even four successes would leave the target at +4, under the +5 at which the next test meets
    // a refusal, so the last try after the loop still has room.
    for (int tries = 0; tries < 4; ++tries) {
        const int16_t material = Add(1001);
        Edit([](Request& request) { request.account.wallet.gold = 1'000'000; });
        const CardInfo before = *Current().FindHero(target);
        const EnchantResult result = Enchant(target, material);
        const CardInfo after = *Current().FindHero(target);
        // The roll is left to chance, so both outcomes are accepted: a level more, or a point
        // more. The material is gone either way.
        if (result == eEnchantSuccess) {
            EXPECT_EQ(after._enchant, before._enchant + 1);
        } else {
            EXPECT_EQ(after._enchantPoint, before._enchantPoint + 1);
        }
        EXPECT_EQ(Current().FindHero(material), nullptr);
    }
    // 99 points and the one this material lends make 100, which gives the level whatever the roll.
    Edit([target](Request& request) { request.account.FindHero(target)->_enchantPoint = 99; });
    EXPECT_EQ(Enchant(target, Add(1001)), eEnchantSuccess);
}

TEST_F(HeroGrowthFlowTest, ARefusalReadsAsAFailureAndChangesNothing) {
    const int16_t target = Add(1003);
    const int16_t material = Add(1003);
    const int16_t locked = Add(1003, true);
    // One less than the 1,875 that a grade 3 target at +0 costs.
    Edit([](Request& request) { request.account.wallet.gold = 1874; });
    const struct {
        const char* what;
        int16_t target, material;
    } refusals[] = {
        {"too little gold", target, material}, {"the same hero", target, target},
        {"no such material", target, 99},      {"no such target", 99, material},
        {"a locked material", target, locked}, {"a material in a deck", target, 1},
    };
    const Account before = Current();
    for (const auto& refusal : refusals) {
        EXPECT_EQ(Enchant(refusal.target, refusal.material), eEnchantFail) << refusal.what;
        EXPECT_THAT(AnswerTypes(), ElementsAre(39)) << refusal.what << " counts for no mission";
    }
    EXPECT_EQ(Current(), before);
    // This edit makes the snapshot differ from the account, so the number of heroes and the gold
    // are compared on their own below.
    Edit([target](Request& request) {
        request.account.wallet.gold = 1'000'000;
        request.account.FindHero(target)->_enchant = 5;
    });
    EXPECT_EQ(Enchant(target, material), eEnchantFail) << "a target at +5";
    EXPECT_EQ(Current().heroes.size(), before.heroes.size());
    EXPECT_EQ(Current().wallet.gold, 1'000'000);
}

TEST_F(HeroGrowthFlowTest, SellsTheNamedHeroesOnceEachAtTheirGradesPrices) {
    const int16_t gradeOne = Add(1001);
    const int16_t gradeFive = Add(1005);
    Edit([](Request& request) { request.account.wallet.gold = 0; });
    // gradeOne is named twice but paid once: 100 + 10,000 + 100 for hero 4 make 10,200, where a
    // second payment would give 10,300.
    Ask<S2C_SellCard>(C2S_SellCard{{gradeOne, gradeFive, gradeOne, 4}});
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 37));
    Account after = Current();
    EXPECT_EQ(after.wallet.gold, 100 + 10000 + 100);
    // The typed 4 matches the other two elements; a plain 4 is an int, and the list could not
    // settle on one type.
    for (const int16_t slot : {gradeOne, gradeFive, int16_t{4}}) {
        EXPECT_EQ(after.FindHero(slot), nullptr) << slot;
    }
}

TEST_F(HeroGrowthFlowTest, SellsNothingWhenAnyNamedHeroMayNotGoOrNoneWouldBeLeft) {
    const int16_t locked = Add(1001, true);
    const int16_t free = Add(1001);
    const Account before = Current();
    // The free hero could go by itself, yet one bad name beside it stops the whole sale: a locked
    // hero, hero 0 from the deck, or a slot that nobody holds. The empty list sells nothing
    // either.
    const std::vector<std::vector<int16_t>> sales = {{free, locked}, {free, 0}, {free, 99}, {}};
    for (const std::vector<int16_t>& slots : sales) {
        Ask<S2C_SellCard>(C2S_SellCard{slots});
        EXPECT_EQ(Current(), before) << slots.size() << " heroes";
    }

    // With the decks cleared and the locks off, no single hero is barred from sale, which leaves
    // the rule that one hero must remain.
    Edit([](Request& request) {
        request.account.decks._card.fill(kNoHero);
        for (CardInfo& hero : request.account.heroes) {
            hero._isLock = false;
        }
    });
    std::vector<int16_t> everyone;
    for (const CardInfo& hero : Current().heroes) {
        everyone.push_back(hero._slot);
    }
    Ask<S2C_SellCard>(C2S_SellCard{everyone});
    EXPECT_EQ(Current().heroes.size(), everyone.size());
    // With one hero left out of the list, the rest are sold together and that one stays.
    everyone.pop_back();
    Ask<S2C_SellCard>(C2S_SellCard{everyone});
    EXPECT_EQ(Current().heroes.size(), 1u);
}

}  // namespace
}  // namespace ff::server
