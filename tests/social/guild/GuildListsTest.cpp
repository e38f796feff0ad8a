// The guild window's long lists, each shown through a window of rows: the members, the ranking, another guild's
// members, the guilds found, the boss's ranking and the applicants.
#include "social/guild/GuildBossUI.h"
#include "social/guild/GuildMasterUI.h"
#include "social/guild/GuildSearchUI.h"
#include "tests/social/guild/GuildWindowFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;

// Without points given the guild has 0; the name ends in the uid, so a row can be traced to its
// entry.
GuildSearchInfo Listed(int64_t uid, int64_t points = 0) {
    return {.uid = uid, .level = 2, .name = "Guild" + std::to_string(uid), .guildPoint = points};
}

// The tests share one pattern: push a list longer than its window, check that only a window's
// worth of rows exists, drag the camera far down, and check that the last entries are shown by
// those same few rows.
class GuildListsTest : public GuildWindowFixture {};

TEST_F(GuildListsTest, AFullGuildsMembersShowThroughAWindowOfRows) {
    Tell(kGuildSubMaster);
    GuildInfoUI& page = window.InfoPage();
    std::vector<GuildMemberInfo> members;
    for (int64_t uid = 1; uid < 30; ++uid) {
        members.push_back(Member(uid, ("Member" + std::to_string(uid)).c_str(), kGuildNormalMember));
    }
    // The player's own entry comes last, outside the first nine rows, so a page that looked only
    // at rows in view would miss the sub-master rank.
    members.push_back(Member(30, "Robin", kGuildSubMaster));
    Push(S2C_GuildMemberList{kGuildSubMaster, members});
    Step();
    EXPECT_EQ(page.MemberSlots().size(), 9u) << "only the window's rows have objects";
    EXPECT_EQ(TextOf("Label_MemberCount"), "Members 30/30");
    EXPECT_TRUE(page.IsSubMaster()) << "the player's own row is read from the list, not from the rows in view";

    DragCamera& camera = *Window().Find("_memberList")->Get<RecycledHeroList>()->GetCamera();
    // The 15,000 units in all go past the end of the list. It stops with its last nine entries in
    // view, 22 to 30.
    for (int frame = 0; frame < 100; ++frame) {
        camera.SetLocalPosition(camera.LocalPosition() - Vec3(0.0f, 150.0f, 0.0f));
        Step();
    }
    const std::vector<GuildMemberSlotUI*> rows = page.MemberSlots();
    // Stops the test before front() and back(), which are undefined on an empty vector.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.front()->Info().nickname, "Member22");
    EXPECT_EQ(rows.back()->Info().nickname, "Robin");
    EXPECT_FALSE(rows.back()->Owner().Find("Obj_SetupButton")->IsActiveSelf()) << "no setup button for oneself";
    // A sub-master may manage a normal member, so this row has the button that the player's own
    // row lacks.
    EXPECT_TRUE(rows.front()->Owner().Find("Obj_SetupButton")->IsActiveSelf());
}

TEST_F(GuildListsTest, TheRankingShowsFiftyGuildsThroughAWindowOfRows) {
    Tell(kGuildNormalMember);
    window.ShowTab(GuildUI::kGuildRank);
    auto& ranking = Panel<GuildRankUI>("_guildRankUI");
    std::vector<GuildSearchInfo> sixty;
    // The uid equals the place in the ranking, so it also tells which rank a row should show.
    for (int64_t uid = 1; uid <= 60; ++uid) {
        sixty.push_back(Listed(uid));
    }
    Push(S2C_GuildRankList{sixty});
    EXPECT_EQ(ranking.Ranked().size(), 50u) << "the ranking ends at fifty";
    EXPECT_EQ(ranking.Slots().size(), 10u) << "only the window's rows have objects";
    EXPECT_EQ(ranking.Slots()[0]->Info().uid, 1);

    // Far down the list, the window holds the last ten, each row with its own rank.
    DragCamera& camera = *ranking.List().GetCamera();
    for (int frame = 0; frame < 100; ++frame) {
        camera.SetLocalPosition(camera.LocalPosition() - Vec3(0.0f, 150.0f, 0.0f));
        Step();
    }
    // Fifty entries less ten rows: the first row in view is entry 40, counted from 0, which is
    // rank 41 and uid 41.
    ASSERT_EQ(ranking.List().StartSlot(), 40);
    const std::vector<GuildRankListSlot*> rows = ranking.Slots();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front()->Info().uid, 41);
    EXPECT_EQ(rows.back()->Info().uid, 50);
    EXPECT_EQ(rows.back()->Owner().Find("Label_Rank")->Get<Label>()->Text(), "50");

    // A new reply starts again at the top, with only the rows it needs.
    Push(S2C_GuildRankList{{Listed(7, 1'234'567), Listed(8), Listed(9)}});
    // The list was at entry 40, which three guilds do not have, so the start must go back to 0.
    EXPECT_EQ(ranking.List().StartSlot(), 0);
    ASSERT_EQ(ranking.Slots().size(), 3u);
    EXPECT_EQ(ranking.Slots()[0]->Info().uid, 7);
    EXPECT_EQ(ranking.Slots()[0]->Owner().Find("Label_GuildPoint")->Get<Label>()->Text(), "1,234,567 pts");
    EXPECT_EQ(ranking.Slots()[2]->Owner().Find("Label_Rank")->Get<Label>()->Text(), "3");
}

// Asker0, Asker1 and so on, of uids from 100.
std::vector<GuildJoinUserInfo> Applicants(int count) {
    // Uid and name come from the same index, so Asker1 is uid 101. The count may be shorter than
    // the window.
    std::vector<GuildJoinUserInfo> applicants;
    for (int i = 0; i < count; ++i) {
        applicants.push_back({.userUID = 100 + i, .level = 3, .nickname = "Asker" + std::to_string(i)});
    }
    return applicants;
}

// The names that the rows in view show, top first.
template <class Slot>
std::vector<std::string> ShownNames(const std::vector<Slot*>& rows, std::string_view label) {
    std::vector<std::string> names;
    for (const Slot* row : rows) {
        // The slot's type depends on the template parameter, so the word template is needed for
        // Get<Label> to be read as a call. The label's name is passed in because the lists do not
        // share one.
        names.emplace_back(row->Owner().Find(label)->template Get<Label>()->Text());
    }
    return names;
}

TEST_F(GuildListsTest, LongGuildListsShowThroughAWindowOfRowsDownToTheirLastEntry) {
    Tell(kGuildMaster);
    const auto named = [](const char* stem, int i) { return stem + std::to_string(i); };
    // Each case gives a long list its entry count, the rows its window holds, a function that
    // opens the page and pushes n entries, and two that read the result. The functions look the
    // list up when called, as some panels are shown only by push. They capture by reference and
    // must not outlive this test.
    const struct {
        const char* list;
        int entries;
        size_t windowRows;
        std::function<void(int)> push;
        std::function<const RecycledHeroList&()> window;
        std::function<std::vector<std::string>()> names;
    } cases[] = {
        {"another guild's members", 30, 9,
         [&](int n) {
             // The guild itself is pushed and stepped before its members, so that its page is
             // there to take them.
             Push(S2C_OtherGuildInfo{{.uid = 3, .name = "Mossknot"}});
             Step();
             std::vector<GuildMemberInfo> members;
             for (int i = 0; i < n; ++i) {
                 members.push_back(Member(100 + i, named("Member", i).c_str(), kGuildNormalMember));
             }
             Push(S2C_OtherGuildMemberList{members});
         },
         [&]() -> const RecycledHeroList& { return other.List(); },
         [&] { return ShownNames(other.MemberSlots(), "Label_Nickname"); }},
        {"the guilds found", 50, 9,
         [&](int n) {
             window.ShowTab(GuildUI::kGuildSearch);
             std::vector<GuildSearchInfo> found;
             for (int i = 0; i < n; ++i) {
                 found.push_back({.uid = 100 + i, .name = named("Found", i)});
             }
             Push(S2C_GuildSearch{kGuildSearch_Success, found});
         },
         [&]() -> const RecycledHeroList& { return Panel<GuildSearchUI>("_guildSearchUI").SearchList(); },
         [&] { return ShownNames(Panel<GuildSearchUI>("_guildSearchUI").SearchSlots(), "Label_GuildName"); }},
        {"the boss's ranking", 20, 9,
         [&](int n) {
             window.ShowTab(GuildUI::kGuildBoss);
             // The boss's state goes first, then the ranking that belongs to it.
             Push(S2C_GuildBossInfo{kGuildBossInfo_Success, {.rank = -1, .hp = 5, .state = kGuildBossState_Live}});
             std::vector<GuildBossRankInfo> ranked;
             for (int i = 0; i < n; ++i) {
                 ranked.push_back({.uid = 100 + i, .name = named("Fast", i)});
             }
             Push(S2C_GuildBossRank{ranked});
         },
         [&]() -> const RecycledHeroList& { return Panel<GuildBossUI>("_guildBossUI").RankList(); },
         [&] { return ShownNames(Panel<GuildBossUI>("_guildBossUI").RankSlots(), "Label_Name"); }},
        {"the applicants", 10, 6,
         [&](int n) {
             window.ShowTab(GuildUI::kGuildMaster);
             Push(S2C_GuildJoinList{Applicants(n)});
         },
         [&]() -> const RecycledHeroList& { return Panel<GuildMasterUI>("_guildMasterUI").List(); },
         [&] { return ShownNames(Panel<GuildMasterUI>("_guildMasterUI").Slots(), "Label_Nickname"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        c.push(c.entries);
        Step();
        // A snapshot of the labels, so it has to be taken again after scrolling or a new push.
        std::vector<std::string> names = c.names();
        ASSERT_EQ(names.size(), c.windowRows) << "only the window's rows have objects";
        EXPECT_EQ(c.window().EntryCount(), c.entries);
        EXPECT_EQ(c.window().StartSlot(), 0);

        DragCamera& camera = *c.window().GetCamera();
        for (int frame = 0; frame < 100; ++frame) {
            camera.SetLocalPosition(camera.LocalPosition() - Vec3(0.0f, 150.0f, 0.0f));
            Step();
        }
        // Names are numbered from 0, so the last of 30 entries ends in 29.
        const int last = c.entries - 1;
        // The cast keeps the subtraction and the comparison signed, since windowRows is a size_t.
        // For 30 entries and 9 rows the start is 21; for 10 entries and 6 rows it is 4.
        EXPECT_EQ(c.window().StartSlot(), c.entries - static_cast<int>(c.windowRows));
        names = c.names();
        ASSERT_EQ(names.size(), c.windowRows);
        EXPECT_TRUE(names.back().ends_with(std::to_string(last))) << names.back();

        // A shorter reply starts again at the top, with only the rows it needs.
        c.push(2);
        // Pushing again while scrolled to the end checks that the old start, such as 21, does not
        // outlive a list of two.
        Step();
        EXPECT_EQ(c.window().StartSlot(), 0);
        names = c.names();
        ASSERT_EQ(names.size(), 2u);
        // With two entries only the first name can end in 0, so this cannot match a name such as
        // Member10.
        EXPECT_TRUE(names.front().ends_with("0")) << names.front();
    }
}

TEST_F(GuildListsTest, AnApplicantLetInLeavesTheListAndTheNextTakesItsRow) {
    Tell(kGuildMaster);
    window.ShowTab(GuildUI::kGuildMaster);
    auto& master = Panel<GuildMasterUI>("_guildMasterUI");
    Push(S2C_GuildJoinList{Applicants(8)});
    Step();
    Settle();
    // The second row is Asker1, and the request must carry that applicant's uid, 101, not the
    // row's index.
    master.Slots()[1]->OnAcceptButtonClick();
    EXPECT_EQ(LastSent<C2S_GuildJoinAccept>().userUID, 101);
    Reply(S2C_GuildJoinAccept{kGuildJoinAccept_Success, 101});
    Step();
    // Eight applicants less one. The window still holds six rows, so Asker6 moves up into view and
    // Asker7 stays below it.
    EXPECT_EQ(master.Applicants().size(), 7u);
    EXPECT_THAT(ShownNames(master.Slots(), "Label_Nickname"),
                ElementsAre("Asker0", "Asker2", "Asker3", "Asker4", "Asker5", "Asker6"));
}

}  // namespace
}  // namespace ff
