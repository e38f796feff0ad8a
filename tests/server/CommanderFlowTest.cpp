/*
 * Checks the two ways a commander grows: training, which raises stats for gold or rubies, and
 * rebirth, which raises the level once the stats are full. Both depend on one cap, level + 100 for
 * each stat. The tests write a commander straight into the account, send a request and compare the
 * reply with what was stored.
 */
#include "net/protocol/messages/Hero.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;

class CommanderFlowTest : public RealmTest {
protected:
    CommanderFlowTest() { Enter(); }

    void SetCommander(ManagerInfo commander) {
        Edit([commander](Request& request) { request.account.commander = commander; });
    }

    S2C_ManagerEnchant Train(uint8_t type) { return Ask<S2C_ManagerEnchant>(C2S_ManagerEnchant{type}); }
};

TEST_F(CommanderFlowTest, TrainingPaysAndReportsTheGainsUpToTheCap) {
    SetCommander({.level = 3, .attackPoint = 102, .defencePoint = 103, .hp = 50});
    // This replaces the whole wallet with the exact price of one training of each kind, so a
    // second try with either currency must fail.
    Edit([](Request& request) { request.account.wallet = {.gold = 5'000, .ruby = 15}; });

    const S2C_ManagerEnchant gold = Train(0);
    EXPECT_EQ(gold.result, eManagerEnchantSuccess);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 113, 115));
    const ManagerInfo after = Current().commander;
    EXPECT_EQ(after.attackPoint, 103) << "no higher than level + 100";
    // The reply carries gains, not totals: attack goes from 102 to the cap of 103, a gain of 1,
    // while defence is already at 103 and gains 0.
    EXPECT_EQ(gold.attackPoint, 1);
    EXPECT_EQ(gold.defencePoint, 0);
    EXPECT_EQ(after.hp, 50 + gold.hp);
    EXPECT_GE(gold.hp, 1);
    EXPECT_EQ(Current().wallet.gold, 0);

    EXPECT_EQ(Train(0).result, eManagerEnchantNotEnoughGold);
    EXPECT_EQ(Train(1).result, eManagerEnchantSuccess);
    EXPECT_EQ(Current().wallet.ruby, 0);
    EXPECT_EQ(Train(1).result, eManagerEnchantNotEnoughRuby);
}

TEST_F(CommanderFlowTest, AtTheCapTrainingIsRefusedAndNothingIsPaid) {
    SetCommander({.level = 3, .attackPoint = 103, .defencePoint = 103, .hp = 103});
    const int64_t gold = Current().wallet.gold;
    EXPECT_EQ(Train(0).result, eManagerEnchantCant);
    EXPECT_EQ(Current().wallet.gold, gold);
    EXPECT_THAT(AnswerTypes(), ElementsAre(115));
}

TEST_F(CommanderFlowTest, RebirthNeedsEveryStatAtTheCapAndStopsAtTheTopLevel) {
    const struct {
        ManagerInfo commander;
        ManagerLevelUpResult result;
        int16_t levelAfter;
    } cases[] = {
        {{.level = 3, .attackPoint = 103, .defencePoint = 103, .hp = 102}, eManagerLevelUpNotRequied, 3},
        {{.level = 3, .attackPoint = 103, .defencePoint = 103, .hp = 103}, eManagerLevelUpSuccess, 4},
        {{.level = 500, .attackPoint = 600, .defencePoint = 600, .hp = 600}, eManagerLevelUpMax, 500},
        {{.level = 500, .attackPoint = 1, .defencePoint = 1, .hp = 1}, eManagerLevelUpMax, 500},
    };
    // The first case is refused for one missing point of hp. The last has stats of 1 at level 500
    // and still answers with the top level, so the level is looked at before the stats.
    for (const auto& c : cases) {
        SetCommander(c.commander);
        EXPECT_EQ(Ask<S2C_ManagerLevelUp>(C2S_ManagerLevelUp{}).result, c.result) << c.commander.level;
        EXPECT_EQ(Current().commander.level, c.levelAfter);
    }
}

}  // namespace
}  // namespace ff::server
