/*
 * Follows the world boss page from its record and countdown to the battle start, the repeat and
 * last season's reward. Opening takes two replies, the record and then the rank list. A start has
 * two steps as well: the page asks for the boss's hero id, and the battle start leaves after the
 * answer. The repeat flag is held by the class, so tests set it between openings and put it back
 * where a later step needs it off.
 */
#include <gmock/gmock.h>

#include "modes/boss/BossBattlePanel.h"
#include "net/PacketManager.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Season.h"
#include "screens/navigation/Navigation.h"
#include "tests/modes/ModesFixture.h"

namespace ff {
namespace {

using testing::IsEmpty;

// Must have a row in the hero table, because the name label is compared with the name found there.
constexpr int32_t kWorldBoss = 90001;

class BossBattlePanelTest : public ModesFixture {
protected:
    BossBattlePanelTest() {
        UserInfo::Instance->_level = 20;
        RunFor(0.1f);
    }

    void Open(S2C_BossBattleInfo info) {
        boss.Show();
        Reply(info);
        RunFor(0.2f);
        Reply(S2C_BossBattleRankList{});
        RunFor(0.2f);
    }

    bool IsRewardEnabled() const { return boss.Owner().Find("_preSeasonRewardButton")->Get<Button>()->IsEnabled(); }

    // A season under way for an unranked player. The 5000 seconds are far more than any test here
    // lets pass, so the countdown stays out of the way.
    static S2C_BossBattleInfo Running(int16_t playPoint) {
        return {.playPoint = playPoint, .curSeasonRank = -1, .endTime = 5000, .bossHeroID = kWorldBoss};
    }

    BossBattlePanel& boss = ModesFixture::Open<BossBattlePanel>("BossBattlePanel");
};

TEST_F(BossBattlePanelTest, TheRecordShowsRanksFromOneAndPointsGrouped) {
    S2C_BossBattleInfo info = Running(3);
    // Seven digits need two separators, which shows that the points are grouped throughout.
    info.point = 1234567;
    info.curSeasonUserCount = 9;
    info.curSeasonRank = 0;
    info.curSeasonRankAvr = 12;
    info.preSeasonRank = -1;
    info.getPreSeason = 1;
    info.endTime = 3725;
    Open(info);
    EXPECT_EQ(TextOf("_curSeasonRankLabel"), "No. 1 (top 12%)");
    EXPECT_EQ(TextOf("_curSeasonPointLabel"), "1,234,567");
    EXPECT_EQ(TextOf("_playPointLabel"), "3/10");
    EXPECT_EQ(TextOf("_preSeasonInfoLabel"), "Not ranked");
    EXPECT_EQ(TextOf("_closeTimeLabel"), "Ends in 1h 2m 5s");
    EXPECT_EQ(TextOf("Label_BossName"), Table<Hero>::GetProperty(kWorldBoss)->Name);
    EXPECT_FALSE(IsRewardEnabled());

    Push(S2C_BossBattleInfo{.curSeasonRank = -1, .preSeasonRank = 2, .preSeasonRankAvr = 30});
    EXPECT_EQ(TextOf("_curSeasonRankLabel"), "Unranked");
    EXPECT_EQ(TextOf("_preSeasonInfoLabel"), "No. 3 (top 30%)");
}

TEST_F(BossBattlePanelTest, AReplyWhileHiddenChangesTheBossAndTheButtonButNotTheLabels) {
    Open(Running(4));
    boss.Hide();
    // Play points fall from 4 to 1 in this reply, yet the label keeps 4/10. The boss's name, the
    // reward button and the id kept for the battle do follow it.
    Push(S2C_BossBattleInfo{.playPoint = 1, .getPreSeason = 0, .bossHeroID = 90002});
    EXPECT_EQ(boss.Owner().Find("Label_BossName")->Get<Label>()->Text(), Table<Hero>::GetProperty(90002)->Name);
    EXPECT_TRUE(IsRewardEnabled());
    EXPECT_EQ(boss.Owner().Find("_playPointLabel")->Get<Label>()->Text(), "4/10");
    EXPECT_EQ(battle._bossHeroTableID, 90002);
}

TEST_F(BossBattlePanelTest, TheLevelGuardsTheStartButtonButNotTheRepeatQuestion) {
    Open(Running(2));
    UserInfo::Instance->_level = 9;
    BossBattlePanel::AutoRestart() = true;
    Tap("Button_StartBoss");
    EXPECT_EQ(BoxText(), "The world boss can be challenged from level 10.");
    EXPECT_TRUE(BossBattlePanel::AutoRestart());
    TapOk();
    // The refusal left the flag on, so it is cleared by hand; otherwise the checks on the question
    // below would prove nothing.
    BossBattlePanel::AutoRestart() = false;

    RunFor(0.5f);
    ForgetSent();
    Tap("Button_AutoRestart");
    EXPECT_THAT(BoxText(), testing::StartsWith("Challenge the boss again and again"));
    EXPECT_FALSE(BossBattlePanel::AutoRestart());
    // The level is still 9 here. Answering OK turns the repeat on and asks for the boss at once,
    // while merely opening the question did neither.
    TapOk();
    EXPECT_TRUE(BossBattlePanel::AutoRestart());
    EXPECT_EQ(Sent<C2S_WorldBossHeroID>().size(), 1U);
}

TEST_F(BossBattlePanelTest, ClosingTheRepeatQuestionWithTheBackKeyLeavesTheRepeatOff) {
    // The top bar enters the message box among the windows that the back key closes.
    bar.Show();
    Open(Running(2));
    Tap("Button_AutoRestart");
    ASSERT_FALSE(BoxText().empty());
    EXPECT_TRUE(CloseFirstOpenWindow());
    EXPECT_EQ(BoxText(), "");
    EXPECT_FALSE(BossBattlePanel::AutoRestart());

    // So the next opening spends no play point.
    boss.Hide();
    ForgetSent();
    // Two play points and a running season would be enough for the repeat to start, so the absence
    // of a request shows that the flag really is off.
    Open(Running(2));
    EXPECT_THAT(Sent<C2S_WorldBossHeroID>(), IsEmpty());

    Tap("Button_AutoRestart");
    TapCancel();
    EXPECT_FALSE(BossBattlePanel::AutoRestart());
    EXPECT_THAT(Sent<C2S_WorldBossHeroID>(), IsEmpty());
}

TEST_F(BossBattlePanelTest, TheRepeatStartsOnOpeningWhilePlayPointsAndTheSeasonLast) {
    const struct {
        S2C_BossBattleInfo last;
        bool starts;
        std::string_view box;
    } cases[] = {
        {Running(1), true, ""},
        {Running(0), false, "You have used all of today's tries.\nMore come tomorrow."},
        {{.playPoint = 5, .startTime = 100, .bossHeroID = kWorldBoss},
         false,
         "The world boss is away between seasons.\nIt returns when the next season begins."},
    };
    // Each case opens the page twice. The first time, with the repeat off, stores the record; the
    // second time, the box and the flag are checked before any new reply, so the decision rests on
    // that stored record. The third case has five play points left and is refused for the season
    // alone.
    for (const auto& c : cases) {
        Open(c.last);
        boss.Hide();
        BossBattlePanel::AutoRestart() = true;
        ForgetSent();
        boss.Show();
        EXPECT_EQ(BoxText(), c.box);
        EXPECT_EQ(BossBattlePanel::AutoRestart(), c.starts);
        if (!c.box.empty()) {
            TapOk();
        }
        Reply(c.last);
        RunFor(0.2f);
        Reply(S2C_BossBattleRankList{});
        RunFor(0.2f);
        EXPECT_EQ(Sent<C2S_WorldBossHeroID>().size(), c.starts ? 1U : 0U);
        if (c.starts) {
            // The second step of a start: the battle start goes out only after this answer. Its
            // refusal for lack of play points then ends the repeat, so the next case begins with
            // the flag off.
            Reply(S2C_WorldBossHeroID{kWorldBoss});
            RunFor(0.2f);
            EXPECT_EQ(LastSent<C2S_BattleStart>().missionUID, -1);
            Reply(S2C_BattleStart{kBattleStart_NotEnoughBossPP, eBattle_Boss});
            RunFor(0.2f);
            EXPECT_FALSE(BossBattlePanel::AutoRestart());
            TapOk();
        }
        boss.Hide();
    }
}

TEST_F(BossBattlePanelTest, TheSeasonEndAsksThroughTheQueueAndTheNextStartAtOnce) {
    Open({.endTime = 1, .bossHeroID = kWorldBoss});
    RunFor(0.1f);
    // One request comes from opening and one from the end of the season. The second waits for its
    // answer, which is why Reply can be used below.
    EXPECT_EQ(Sent<C2S_BossBattleInfo>().size(), 2U);
    EXPECT_TRUE(PacketManager::Instance->IsWaitPacketType(C2S_BossBattleInfo::kType));
    Reply(S2C_BossBattleInfo{.startTime = 1, .bossHeroID = kWorldBoss});
    RunFor(0.1f);
    EXPECT_EQ(TextOf("_closeTimeLabel"), "Returns in 0h 0m 1s");
    // The third request, made as the next season nears, is sent without entering the wait queue,
    // unlike the one before it.
    EXPECT_EQ(Sent<C2S_BossBattleInfo>().size(), 3U);
    EXPECT_FALSE(PacketManager::Instance->IsWaitPacketType(C2S_BossBattleInfo::kType));
}

TEST_F(BossBattlePanelTest, ACollectedRewardIsNotAskedForAgain) {
    Open({.preSeasonRank = 3, .getPreSeason = 0, .endTime = 50, .bossHeroID = kWorldBoss});
    boss.OnGetSeasonResult();
    ASSERT_EQ(Sent<C2S_GetBossBattleReward>().size(), 1U);
    Push(S2C_GetBossBattleReward{eGetBossBattleRewardSuccess, 240});
    EXPECT_EQ(BoxText(), "You received 240 rubies for last season.");
    TapOk();
    // After the success this call sends nothing, so the total stays at one. The late refusal
    // pushed below still gets a box of its own.
    boss.OnGetSeasonResult();
    EXPECT_EQ(Sent<C2S_GetBossBattleReward>().size(), 1U);
    Push(S2C_GetBossBattleReward{eAreadyGetBossBattleReward, 0});
    EXPECT_EQ(BoxText(), "There is no reward left to claim for last season.");
}

}  // namespace
}  // namespace ff
