#include "core/account/AccountEvents.h"
#include "core/dialogs/DialogEvents.h"
#include "core/dialogs/Indicators.h"
#include "net/protocol/messages/Mission.h"
#include "shop/missions/MissionUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

// Daily missions 1 (five stages, 20 rubies) and 2 (3,000 gold); the chains 101 to 104, 201 to 204 and so on.
class MissionTest : public LobbyFixture {
protected:
    // The uids of the shown rows, in list order.
    static std::vector<int> Shown(const std::vector<Handle<MissionListSlot>>& rows) {
        std::vector<int> uids;
        for (const Handle<MissionListSlot>& row : rows) {
            if (row->Owner().IsActiveInHierarchy()) {
                uids.push_back(row->Data().uid);
            }
        }
        return uids;
    }

    static std::string Text(const MissionListSlot& row, std::string_view label) {
        return row.Owner().Find(label)->Get<Label>()->Text();
    }

    Toggle& Tab(int index) const {
        return *missions.Owner().Find("Tab_Toggles" + std::to_string(index))->Get<Toggle>();
    }
    Toggle& ShowAll() const { return *missions.Owner().Find("Toogle_ShowAll")->Get<Toggle>(); }
    bool HasMark() const { return lobby.Owner().Find("Obj_MissionNewSign")->IsActiveSelf(); }

    // Opens the page on the continuing tab, answering the daily list that the opening asks for.
    void OpenJourneys(const std::vector<MissionData>& daily, const std::vector<MissionData>& normal) {
        missions.Show();
        Reply(S2C_DailyMissionList{daily});
        Tab(1).SetValue(true);
        Reply(S2C_NormalMissionList{normal});
    }

    MissionUI& missions = Open<MissionUI>("MissionUI");
};

TEST_F(MissionTest, ARowShowsItsRewardAndKeepsItsCountWithinTheGoal) {
    Push(S2C_DailyMissionList{{{.uid = 1, .curCount = 2}, {.uid = 2, .curCount = 1}}});
    MissionListSlot& stages = *missions.DailyRows()[0];
    EXPECT_EQ(Text(stages, "_label_ProgressCount"), "2/5");
    EXPECT_EQ(Text(stages, "_label_RewardItemCount"), "x20");
    EXPECT_EQ(Text(*missions.DailyRows()[1], "_label_RewardItemCount"), "x3,000");
    EXPECT_FALSE(stages.Owner().Find("_button_GetReward")->Get<Button>()->IsEnabled());
    EXPECT_FALSE(HasMark());

    Push(S2C_DailyMissionCount{1, 7});
    EXPECT_EQ(Text(stages, "_label_ProgressCount"), "5/5");
    EXPECT_EQ(stages.Data().curCount, 5) << "the record itself is held to the goal";
    EXPECT_TRUE(stages.IsCanGetReward());
    EXPECT_TRUE(stages.Owner().Find("_button_GetReward")->Get<Button>()->IsEnabled());
    EXPECT_TRUE(HasMark());
}

TEST_F(MissionTest, TheOpenDailyMissionsAreCountedOnceTheListHasCome) {
    int open = 7;
    Service<DialogEvents>().countOpenDailyMissions.Emit(open);
    EXPECT_EQ(open, -1) << "before the first list";

    Push(S2C_DailyMissionList{{{.uid = 1, .curCount = 5, .isClear = true}, {.uid = 2}}});
    Service<DialogEvents>().countOpenDailyMissions.Emit(open);
    EXPECT_EQ(open, 1);

    // A later list in another order still reaches each mission's own row.
    Service<AccountEvents>().dayRewardAnswered.Emit();
    Reply(
        S2C_DailyMissionList{{{.uid = 2, .curCount = 2, .isClear = true}, {.uid = 1, .curCount = 5, .isClear = true}}});
    EXPECT_EQ(missions.DailyRows()[0]->Data().uid, 1);
    EXPECT_EQ(missions.DailyRows()[1]->Data().curCount, 2);
    Service<DialogEvents>().countOpenDailyMissions.Emit(open);
    EXPECT_EQ(open, 0);
}

TEST_F(MissionTest, AChainShowsTheLinkInHandAndItsLastLinkOnceDone) {
    const struct {
        std::vector<MissionData> chain;
        bool showAll;
        std::vector<int> shown;
    } cases[] = {
        {{{101, 10, true, true}, {102, 12}, {103, 12}, {104, 12}}, false, {102}},
        {{{101, 10, true, true}, {102, 30, true}, {103, 30}, {104, 30}}, false, {102, 103}},
        {{{101, 10, true, true}, {102, 30, true, true}, {103, 100, true, true}, {104, 300, true, true}}, false, {104}},
        {{{101, 10, true, true}, {102, 12}, {103, 12}, {104, 12}}, true, {101, 102, 103, 104}},
    };
    OpenJourneys({}, cases[0].chain);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.size());
        ShowAll().SetValue(c.showAll);
        Push(S2C_NormalMissionList{c.chain});
        EXPECT_THAT(Shown(missions.NormalRows()), UnorderedElementsAreArray(c.shown));
    }
}

TEST_F(MissionTest, ClaimableLinksComeFirstAndTheRestByGroup) {
    std::vector<MissionData> firstLinks;
    for (int16_t group = 6; group >= 1; --group) {
        firstLinks.push_back({.uid = static_cast<int16_t>(group * 100 + 1)});
    }
    firstLinks[2].curCount = 5;  // 401, reached
    OpenJourneys({}, firstLinks);
    EXPECT_THAT(Shown(missions.NormalRows()), ElementsAre(401, 101, 201, 301, 501, 601));
    EXPECT_FLOAT_EQ(missions.GetNormalMissionSlot(601)->Owner().LocalPosition().y, 115.0f - 82.0f * 5);
}

TEST_F(MissionTest, RowsFarOutOfSightDrawNoWords) {
    std::vector<MissionData> chains;
    for (int16_t group = 1; group <= 6; ++group) {
        for (int16_t link = 1; link <= 4; ++link) {
            chains.push_back({.uid = static_cast<int16_t>(group * 100 + link)});
        }
    }
    ShowAll().SetValue(true);
    OpenJourneys({}, chains);
    Step();
    const auto titleShown = [this](int uid) {
        return missions.GetNormalMissionSlot(uid)->Owner().Find("_label_MissionTitle")->IsActiveSelf();
    };
    EXPECT_TRUE(titleShown(101));
    EXPECT_FALSE(titleShown(604));
    missions.Owner().Find("_draggableCamera")->Get<DragCamera>()->ScrollTo(82.0f * 20);
    Step();
    EXPECT_FALSE(titleShown(101));
    EXPECT_TRUE(titleShown(604));
}

TEST_F(MissionTest, ContinuingRowsShowOnlyOnTheirOwnTab) {
    OpenJourneys({{.uid = 1}, {.uid = 2}}, {{.uid = 101}, {.uid = 201}});
    EXPECT_THAT(Shown(missions.NormalRows()), ElementsAre(101, 201));
    EXPECT_THAT(Shown(missions.DailyRows()), ElementsAre());

    Tab(0).SetValue(true);
    Reply(S2C_DailyMissionList{{{.uid = 1}, {.uid = 2}}});
    Push(S2C_ClearNormalMission{101});
    EXPECT_THAT(Shown(missions.NormalRows()), ElementsAre()) << "a goal reached elsewhere leaves the daily tab alone";
    EXPECT_THAT(Shown(missions.DailyRows()), ElementsAre(1, 2));
    EXPECT_TRUE(HasMark());

    // Leaving on the continuing tab, and coming back with the daily one already on.
    Tab(1).SetValue(true);
    Reply(S2C_NormalMissionList{{{.uid = 101}, {.uid = 201}}});
    missions.Hide();
    Tab(0).SetValue(true);
    Reply(S2C_DailyMissionList{{{.uid = 1}, {.uid = 2}}});
    ForgetSent();
    missions.Show();
    EXPECT_THAT(Shown(missions.NormalRows()), ElementsAre());
    EXPECT_THAT(Shown(missions.DailyRows()), ElementsAre(1, 2));
    EXPECT_EQ(Sent<C2S_DailyMissionList>().size(), 1u) << "and the daily list is fresh";
}

TEST_F(MissionTest, AClaimIsSentAtOnceAndItsAnswerIsShown) {
    OpenJourneys({{.uid = 1, .curCount = 5, .isClear = true}},
                 {{.uid = 101, .curCount = 10, .isClear = true}, {.uid = 102}});
    missions.GetNormalMissionSlot(101)->Send_GetReward();
    EXPECT_EQ(LastSent<C2S_NormalMissionGetReward>().uid, 101);
    EXPECT_TRUE(WaitUI::Instance->IsShown());

    const struct {
        int16_t result;
        const char* box;
        bool claimed;
    } answers[] = {
        {kNormalMissionGetRewardAlready, "already claimed", false},
        {kNormalMissionGetRewardNotClear, "not finished", false},
        {kNormalMissionGetRewardInvalidError, "", false},
        {kNormalMissionGetRewardSuccess, "mailbox", true},
    };
    for (const auto& answer : answers) {
        Push(S2C_NormalMissionGetReward{NormalMissionGetRewardResult{answer.result}, 101});
        EXPECT_FALSE(WaitUI::Instance->IsShown());
        EXPECT_THAT(BoxText(), HasSubstr(answer.box)) << answer.result;
        if (!BoxText().empty()) {
            TapOk();
        }
        EXPECT_EQ(missions.GetNormalMissionSlot(101)->Data().getItem, answer.claimed);
    }
    EXPECT_THAT(Shown(missions.NormalRows()), ElementsAre(102)) << "the next link takes the claimed one's place";
    EXPECT_TRUE(HasMark()) << "the daily mission is still to claim";
    Push(S2C_DailyMissionGetReward{kDailyMissionGetRewardSuccess, 1});
    TapOk();
    EXPECT_FALSE(HasMark());
}

TEST_F(MissionTest, MissionsTheTablesLackAreLeftOut) {
    Push(S2C_DailyMissionList{{{.uid = 999, .curCount = 3}, {.uid = 1}}});
    ASSERT_EQ(missions.DailyRows().size(), 1u);
    EXPECT_EQ(missions.DailyRows()[0]->Data().uid, 1);
    Push(S2C_DailyMissionCount{999, 4});
    Push(S2C_DailyMissionGetReward{kDailyMissionGetRewardSuccess, 999});
    TapOk();
    EXPECT_FALSE(missions.DailyRows()[0]->Data().getItem);
}

}  // namespace
}  // namespace ff
