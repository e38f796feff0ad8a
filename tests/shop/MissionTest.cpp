/*
 * Plays the server to the mission page and checks its records, its rows and the lobby's new mark.
 * Lists, counts and claim answers go into the records kept by Missions(), and rows are filled from
 * those records. Only a window of rows has objects, so a record can change while no row shows it.
 * The tests therefore look at records and rows separately, and scroll the list's camera to bring a
 * row into view.
 */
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
    // The uids of the rows of that kind in view, in list order.
    std::vector<int> Shown(bool daily) const {
        // A row can exist and still be hidden, for instance on the tab that is off, so its active
        // state is checked through all its parents.
        std::vector<int> uids;
        for (const MissionListSlot* row : missions.Rows()) {
            if (row->Owner().IsActiveInHierarchy() && row->IsDailyMission() == daily) {
                uids.push_back(row->Data().uid);
            }
        }
        return uids;
    }

    // Throws when the mission has no row, so a test stops at the lookup and never uses a missing
    // row.
    MissionListSlot& DailyRow(int uid) const {
        for (MissionListSlot* row : missions.Rows()) {
            if (row->IsDailyMission() && row->Data().uid == uid) {
                return *row;
            }
        }
        throw std::out_of_range("no row in view for daily mission " + std::to_string(uid));
    }

    static std::string Text(const MissionListSlot& row, std::string_view label) {
        return row.Owner().Find(label)->Get<Label>()->Text();
    }

    Toggle& Tab(int index) const {
        return *missions.Owner().Find("Tab_Toggles" + std::to_string(index))->Get<Toggle>();
    }
    Toggle& ShowAll() const { return *missions.Owner().Find("Toogle_ShowAll")->Get<Toggle>(); }
    bool HasMark() const { return lobby.Owner().Find("Obj_MissionNewSign")->IsActiveSelf(); }
    DragCamera& Camera() const { return *missions.Owner().Find("_missionList")->Get<RecycledHeroList>()->GetCamera(); }

    // Moves the list on by `step` a frame, long enough to reach either end of any list here, and lets it settle there.
    void Scroll(float step) {
        // Sixty frames at 150 a frame make 9,000 units. A positive step lowers the camera towards
        // the end of the list, and a negative one brings it back to the top.
        for (int frame = 0; frame < 60; ++frame) {
            Camera().SetLocalPosition(Camera().LocalPosition() - Vec3(0.0f, step, 0.0f));
            Step();
        }
        RunFor(1.0f);
    }

    // Opens the page on the continuing tab, answering the daily list that the opening asks for.
    void OpenJourneys(const std::vector<MissionData>& daily, const std::vector<MissionData>& normal) {
        // The daily request is answered before the tab changes, so that each reply meets the
        // request it belongs to.
        missions.Show();
        Reply(S2C_DailyMissionList{daily});
        Tab(1).SetValue(true);
        Reply(S2C_NormalMissionList{normal});
    }

    MissionUI& missions = Open<MissionUI>("MissionUI");
};

TEST_F(MissionTest, ARowShowsItsRewardAndKeepsItsCountWithinTheGoal) {
    Push(S2C_DailyMissionList{{{.uid = 1, .curCount = 2}, {.uid = 2, .curCount = 1}}});
    EXPECT_EQ(Text(DailyRow(1), "_label_ProgressCount"), "2/5");
    EXPECT_EQ(Text(DailyRow(1), "_label_RewardItemCount"), "x20");
    EXPECT_EQ(Text(DailyRow(2), "_label_RewardItemCount"), "x3,000");
    EXPECT_FALSE(DailyRow(1).Owner().Find("_button_GetReward")->Get<Button>()->IsEnabled());
    EXPECT_FALSE(HasMark());

    // Seven is above the goal of five, so the count must be cut and the mission become claimable.
    Push(S2C_DailyMissionCount{1, 7});
    EXPECT_EQ(Text(DailyRow(1), "_label_ProgressCount"), "5/5");
    EXPECT_EQ(missions.Missions().Find(1, true)->curCount, 5) << "the record itself is held to the goal";
    EXPECT_TRUE(DailyRow(1).IsCanGetReward());
    EXPECT_TRUE(DailyRow(1).Owner().Find("_button_GetReward")->Get<Button>()->IsEnabled());
    EXPECT_TRUE(HasMark());
}

TEST_F(MissionTest, TheOpenDailyMissionsAreCountedOnceTheListHasCome) {
    // Starts at a value that is neither expected answer, so the check proves that the handler
    // wrote -1.
    int open = 7;
    Service<DialogEvents>().countOpenDailyMissions.Emit(open);
    EXPECT_EQ(open, -1) << "before the first list";

    Push(S2C_DailyMissionList{{{.uid = 1, .curCount = 5, .isClear = true}, {.uid = 2}}});
    // Open means not yet finished: mission 1 has reached its goal but is unclaimed, and it is not
    // counted.
    Service<DialogEvents>().countOpenDailyMissions.Emit(open);
    EXPECT_EQ(open, 1);

    // A later list in another order still reaches each mission's own row.
    Service<AccountEvents>().dayRewardAnswered.Emit();
    Reply(
        S2C_DailyMissionList{{{.uid = 2, .curCount = 2, .isClear = true}, {.uid = 1, .curCount = 5, .isClear = true}}});
    ASSERT_EQ(missions.Missions().Daily().size(), 2u);
    // The records keep the order of the first list, although the second one names mission 2 first.
    EXPECT_EQ(missions.Missions().Daily()[0].uid, 1);
    EXPECT_EQ(missions.Missions().Daily()[1].curCount, 2);
    Service<DialogEvents>().countOpenDailyMissions.Emit(open);
    EXPECT_EQ(open, 0);
}

TEST_F(MissionTest, AChainShowsTheLinkInHandAndItsLastLinkOnceDone) {
    // The values are uid, count, goal reached and reward claimed. In the second case 102 is
    // reached but unclaimed, so it stays in view together with 103, the link that follows it.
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
    // The page is opened once, and each case then replaces the chain by a pushed list, so the rows
    // must also follow a change from one case to the next.
    OpenJourneys({}, cases[0].chain);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.size());
        ShowAll().SetValue(c.showAll);
        Push(S2C_NormalMissionList{c.chain});
        EXPECT_THAT(Shown(false), UnorderedElementsAreArray(c.shown));
    }
}

TEST_F(MissionTest, ClaimableLinksComeFirstAndTheRestByGroup) {
    std::vector<MissionData> firstLinks;
    // The groups are sent from 6 down to 1, so the order expected below can't come from the order
    // of arrival.
    for (int16_t group = 6; group >= 1; --group) {
        firstLinks.push_back({.uid = static_cast<int16_t>(group * 100 + 1)});
    }
    firstLinks[2].curCount = 5;  // 401, reached
    OpenJourneys({}, firstLinks);
    Step();
    EXPECT_THAT(Shown(false), ElementsAre(401, 101, 201, 301, 501, 601));
    // 601 is the sixth row, five row heights of 82 below the first at 115, which puts it at -295.
    EXPECT_FLOAT_EQ(missions.GetNormalMissionSlot(601)->Owner().LocalPosition().y, 115.0f - 82.0f * 5);
}

// Groups 1 to 6 of four links each, all shown: 101 to 104 come first and 604 last.
std::vector<MissionData> EveryChain() {
    std::vector<MissionData> chains;
    for (int16_t group = 1; group <= 6; ++group) {
        for (int16_t link = 1; link <= 4; ++link) {
            chains.push_back({.uid = static_cast<int16_t>(group * 100 + link)});
        }
    }
    return chains;
}

TEST_F(MissionTest, RowsFarOutOfSightDrawNoWords) {
    // Set before the page opens, so that the list is built with every link from the start.
    ShowAll().SetValue(true);
    OpenJourneys({}, EveryChain());
    // The rows take their places at the end of a frame, and hide their words at the next fixed step.
    RunFor(0.1f);
    const auto titleShown = [this](int uid) {
        return missions.GetNormalMissionSlot(uid)->Owner().Find("_label_MissionTitle")->IsActiveSelf();
    };
    EXPECT_TRUE(titleShown(101));
    // The eleventh row of the window lies below the view.
    EXPECT_FALSE(titleShown(303));
    Scroll(150.0f);
    EXPECT_FALSE(missions.Rows().front()->Owner().Find("_label_MissionTitle")->IsActiveSelf())
        << "the window's first row, well above the view";
    EXPECT_TRUE(titleShown(604));
}

TEST_F(MissionTest, AFullListShowsThroughAWindowAndRowsInViewShowTheirMissionAsItStands) {
    ShowAll().SetValue(true);
    OpenJourneys({}, EveryChain());
    Step();
    EXPECT_EQ(missions.Rows().size(), 11u) << "only the window's rows have objects";
    // Six groups of four links are listed, but 604 has no row yet, so the lookup gives null.
    EXPECT_EQ(missions.ListedCount(), 24u);
    ASSERT_EQ(missions.GetNormalMissionSlot(604), nullptr);

    // The last mission of the list reaches its goal and is claimed while its row is out of view.
    Push(S2C_NormalMissionCount{604, 120});
    EXPECT_TRUE(HasMark());
    Push(S2C_NormalMissionGetReward{kNormalMissionGetRewardSuccess, 604});
    TapOk();
    EXPECT_FALSE(HasMark());

    // Meanwhile the first one moves on, and comes into view again at the top. The rows are the same eleven throughout.
    const std::vector<MissionListSlot*> rows = missions.Rows();
    Scroll(150.0f);
    EXPECT_THAT(missions.Rows(), UnorderedElementsAreArray(rows));
    // The same the other way round: 101 is out of view now, and its row must show 4/10 when it is
    // filled again at the top.
    Push(S2C_NormalMissionCount{101, 4});
    ASSERT_NE(missions.GetNormalMissionSlot(604), nullptr);
    EXPECT_EQ(missions.GetNormalMissionSlot(101), nullptr);
    const MissionListSlot& last = *missions.GetNormalMissionSlot(604);
    EXPECT_EQ(Text(last, "_label_ProgressCount"), "90/90");
    EXPECT_TRUE(last.Owner().Find("Obj_Looted")->IsActiveSelf());
    EXPECT_FALSE(last.Owner().Find("_button_GetReward")->IsActiveSelf());
    EXPECT_EQ(Shown(false).back(), 604);

    Scroll(-150.0f);
    ASSERT_NE(missions.GetNormalMissionSlot(101), nullptr);
    EXPECT_EQ(Text(*missions.GetNormalMissionSlot(101), "_label_ProgressCount"), "4/10");
    EXPECT_EQ(Shown(false).front(), 101);
}

TEST_F(MissionTest, ContinuingRowsShowOnlyOnTheirOwnTab) {
    OpenJourneys({{.uid = 1}, {.uid = 2}}, {{.uid = 101}, {.uid = 201}});
    EXPECT_THAT(Shown(false), ElementsAre(101, 201));
    EXPECT_THAT(Shown(true), ElementsAre());

    Tab(0).SetValue(true);
    Reply(S2C_DailyMissionList{{{.uid = 1}, {.uid = 2}}});
    // Arrives while the daily tab is on, so it may set the lobby's mark but must not bring up a
    // continuing row.
    Push(S2C_ClearNormalMission{101});
    EXPECT_THAT(Shown(false), ElementsAre()) << "a goal reached elsewhere leaves the daily tab alone";
    EXPECT_THAT(Shown(true), ElementsAre(1, 2));
    EXPECT_TRUE(HasMark());

    // Leaving on the continuing tab, and coming back with the daily one already on.
    Tab(1).SetValue(true);
    Reply(S2C_NormalMissionList{{{.uid = 101}, {.uid = 201}}});
    missions.Hide();
    Tab(0).SetValue(true);
    Reply(S2C_DailyMissionList{{{.uid = 1}, {.uid = 2}}});
    // Clears the requests made so far, so the single daily request counted below is the one Show
    // makes itself.
    ForgetSent();
    missions.Show();
    EXPECT_THAT(Shown(false), ElementsAre());
    EXPECT_THAT(Shown(true), ElementsAre(1, 2));
    EXPECT_EQ(Sent<C2S_DailyMissionList>().size(), 1u) << "and the daily list is fresh";
}

TEST_F(MissionTest, AClaimIsSentAtOnceAndItsAnswerIsShown) {
    OpenJourneys({{.uid = 1, .curCount = 5, .isClear = true}},
                 {{.uid = 101, .curCount = 10, .isClear = true}, {.uid = 102}});
    missions.GetNormalMissionSlot(101)->Send_GetReward();
    EXPECT_EQ(LastSent<C2S_NormalMissionGetReward>().uid, 101);
    // The wait window goes up with the request, and each answer below, refusals included, has to
    // take it down.
    EXPECT_TRUE(WaitUI::Instance->IsShown());

    // The refusals come first because a success marks 101 as claimed. The invalid error opens no
    // box, and its empty text matches anything, which is why OK is tapped only when there is a
    // text.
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
        EXPECT_EQ(missions.Missions().Find(101, false)->getItem, answer.claimed);
    }
    EXPECT_THAT(Shown(false), ElementsAre(102)) << "the next link takes the claimed one's place";
    EXPECT_TRUE(HasMark()) << "the daily mission is still to claim";
    // The mark covers both kinds, so it goes when the last claimable mission, here the daily one,
    // is claimed.
    Push(S2C_DailyMissionGetReward{kDailyMissionGetRewardSuccess, 1});
    TapOk();
    EXPECT_FALSE(HasMark());
}

TEST_F(MissionTest, MissionsTheTablesLackAreLeftOut) {
    // 999 is dropped when the list arrives. Later messages about it find no record and must not
    // change mission 1 in its place.
    Push(S2C_DailyMissionList{{{.uid = 999, .curCount = 3}, {.uid = 1}}});
    ASSERT_EQ(missions.Missions().Daily().size(), 1u);
    EXPECT_EQ(missions.Missions().Daily()[0].uid, 1);
    Push(S2C_DailyMissionCount{999, 4});
    Push(S2C_DailyMissionGetReward{kDailyMissionGetRewardSuccess, 999});
    TapOk();
    EXPECT_FALSE(missions.Missions().Daily()[0].getItem);
}

}  // namespace
}  // namespace ff
