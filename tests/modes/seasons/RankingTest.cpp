#include <gmock/gmock.h>

#include "modes/arena/ArenaPanel.h"
#include "modes/boss/BossBattlePanel.h"
#include "modes/rankings/ArenaRankPanel.h"
#include "modes/rankings/BossBattleRankPanel.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Season.h"
#include "tests/modes/ModesFixture.h"

namespace ff {
namespace {

ArenaRankInfo ArenaEntry(int i) {
    return {.level = 30,
            .arenaPoint = static_cast<int16_t>(2000 - i),
            .nickName = "Player" + std::to_string(i),
            .card = {1002, 1012, -1, 1032, 1042}};
}

BossBattleRankInfo BossEntry(int i) {
    return {.level = 35, .point = 1234567 - i, .nickName = "Rook" + std::to_string(i)};
}

class RankingTest : public ModesFixture {
protected:
    // The arena's rows are made when its page is first shown.
    RankingTest() {
        arena.Show();
        Reply(S2C_ArenaInfo{});
        RunFor(0.2f);
        Reply(S2C_ArenaRankList{});
        RunFor(0.2f);
    }

    // The rows in view, top first.
    static std::vector<ArenaRankSlot*> ShownArenaRows() { return ArenaRankPanel::Instance->Slots(); }

    // The world boss's window moves on only while its page is shown.
    void ShowBoss() {
        boss.Show();
        Reply(S2C_BossBattleInfo{.curSeasonRank = -1, .endTime = 5000});
        RunFor(0.2f);
        Reply(S2C_BossBattleRankList{});
        RunFor(0.2f);
    }

    // Drags the list's camera far past its end, a step a frame, so that the window moves on as it would in a drag.
    void ScrollToEnd(DragCamera& camera) {
        for (int frame = 0; frame < 100; ++frame) {
            camera.SetLocalPosition(camera.LocalPosition() - Vec3(0.0f, 150.0f, 0.0f));
            Step();
        }
    }

    static std::string TrophyOf(const ArenaRankSlot& slot) {
        return slot.Srptie_HighRank->Owner().IsActiveSelf() ? std::string(slot.Srptie_HighRank->SpriteName()) : "";
    }

    ArenaPanel& arena = Open<ArenaPanel>("ArenaPanel");
    BossBattlePanel& boss = Open<BossBattlePanel>("BossBattlePanel");
};

TEST_F(RankingTest, TheArenaListShowsTheFirstFiftyThroughAWindowOfRowsWithTrophiesForTheTopThree) {
    S2C_ArenaRankList list;
    for (int i = 0; i < 60; ++i) {
        list.arenaRankList.push_back(ArenaEntry(i));
    }
    Push(list);
    EXPECT_EQ(ArenaRankPanel::Instance->Listed().size(), 50U) << "the ranking ends at fifty";
    auto rows = ShownArenaRows();
    ASSERT_EQ(rows.size(), 10U) << "only the window's rows have objects";
    EXPECT_EQ(rows[3]->_rankLabel->Text(), "4");
    EXPECT_TRUE(rows[3]->_rankLabel->Owner().IsActiveSelf());
    EXPECT_EQ(TrophyOf(*rows[3]), "");
    EXPECT_EQ(rows[0]->_arenaPointLabel->Text(), "2,000 pts");

    // Far down the list, the window holds the last ten, each row with its own place and team.
    ScrollToEnd(*ArenaRankPanel::Instance->Camera());
    ASSERT_EQ(ArenaRankPanel::Instance->List().StartSlot(), 40);
    rows = ShownArenaRows();
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows.back()->_nickNameLabel->Text(), "Player49");
    EXPECT_EQ(rows.back()->_rankLabel->Text(), "50");
    EXPECT_EQ(rows.back()->_arenaPointLabel->Text(), "1,951 pts");
    EXPECT_FALSE(rows.back()->_cardSprite[0]->SpriteName().empty());
    EXPECT_TRUE(rows.back()->_cardSprite[2]->SpriteName().empty()) << "an empty place of the team has no picture";

    // A new reply starts again at the top, with only the rows it needs; a hero of -1 shows no picture.
    list.arenaRankList.resize(2);
    list.arenaRankList[1].card[0] = -1;
    Push(list);
    EXPECT_EQ(ArenaRankPanel::Instance->List().StartSlot(), 0);
    const auto two = ShownArenaRows();
    ASSERT_EQ(two.size(), 2U);
    EXPECT_EQ(TrophyOf(*two[0]), "trophy_1st");
    EXPECT_EQ(TrophyOf(*two[1]), "trophy_2st");
    EXPECT_FALSE(two[0]->_rankLabel->Owner().IsActiveSelf());
    EXPECT_FALSE(two[0]->_cardSprite[0]->SpriteName().empty());
    EXPECT_TRUE(two[1]->_cardSprite[0]->SpriteName().empty());

    Push(S2C_ArenaRankList{});
    EXPECT_TRUE(ShownArenaRows().empty());
}

TEST_F(RankingTest, TheWorldBossListShowsEveryEntryThroughAWindowOfRowsAndStartsAgainWithEachReply) {
    ShowBoss();
    S2C_BossBattleRankList list;
    for (int i = 0; i < 70; ++i) {
        list.bossBattleRankList.push_back(BossEntry(i));
    }
    Push(list);
    EXPECT_EQ(BossBattleRankPanel::Instance->Listed().size(), 70U) << "the client lists all that the server sends";
    auto rows = BossBattleRankPanel::Instance->Slots();
    ASSERT_EQ(rows.size(), 10U) << "only the window's rows have objects";
    EXPECT_EQ(rows[7]->_nickNameLabel->Text(), "Lv.35 Rook7");
    EXPECT_EQ(rows[7]->nickname, "Rook7");
    EXPECT_EQ(rows[0]->_arenaPointLabel->Text(), "1,234,567 pts");
    EXPECT_EQ(rows[2]->Sprite_HighRank->SpriteName(), "trophy_3st");
    EXPECT_FALSE(rows[2]->_rankLabel->Owner().IsActiveSelf());
    EXPECT_EQ(rows[3]->_rankLabel->Text(), "4");
    EXPECT_FALSE(rows[3]->Sprite_HighRank->Owner().IsActiveSelf());

    // At the end, the rows that came in place of the first ones show the last entries and visit their players.
    ScrollToEnd(*BossBattleRankPanel::Instance->Camera());
    ASSERT_EQ(BossBattleRankPanel::Instance->List().StartSlot(), 60);
    rows = BossBattleRankPanel::Instance->Slots();
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows.back()->_nickNameLabel->Text(), "Lv.35 Rook69");
    EXPECT_EQ(rows.back()->nickname, "Rook69");
    EXPECT_EQ(rows.back()->_rankLabel->Text(), "70");
    EXPECT_TRUE(rows.back()->_rankLabel->Owner().IsActiveSelf());
    EXPECT_FALSE(rows.back()->Sprite_HighRank->Owner().IsActiveSelf()) << "a row that showed a trophy drops it";
    EXPECT_EQ(rows.back()->_arenaPointLabel->Text(), "1,234,498 pts");

    // A new reply starts again at the top, with only the rows it needs.
    list.bossBattleRankList.resize(2);
    Push(list);
    EXPECT_EQ(BossBattleRankPanel::Instance->List().StartSlot(), 0);
    const auto two = BossBattleRankPanel::Instance->Slots();
    ASSERT_EQ(two.size(), 2U);
    EXPECT_EQ(two[0]->Sprite_HighRank->SpriteName(), "trophy_1st");
    EXPECT_EQ(two[1]->nickname, "Rook1");

    Push(S2C_BossBattleRankList{});
    EXPECT_TRUE(BossBattleRankPanel::Instance->Slots().empty());
}

TEST_F(RankingTest, AVisitAsksForTheRowsPlayerByName) {
    Push(S2C_ArenaRankList{{ArenaEntry(0), ArenaEntry(1)}});
    Push(S2C_BossBattleRankList{{{.level = 12, .point = 5, .nickName = "Tansy"}}});
    const struct {
        std::function<void()> click;
        std::string_view nickname;
    } cases[] = {
        {[] { ArenaRankPanel::Instance->Slots()[1]->OnVisitButtonClick(); }, "Player1"},
        {[] { BossBattleRankPanel::Instance->Slots()[0]->OnVisitButtonClick(); }, "Tansy"},
        // A row that the window has bound again asks for the player it shows now.
        {[this] {
             ShowBoss();
             S2C_BossBattleRankList full;
             for (int i = 0; i < 30; ++i) {
                 full.bossBattleRankList.push_back(BossEntry(i));
             }
             Push(full);
             ScrollToEnd(*BossBattleRankPanel::Instance->Camera());
             BossBattleRankPanel::Instance->Slots().back()->OnVisitButtonClick();
         },
         "Rook29"},
    };
    for (const auto& c : cases) {
        ForgetSent();
        c.click();
        ASSERT_EQ(Sent<C2S_OtherUserInfoFromNickname>().size(), 1U);
        EXPECT_EQ(Sent<C2S_OtherUserInfoFromNickname>()[0].nickname, c.nickname);
        Reply(S2C_OtherUserInfo{});
        RunFor(0.2f);
    }
}

}  // namespace
}  // namespace ff
