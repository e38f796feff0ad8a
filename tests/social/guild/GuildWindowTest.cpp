// The guild window against a server that the test plays: its tabs, its panels' replies and their refusals.
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/tables/RewardRows.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Time.h"
#include "net/PacketManager.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Guild.h"
#include "social/guild/GuildBossBattleResultUI.h"
#include "social/guild/GuildBossUI.h"
#include "social/guild/GuildMasterUI.h"
#include "social/guild/GuildMemberSetupUI.h"
#include "social/guild/GuildSearchUI.h"
#include "social/guild/GuildUI.h"
#include "social/guild/OtherGuildInfoUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kTabNames[] = {"Make", "Info", "Search", "Boss", "Master", "Rank"};

GuildMemberInfo Member(int64_t uid, const char* nickname, GuildMemberType type) {
    return {.userUID = uid, .level = 10, .nickname = nickname, .memberType = static_cast<uint8_t>(type)};
}

GuildSearchInfo Listed(int64_t uid, int64_t points = 0) {
    return {.uid = uid, .level = 2, .name = "Guild" + std::to_string(uid), .guildPoint = points};
}

class GuildWindowTest : public LobbyFixture {
protected:
    GuildWindowTest() {
        user._nickName = "Robin";
        bar.ChangeState(LobbyPage::kGuild);
        Step();
        Settle();
    }

    // Gives every queued request the server's empty answer, so that those behind it go out.
    void Settle() {
        for (int answered = 0; answered < 20 && PacketManager::Instance->WaitingCount() > 0; ++answered) {
            Reply(S2C_Ping{});
        }
    }

    // The guild reply, as a push, so that the test need not follow the queue.
    void Tell(GuildMemberType type, int64_t uid = 7, int16_t level = 1, const char* master = "Vantry") {
        Push(S2C_GuildInfo{type, {.uid = uid, .level = level, .name = "Emberguard", .guildMasterNickname = master}});
        Step();
        Settle();
    }

    std::vector<std::string> ShownTabs() const {
        std::vector<std::string> shown;
        for (int tab = 0; tab < GuildUI::kTabCount; ++tab) {
            if (Window().Find("Tab_Toggles" + std::to_string(tab + 1))->IsActiveSelf()) {
                shown.emplace_back(kTabNames[tab]);
            }
        }
        return shown;
    }

    Object& Window() const { return window.Owner(); }
    bool PanelShown(std::string_view name) const { return Window().Find(name)->IsActiveInHierarchy(); }
    template <class T>
    T& Panel(std::string_view name) const {
        return *Window().Find(name)->Get<T>();
    }

    GuildUI& window = Open<GuildUI>("GuildUI");
    OtherGuildInfoUI& other = Open<OtherGuildInfoUI>("OtherGuildInfoUI");
    GuildMemberSetupUI& setup = Open<GuildMemberSetupUI>("GuildMemberSetupUI");
};

TEST_F(GuildWindowTest, TheTabsFollowThePlayersPlaceInAGuild) {
    const struct {
        int64_t uid;
        GuildMemberType type;
        std::vector<std::string> tabs;
        const char* panel;
    } cases[] = {
        {-1, kGuildNormalMember, {"Make", "Search", "Rank"}, "_guildMakeUI"},
        {7, kGuildNormalMember, {"Info", "Search", "Boss", "Rank"}, "_guildInfoUI"},
        {7, kGuildSubMaster, {"Info", "Search", "Boss", "Master", "Rank"}, "_guildInfoUI"},
        {7, kGuildMaster, {"Info", "Search", "Boss", "Master", "Rank"}, "_guildInfoUI"},
        {-1, kGuildNormalMember, {"Make", "Search", "Rank"}, "_guildMakeUI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Tell(c.type, c.uid);
        EXPECT_EQ(ShownTabs(), c.tabs);
        EXPECT_TRUE(PanelShown(c.panel));
        EXPECT_EQ(window.IsGuildMember, c.uid != -1);
    }
}

TEST_F(GuildWindowTest, AReplyThatFindsTheInfoTabOnAsksForNothingMore) {
    const size_t asked = Sent<C2S_GuildInfo>().size();
    Tell(kGuildNormalMember);
    EXPECT_EQ(Sent<C2S_GuildInfo>().size(), asked + 1) << "the Info tab went on";
    Tell(kGuildNormalMember);
    EXPECT_EQ(Sent<C2S_GuildInfo>().size(), asked + 1);
}

TEST_F(GuildWindowTest, TheBossTabOfAFormerMemberRebuildsTheWindow) {
    Tell(kGuildNormalMember);
    Push(S2C_GuildBossInfo{kGuildBossInfo_NonGuildMember});
    EXPECT_THAT(BoxText(), HasSubstr("no longer belong"));
    ForgetSent();
    TapOk();
    Settle();
    EXPECT_THAT(Sent<C2S_GuildInfo>(), testing::SizeIs(1));

    window.Hide();
    Push(S2C_GuildBossInfo{kGuildBossInfo_Success, {.rank = -1, .hp = 5, .state = kGuildBossState_Live}});
    Step();
    window.Owner().SetActive(true);
    EXPECT_FALSE(PanelShown("_guildBossUI")) << "a reply to a hidden window opens nothing";
}

TEST_F(GuildWindowTest, TheCreationFormChecksBeforeItSends) {
    Tell(kGuildNormalMember, -1);
    auto& name = *Window().Find("Input_GuildName")->Get<TextInput>();
    auto& profile = *Window().Find("Input_GuildProfile")->Get<TextInput>();
    const struct {
        const char* name;
        const char* profile;
        const char* told;
    } refusals[] = {
        {"Ninechars", "Hello", "at most 8 characters"},
        {"Moss", "", "a few words"},
        {"Admins", "Hello", "cannot be used"},
    };
    for (const auto& r : refusals) {
        name.SetValue(r.name);
        profile.SetValue(r.profile);
        Tap("Button_Create");
        EXPECT_THAT(BoxText(), HasSubstr(r.told)) << r.name;
        TapOk();
    }
    EXPECT_THAT(Sent<C2S_GuildCreate>(), testing::IsEmpty());

    name.SetValue("Mo\\ss[-]");
    EXPECT_EQ(name.Value(), "Moss");
    profile.SetValue("Slow and kind");
    Tap("Toggles_JoinCheck2");
    Tap("Button_Create");
    Settle();
    const C2S_GuildCreate sent = LastSent<C2S_GuildCreate>();
    EXPECT_EQ(sent.guildName, "Moss");
    EXPECT_TRUE(sent.joinCheck);

    Push(S2C_GuildCreate{kGuildCreate_DBError});
    EXPECT_EQ(BoxText(), "DB Error");
    TapOk();
    Push(S2C_GuildCreate{kGuildCreate_Success});
    EXPECT_FALSE(PanelShown("_guildMakeUI"));
    ForgetSent();
    TapOk();
    Settle();
    EXPECT_THAT(Sent<C2S_GuildInfo>(), testing::SizeIs(1));
}

TEST_F(GuildWindowTest, ARefusedEditIsNotToldAsASuccess) {
    Tell(kGuildMaster);
    const std::pair<GuildInfoModifyResult, const char*> cases[] = {
        {kGuildInfoModify_Success, "have been saved"},
        {kGuildInfoModify_NotGuildMaster, "Only the master"},
        {kGuildInfoModify_NotGuildMember, "could not be found"},
        {GuildInfoModifyResult{7}, ""},
    };
    for (const auto& [result, told] : cases) {
        MessageBoxUI::Instance->Hide();
        Push(S2C_GuildInfoModify{result});
        EXPECT_THAT(BoxText(), HasSubstr(told)) << result;
        if (*told == '\0') {
            EXPECT_EQ(BoxText(), "");
        }
    }
}

TEST_F(GuildWindowTest, SetupButtonsAndTheOwnRoleComeFromTheMemberList) {
    Tell(kGuildSubMaster);
    GuildInfoUI& page = window.InfoPage();
    EXPECT_FALSE(page.IsSubMaster()) << "before the first list";
    Push(S2C_GuildMemberList{kGuildSubMaster,
                             {Member(1, "Vantry", kGuildMaster), Member(2, "Robin", kGuildSubMaster),
                              Member(3, "Tansy", kGuildSubMaster), Member(4, "Hobbin", kGuildNormalMember)}});
    Step();
    std::vector<bool> setup;
    for (const auto& slot : page.MemberSlots()) {
        setup.push_back(slot->Owner().Find("Obj_SetupButton")->IsActiveSelf());
    }
    EXPECT_THAT(setup, ElementsAre(false, false, false, true));
    EXPECT_TRUE(page.IsSubMaster());
    EXPECT_EQ(TextOf("Label_MemberCount"), "Members 4/30");

    Push(S2C_GuildMemberList{kGuildMaster, {}});
    EXPECT_TRUE(page.MemberSlots().empty());
    EXPECT_EQ(TextOf("Label_MemberCount"), "Members 0/30");
    EXPECT_FALSE(page.IsSubMaster()) << "no row carries the player's name";
}

TEST_F(GuildWindowTest, ARefusedExpulsionAsksForTheGuildAtOnceUnlessTheBossIsFought) {
    Tell(kGuildMaster);
    for (int16_t result = 1; result <= 5; ++result) {
        MessageBoxUI::Instance->Hide();
        ForgetSent();
        Push(S2C_GuildMemberBan{GuildMemberBanResult{result}});
        Settle();
        EXPECT_NE(BoxText(), "") << result;
        EXPECT_EQ(Sent<C2S_GuildInfo>().size(), result == 5 ? 0u : 1u) << result;
    }
}

TEST_F(GuildWindowTest, OnlyManagersMayBuyTheNextLevelAndTheQuestionNamesItsCost) {
    Tell(kGuildNormalMember, 7, 2);
    Push(S2C_GuildMemberList{kGuildNormalMember, {Member(2, "Robin", kGuildNormalMember)}});
    Tap("Button_LevelUp");
    EXPECT_THAT(BoxText(), HasSubstr("Only the master and sub-masters"));
    TapOk();

    Tell(kGuildMaster, 7, 2, "Robin");
    Tap("Button_LevelUp");
    EXPECT_THAT(BoxText(), HasSubstr("Spend 600 guild points")) << "the cost of level 3";
    TapCancel();
    Tell(kGuildMaster, 7, 12, "Robin");
    Tap("Button_LevelUp");
    EXPECT_THAT(BoxText(), HasSubstr("highest level"));
    EXPECT_THAT(Sent<C2S_GuildLevelUp>(), testing::IsEmpty());
}

TEST_F(GuildWindowTest, TheBoosterCountsDownInWholeRealSeconds) {
    Push(S2C_GuildInfo{kGuildNormalMember, {.uid = 7, .guildPointBossterTime = 0}});
    Step();
    EXPECT_EQ(TextOf("Label_GuildPointBooster"), "No booster running");
    Push(S2C_GuildInfo{kGuildNormalMember, {.uid = 7, .guildPointBossterTime = 1}});
    Step();
    EXPECT_EQ(TextOf("Label_GuildPointBooster"), "Booster: 1s left");
    RunFor(0.9f);
    EXPECT_EQ(TextOf("Label_GuildPointBooster"), "Booster: 1s left");
    RunFor(0.7f);
    EXPECT_EQ(TextOf("Label_GuildPointBooster"), "No booster running");
}

// The pop-ups have a slot for each row of the game's tables; a shorter table fills what it has and hides the rest.
TEST_F(GuildWindowTest, RewardPopUpsFillOnlyTheSlotsThatHaveRows) {
    Tell(kGuildNormalMember);
    GuildInfoUI& info = window.InfoPage();
    const std::vector<RowPtr<GuildAttendanceRewardData>> attendance = Table<GuildAttendanceRewardData>::DataList();
    ASSERT_EQ(attendance.size(), 5u);
    EXPECT_EQ(Window().Find("AttendanceRewardSlots6"), nullptr) << "a slot for each row, and no more";
    info.OnGuildAttendanceRewardListPress();
    EXPECT_EQ(TextOf("AttendanceRewardSlots5/Label_AttendanceCount"), "30 checked in");
    EXPECT_EQ(TextOf("AttendanceRewardSlots5/Label_Item1_Count"), "10,000");
    info.OnGuildAttendanceRewardListRelease();
    Table<GuildAttendanceRewardData>::SetDataList({attendance.begin(), attendance.end() - 1});
    info.OnGuildAttendanceRewardListPress();
    EXPECT_EQ(TextOf("AttendanceRewardSlots4/Label_AttendanceCount"), "20 checked in");
    EXPECT_FALSE(Window().Find("AttendanceRewardSlots5")->IsActiveSelf()) << "the table has four rows";
    info.OnGuildAttendanceRewardListRelease();

    Push(S2C_GuildBossInfo{kGuildBossInfo_Success, {.rank = -1, .hp = 5, .state = kGuildBossState_Live}});
    Step();
    auto& boss = Panel<GuildBossUI>("_guildBossUI");
    const std::vector<RowPtr<GuildBossRewardData>> rewards = Table<GuildBossRewardData>::DataList();
    ASSERT_EQ(rewards.size(), 5u);
    EXPECT_EQ(Window().Find("GuildBossRewardSlots6"), nullptr);
    boss.OnGuildBossRewardListPress();
    EXPECT_EQ(TextOf("GuildBossRewardSlots4/Label_Rank"), "Rank.4~10");
    EXPECT_EQ(TextOf("GuildBossRewardSlots5/Label_Rank"), "Rank.11~");
    boss.OnGuildBossRewardListRelease();
    Table<GuildBossRewardData>::SetDataList({rewards.begin(), rewards.end() - 1});
    boss.OnGuildBossRewardListPress();
    EXPECT_EQ(TextOf("GuildBossRewardSlots4/Label_Rank"), "Rank.4~10");
    EXPECT_FALSE(Window().Find("GuildBossRewardSlots5")->IsActiveSelf());
}

// A start that nobody asked for would put the player into a fight of the guild boss from wherever they are, even
// from another battle, with its result over that battle's. (The journey of the guild boss starts one that was asked.)
TEST_F(GuildWindowTest, AStartThatNobodyAskedForFightsNoBoss) {
    Tell(kGuildNormalMember);
    Push(S2C_GuildBossInfo{kGuildBossInfo_Success, {.rank = -1, .hp = 5, .state = kGuildBossState_Live}});
    Step();
    ASSERT_TRUE(PanelShown("_guildBossUI"));
    Push(S2C_GuildBossBattleStart{kGuildBossBattleStart_Success, 5});
    EXPECT_EQ(BattleManager::Instance->_battleType, eBattle_None);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("nobody asked for")));
}

TEST_F(GuildWindowTest, TheBossPageShowsTheSeasonAsItStood) {
    Tell(kGuildNormalMember);
    const struct {
        GuildBossInfo info;
        const char* hp;
        const char* rank;
        float hpGauge;
    } cases[] = {
        {{.rank = -1, .hp = 5, .waitTime = 3600, .state = kGuildBossState_SeasonWait},
         "3861202/3861202",
         "No rank yet",
         1.0f},
        {{.rank = 0, .hp = 1930601, .waitTime = 60, .state = kGuildBossState_Live},
         "1930601/3861202",
         "Your guild: rank 1",
         0.5f},
        {{.rank = 1233, .hp = 0, .state = kGuildBossState_Dead}, "0/3861202", "Your guild: rank 1,234", 0.0f},
    };
    for (const auto& c : cases) {
        Push(S2C_GuildBossInfo{kGuildBossInfo_Success, c.info});
        Step();
        EXPECT_EQ(TextOf("Label_BossHP"), c.hp);
        EXPECT_EQ(TextOf("Label_Rank"), c.rank);
        EXPECT_FLOAT_EQ(Window().Find("Sprite_BossHPGage")->Get<Sprite>()->Fill(), c.hpGauge);
    }
    EXPECT_EQ(TextOf("Label_BossName"), "Kiln Lord Karrak +5 Lv.30");
    EXPECT_EQ(TextOf("Label_BossState"), "Felled! Back in ") << "a wait of 0 has no text";
}

TEST_F(GuildWindowTest, AFullGuildsMembersShowThroughAWindowOfRows) {
    Tell(kGuildSubMaster);
    GuildInfoUI& page = window.InfoPage();
    std::vector<GuildMemberInfo> members;
    for (int64_t uid = 1; uid < 30; ++uid) {
        members.push_back(Member(uid, ("Member" + std::to_string(uid)).c_str(), kGuildNormalMember));
    }
    members.push_back(Member(30, "Robin", kGuildSubMaster));
    Push(S2C_GuildMemberList{kGuildSubMaster, members});
    Step();
    EXPECT_EQ(page.MemberSlots().size(), 9u) << "only the window's rows have objects";
    EXPECT_EQ(TextOf("Label_MemberCount"), "Members 30/30");
    EXPECT_TRUE(page.IsSubMaster()) << "the player's own row is read from the list, not from the rows in view";

    DragCamera& camera = *Window().Find("_memberList")->Get<RecycledHeroList>()->GetCamera();
    for (int frame = 0; frame < 100; ++frame) {
        camera.SetLocalPosition(camera.LocalPosition() - Vec3(0.0f, 150.0f, 0.0f));
        Step();
    }
    const std::vector<GuildMemberSlotUI*> rows = page.MemberSlots();
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.front()->Info().nickname, "Member22");
    EXPECT_EQ(rows.back()->Info().nickname, "Robin");
    EXPECT_FALSE(rows.back()->Owner().Find("Obj_SetupButton")->IsActiveSelf()) << "no setup button for oneself";
    EXPECT_TRUE(rows.front()->Owner().Find("Obj_SetupButton")->IsActiveSelf());
}

TEST_F(GuildWindowTest, TheRankingShowsFiftyGuildsThroughAWindowOfRows) {
    Tell(kGuildNormalMember);
    window.ShowTab(GuildUI::kGuildRank);
    auto& ranking = Panel<GuildRankUI>("_guildRankUI");
    std::vector<GuildSearchInfo> sixty;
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
    ASSERT_EQ(ranking.List().StartSlot(), 40);
    const std::vector<GuildRankListSlot*> rows = ranking.Slots();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front()->Info().uid, 41);
    EXPECT_EQ(rows.back()->Info().uid, 50);
    EXPECT_EQ(rows.back()->Owner().Find("Label_Rank")->Get<Label>()->Text(), "50");

    // A new reply starts again at the top, with only the rows it needs.
    Push(S2C_GuildRankList{{Listed(7, 1'234'567), Listed(8), Listed(9)}});
    EXPECT_EQ(ranking.List().StartSlot(), 0);
    ASSERT_EQ(ranking.Slots().size(), 3u);
    EXPECT_EQ(ranking.Slots()[0]->Info().uid, 7);
    EXPECT_EQ(ranking.Slots()[0]->Owner().Find("Label_GuildPoint")->Get<Label>()->Text(), "1,234,567 pts");
    EXPECT_EQ(ranking.Slots()[2]->Owner().Find("Label_Rank")->Get<Label>()->Text(), "3");
}

// Asker0, Asker1 and so on, of uids from 100.
std::vector<GuildJoinUserInfo> Applicants(int count) {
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
        names.emplace_back(row->Owner().Find(label)->template Get<Label>()->Text());
    }
    return names;
}

TEST_F(GuildWindowTest, LongGuildListsShowThroughAWindowOfRowsDownToTheirLastEntry) {
    Tell(kGuildMaster);
    const auto named = [](const char* stem, int i) { return stem + std::to_string(i); };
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
        std::vector<std::string> names = c.names();
        ASSERT_EQ(names.size(), c.windowRows) << "only the window's rows have objects";
        EXPECT_EQ(c.window().EntryCount(), c.entries);
        EXPECT_EQ(c.window().StartSlot(), 0);

        DragCamera& camera = *c.window().GetCamera();
        for (int frame = 0; frame < 100; ++frame) {
            camera.SetLocalPosition(camera.LocalPosition() - Vec3(0.0f, 150.0f, 0.0f));
            Step();
        }
        const int last = c.entries - 1;
        EXPECT_EQ(c.window().StartSlot(), c.entries - static_cast<int>(c.windowRows));
        names = c.names();
        ASSERT_EQ(names.size(), c.windowRows);
        EXPECT_TRUE(names.back().ends_with(std::to_string(last))) << names.back();

        // A shorter reply starts again at the top, with only the rows it needs.
        c.push(2);
        Step();
        EXPECT_EQ(c.window().StartSlot(), 0);
        names = c.names();
        ASSERT_EQ(names.size(), 2u);
        EXPECT_TRUE(names.front().ends_with("0")) << names.front();
    }
}

TEST_F(GuildWindowTest, AnApplicantLetInLeavesTheListAndTheNextTakesItsRow) {
    Tell(kGuildMaster);
    window.ShowTab(GuildUI::kGuildMaster);
    auto& master = Panel<GuildMasterUI>("_guildMasterUI");
    Push(S2C_GuildJoinList{Applicants(8)});
    Step();
    Settle();
    master.Slots()[1]->OnAcceptButtonClick();
    EXPECT_EQ(LastSent<C2S_GuildJoinAccept>().userUID, 101);
    Reply(S2C_GuildJoinAccept{kGuildJoinAccept_Success, 101});
    Step();
    EXPECT_EQ(master.Applicants().size(), 7u);
    EXPECT_THAT(ShownNames(master.Slots(), "Label_Nickname"),
                ElementsAre("Asker0", "Asker2", "Asker3", "Asker4", "Asker5", "Asker6"));
}

TEST_F(GuildWindowTest, AnotherGuildsPageReplacesItsRowsAndShowsTheWindowUnderIt) {
    window.Hide();
    Push(S2C_OtherGuildInfo{{.uid = 3, .name = "Mossknot"}});
    Step();
    EXPECT_FALSE(other.IsShown()) << "only the window's lists ask for another guild";
    window.Show();
    Settle();
    Tell(kGuildNormalMember);
    Push(S2C_OtherGuildInfo{{.uid = 3, .name = "Mossknot", .guildProfile = "Slow and kind"}});
    Step();
    Settle();
    EXPECT_TRUE(other.IsShown());
    EXPECT_EQ(LastSent<C2S_OtherGuildMemberList>().guildUID, 3);
    Push(S2C_OtherGuildMemberList{{Member(1, "Ysolde", kGuildMaster), Member(2, "Tansy", GuildMemberType{3})}});
    Step();
    ASSERT_EQ(other.MemberSlots().size(), 2u);
    EXPECT_EQ(other.MemberSlots()[0]->Owner().Find("Label_MemberType")->Get<Label>()->Text(), "Master");
    EXPECT_EQ(other.MemberSlots()[1]->Owner().Find("Label_MemberType")->Get<Label>()->Text(), "");

    // A visit hides the window; coming back shows it again under the page.
    window.Hide();
    other.Show();
    EXPECT_TRUE(window.IsShown());
    Push(S2C_OtherGuildMemberList{{Member(5, "Oriel", kGuildNormalMember)}});
    Step();
    ASSERT_EQ(other.MemberSlots().size(), 1u);
    EXPECT_EQ(other.MemberSlots()[0]->Info().nickname, "Oriel");
}

TEST_F(GuildWindowTest, ASubMasterIsRefusedRoleChangesButMayAskToExpel) {
    Tell(kGuildSubMaster);
    Push(S2C_GuildMemberList{kGuildSubMaster,
                             {Member(2, "Robin", kGuildSubMaster), Member(4, "Hobbin", kGuildNormalMember)}});
    Step();
    setup.SetInfo(Member(4, "Hobbin", kGuildNormalMember));
    for (const char* press : {"OnSubMasterButtonClick", "OnNormalMemberButtonClick", "OnSetGuildMasterButtonClick"}) {
        setup.Invoke(press);
        EXPECT_THAT(BoxText(), HasSubstr("Only the master")) << press;
        MessageBoxUI::Instance->Hide();
    }
    setup.OnBanButtonClick();
    EXPECT_THAT(BoxText(), HasSubstr("Expel Hobbin from the guild?"));
    MessageBoxUI::Instance->Hide();
    EXPECT_THAT(Sent<C2S_ChangeGuildMemberType>(), testing::IsEmpty());
    EXPECT_THAT(Sent<C2S_ChangeGuildMaster>(), testing::IsEmpty());
}

TEST_F(GuildWindowTest, TheBossResultShowsTheLastFormAndConfirmingRestoresTheSpeed) {
    auto& result = Open<GuildBossBattleResultUI>("GuildBossBattleResultUI");
    Service<BattleSignals>().showGuildBossResult.Emit(GuildBossResultForm::kResult);
    Service<BattleSignals>().showGuildBossResult.Emit(GuildBossResultForm::kPlayerDead);
    EXPECT_FALSE(result.Owner().Find("Obj_Result1")->IsActiveSelf());
    EXPECT_TRUE(result.Owner().Find("Obj_Result3")->IsActiveSelf());
    EXPECT_EQ(result.Owner().Find("Label_TotalDamage")->Get<Label>()->Text(), "0");
    result.Show(9);
    EXPECT_FALSE(result.Owner().Find("Obj_Result3")->IsActiveSelf()) << "an unknown form shows none";

    TimeManager::SetDefaultTimeScale(3.0f);
    result.OnCloseButtonClick();
    EXPECT_FALSE(result.IsShown());
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
}

}  // namespace
}  // namespace ff
