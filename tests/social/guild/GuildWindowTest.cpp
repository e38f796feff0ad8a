// The guild window against a server that the test plays: its tabs, its panels' replies and their refusals.
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/tables/RewardRows.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Time.h"
#include "social/guild/GuildBossBattleResultUI.h"
#include "social/guild/GuildBossUI.h"
#include "tests/social/guild/GuildWindowFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Plays the server's side of the guild window and reads back what the player would see and what
// the client sends. A test usually starts with Tell, which pushes a guild reply, runs a frame and
// empties the request queue; it then pushes the reply under test or presses a button. Message
// boxes are read straight after a push, while tabs, panels and labels mostly need a Step first.
// Requests pile up in one record for the whole test, so counts are taken against a baseline or
// after ForgetSent.
class GuildWindowTest : public GuildWindowFixture {};

// The rows run one after another on the same window, so each also tests the change from the row
// before. The last repeats the first to show that leaving a guild takes the member tabs away
// again. A uid of -1 means that the player has no guild.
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

// Switching to the Info tab sends a request for the guild, and the reply to that request comes
// back through the same code. If a reply that finds the tab already on asked again, request and
// reply would follow each other without end.
TEST_F(GuildWindowTest, AReplyThatFindsTheInfoTabOnAsksForNothingMore) {
    // The window may have asked for the guild while the fixture opened it, so the test counts from
    // here and not from zero.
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
    // Clears the record so that the one request counted below can only come from pressing OK.
    ForgetSent();
    TapOk();
    // The request may be waiting behind others in the queue; the empty answers let it go out.
    Settle();
    EXPECT_THAT(Sent<C2S_GuildInfo>(), testing::SizeIs(1));

    window.Hide();
    Push(S2C_GuildBossInfo{kGuildBossInfo_Success, {.rank = -1, .hp = 5, .state = kGuildBossState_Live}});
    Step();
    // The object is switched on directly, without Show. PanelShown looks at the whole chain of
    // parents, so under a hidden window it would be false whatever the reply had done.
    window.Owner().SetActive(true);
    EXPECT_FALSE(PanelShown("_guildBossUI")) << "a reply to a hidden window opens nothing";
}

// Walks the form from refused input through a cleaned name to the server's answers. In each
// refused row one field is at odds with the rules and the other is acceptable, so the message can
// be tied to that field: "Ninechars" has nine characters against a limit of eight.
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
    // Looks at everything sent since the test began, so it covers all three refusals at once.
    EXPECT_THAT(Sent<C2S_GuildCreate>(), testing::IsEmpty());

    // The literal is Mo\ss[-] once the escape is read. The input field drops the backslash and the
    // bracketed part as the value is set, so the form sees four letters.
    name.SetValue("Mo\\ss[-]");
    EXPECT_EQ(name.Value(), "Moss");
    profile.SetValue("Slow and kind");
    // The second toggle of the pair is the one that makes joinCheck true in the request.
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
    // The form closes on the reply itself, before the player has confirmed the box.
    EXPECT_FALSE(PanelShown("_guildMakeUI"));
    // Placed between the success and the OK, so that the guild request counted below belongs to
    // the OK.
    ForgetSent();
    TapOk();
    Settle();
    EXPECT_THAT(Sent<C2S_GuildInfo>(), testing::SizeIs(1));
}

TEST_F(GuildWindowTest, ARefusedEditIsNotToldAsASuccess) {
    Tell(kGuildMaster);
    // The last row is a value without a message of its own. It must leave the box empty and not
    // fall through to the text for success.
    const std::pair<GuildInfoModifyResult, const char*> cases[] = {
        {kGuildInfoModify_Success, "have been saved"},
        {kGuildInfoModify_NotGuildMaster, "Only the master"},
        {kGuildInfoModify_NotGuildMember, "could not be found"},
        {GuildInfoModifyResult{7}, ""},
    };
    for (const auto& [result, told] : cases) {
        // Starts each row without the previous box, so that the text read next belongs to this
        // reply.
        MessageBoxUI::Instance->Hide();
        Push(S2C_GuildInfoModify{result});
        EXPECT_THAT(BoxText(), HasSubstr(told)) << result;
        // HasSubstr of an empty string matches any text, so the row without a message needs this
        // exact comparison to prove anything.
        if (*told == '\0') {
            EXPECT_EQ(BoxText(), "");
        }
    }
}

// The page learns the player's own role by finding their nickname among the member rows. The guild
// reply from Tell already says sub-master, yet IsSubMaster stays false until a list has arrived.
TEST_F(GuildWindowTest, SetupButtonsAndTheOwnRoleComeFromTheMemberList) {
    Tell(kGuildSubMaster);
    GuildInfoUI& page = window.InfoPage();
    EXPECT_FALSE(page.IsSubMaster()) << "before the first list";
    // Seen by a sub-master, the four rows cover the master, the player, a fellow sub-master and a
    // normal member. Just the last may be managed, hence the single true below.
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

    // An empty list must clear the old rows and the count. No Step comes before the checks, so the
    // rows have to go while the reply is being handled.
    Push(S2C_GuildMemberList{kGuildMaster, {}});
    EXPECT_TRUE(page.MemberSlots().empty());
    EXPECT_EQ(TextOf("Label_MemberCount"), "Members 0/30");
    EXPECT_FALSE(page.IsSubMaster()) << "no row carries the player's name";
}

// Results 1 to 4 make the window ask for the guild again, since its member list may be out of
// date. Result 5, the boss being fought, leaves the guild as it is and sends nothing.
TEST_F(GuildWindowTest, ARefusedExpulsionAsksForTheGuildAtOnceUnlessTheBossIsFought) {
    Tell(kGuildMaster);
    for (int16_t result = 1; result <= 5; ++result) {
        // The box and the record are both reset for each result; otherwise a text or a request
        // from the previous one could satisfy the checks.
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
    // The member row gives Robin the role of normal member, so the press below is refused before
    // any cost is mentioned.
    Push(S2C_GuildMemberList{kGuildNormalMember, {Member(2, "Robin", kGuildNormalMember)}});
    Tap("Button_LevelUp");
    EXPECT_THAT(BoxText(), HasSubstr("Only the master and sub-masters"));
    TapOk();

    // No new member list follows, so the guild reply alone has to make Robin the master; both its
    // type and its master's name say so.
    Tell(kGuildMaster, 7, 2, "Robin");
    Tap("Button_LevelUp");
    // The price is looked up under the level to be bought and not the current one: a guild at
    // level 2 is quoted the 600 points of level 3.
    EXPECT_THAT(BoxText(), HasSubstr("Spend 600 guild points")) << "the cost of level 3";
    TapCancel();
    // At level 12 there is no further level to look up, so the press must end in a message and not
    // in a question about the cost.
    Tell(kGuildMaster, 7, 12, "Robin");
    Tap("Button_LevelUp");
    EXPECT_THAT(BoxText(), HasSubstr("highest level"));
    EXPECT_THAT(Sent<C2S_GuildLevelUp>(), testing::IsEmpty());
}

// Pushes the reply directly because Tell has no parameter for the booster's time.
TEST_F(GuildWindowTest, TheBoosterCountsDownInWholeRealSeconds) {
    Push(S2C_GuildInfo{kGuildNormalMember, {.uid = 7, .guildPointBossterTime = 0}});
    Step();
    EXPECT_EQ(TextOf("Label_GuildPointBooster"), "No booster running");
    Push(S2C_GuildInfo{kGuildNormalMember, {.uid = 7, .guildPointBossterTime = 1}});
    Step();
    EXPECT_EQ(TextOf("Label_GuildPointBooster"), "Booster: 1s left");
    // The label changes after a full second and not before: at 0.9 seconds it still reads 1s, and
    // after 0.9 + 0.7 = 1.6 seconds the booster has ended.
    RunFor(0.9f);
    EXPECT_EQ(TextOf("Label_GuildPointBooster"), "Booster: 1s left");
    RunFor(0.7f);
    EXPECT_EQ(TextOf("Label_GuildPointBooster"), "No booster running");
}

// The pop-ups have a slot for each row of the game's tables; a shorter table fills what it has and hides the rest.
TEST_F(GuildWindowTest, RewardPopUpsFillOnlyTheSlotsThatHaveRows) {
    Tell(kGuildNormalMember);
    GuildInfoUI& info = window.InfoPage();
    // Keeps a copy of the rows, from which the shorter table is built further down.
    const std::vector<RowPtr<GuildAttendanceRewardData>> attendance = Table<GuildAttendanceRewardData>::DataList();
    // Stops the test if the table has another length, because the slot numbers and the texts below
    // are those of a table with five rows.
    ASSERT_EQ(attendance.size(), 5u);
    EXPECT_EQ(Window().Find("AttendanceRewardSlots6"), nullptr) << "a slot for each row, and no more";
    info.OnGuildAttendanceRewardListPress();
    EXPECT_EQ(TextOf("AttendanceRewardSlots5/Label_AttendanceCount"), "30 checked in");
    EXPECT_EQ(TextOf("AttendanceRewardSlots5/Label_Item1_Count"), "10,000");
    // Closes the pop-up so that the next press fills it again from the table as it then is.
    info.OnGuildAttendanceRewardListRelease();
    // Drops the last row, which leaves four. Slot 5 was filled a moment ago and must now be
    // hidden, not left with its old text.
    Table<GuildAttendanceRewardData>::SetDataList({attendance.begin(), attendance.end() - 1});
    info.OnGuildAttendanceRewardListPress();
    EXPECT_EQ(TextOf("AttendanceRewardSlots4/Label_AttendanceCount"), "20 checked in");
    EXPECT_FALSE(Window().Find("AttendanceRewardSlots5")->IsActiveSelf()) << "the table has four rows";
    info.OnGuildAttendanceRewardListRelease();

    // A successful boss reply opens the boss panel, whose press handler is used below.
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
    // The open end belongs to the fifth row and not to whichever slot comes last: with that row
    // gone, slot 4 still reads 4~10 and does not turn into 4~.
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
    // The page must be open first, so that the refusal below is owed to the start not having been
    // asked for and not to a closed page.
    ASSERT_TRUE(PanelShown("_guildBossUI"));
    Push(S2C_GuildBossBattleStart{kGuildBossBattleStart_Success, 5});
    EXPECT_EQ(BattleManager::Instance->_battleType, eBattle_None);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("nobody asked for")));
}

// Ranks arrive counted from zero: 0 is shown as 1, 1233 as 1,234, and -1 as no rank. While the
// season waits, the bar is full whatever hp says, so the 5 in the first row is ignored. In the
// second row 1930601 is exactly half of 3861202, hence the gauge of 0.5.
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
    // Read after the loop, so the name and the state are those of the last row, the felled boss.
    EXPECT_EQ(TextOf("Label_BossName"), "Kiln Lord Karrak +5 Lv.30");
    EXPECT_EQ(TextOf("Label_BossState"), "Felled! Back in ") << "a wait of 0 has no text";
}

TEST_F(GuildWindowTest, AnotherGuildsPageReplacesItsRowsAndShowsTheWindowUnderIt) {
    window.Hide();
    // Nothing in a hidden window can have asked for this page, so the reply must not open it.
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
    // Opening the page makes it request that guild's members by itself, using the uid from the
    // reply.
    EXPECT_EQ(LastSent<C2S_OtherGuildMemberList>().guildUID, 3);
    // The second row has a member type without a name, which must give an empty label and not
    // borrow another role's.
    Push(S2C_OtherGuildMemberList{{Member(1, "Ysolde", kGuildMaster), Member(2, "Tansy", GuildMemberType{3})}});
    Step();
    ASSERT_EQ(other.MemberSlots().size(), 2u);
    EXPECT_EQ(other.MemberSlots()[0]->Owner().Find("Label_MemberType")->Get<Label>()->Text(), "Master");
    EXPECT_EQ(other.MemberSlots()[1]->Owner().Find("Label_MemberType")->Get<Label>()->Text(), "");

    // A visit hides the window; coming back shows it again under the page.
    window.Hide();
    other.Show();
    EXPECT_TRUE(window.IsShown());
    // One row after two: a size of 1 shows that the new list replaces the old one and is not
    // appended to it.
    Push(S2C_OtherGuildMemberList{{Member(5, "Oriel", kGuildNormalMember)}});
    Step();
    ASSERT_EQ(other.MemberSlots().size(), 1u);
    EXPECT_EQ(other.MemberSlots()[0]->Info().nickname, "Oriel");
}

TEST_F(GuildWindowTest, ASubMasterIsRefusedRoleChangesButMayAskToExpel) {
    Tell(kGuildSubMaster);
    // The player's role is taken from this list, so it has to arrive before the set-up window is
    // used.
    Push(S2C_GuildMemberList{kGuildSubMaster,
                             {Member(2, "Robin", kGuildSubMaster), Member(4, "Hobbin", kGuildNormalMember)}});
    Step();
    // Chooses the member that the buttons act on, as pressing the set-up button in the list would.
    setup.SetInfo(Member(4, "Hobbin", kGuildNormalMember));
    for (const char* press : {"OnSubMasterButtonClick", "OnNormalMemberButtonClick", "OnSetGuildMasterButtonClick"}) {
        setup.Invoke(press);
        EXPECT_THAT(BoxText(), HasSubstr("Only the master")) << press;
        MessageBoxUI::Instance->Hide();
    }
    // Expelling gets as far as the question, where the role changes were turned away beforehand.
    setup.OnBanButtonClick();
    EXPECT_THAT(BoxText(), HasSubstr("Expel Hobbin from the guild?"));
    MessageBoxUI::Instance->Hide();
    EXPECT_THAT(Sent<C2S_ChangeGuildMemberType>(), testing::IsEmpty());
    EXPECT_THAT(Sent<C2S_ChangeGuildMaster>(), testing::IsEmpty());
}

// Two forms are announced in a row without closing the window. The second must replace the first,
// not be shown on top of it.
TEST_F(GuildWindowTest, TheBossResultShowsTheLastFormAndConfirmingRestoresTheSpeed) {
    auto& result = Open<GuildBossBattleResultUI>("GuildBossBattleResultUI");
    Service<BattleSignals>().showGuildBossResult.Emit(GuildBossResultForm::kResult);
    Service<BattleSignals>().showGuildBossResult.Emit(GuildBossResultForm::kPlayerDead);
    EXPECT_FALSE(result.Owner().Find("Obj_Result1")->IsActiveSelf());
    EXPECT_TRUE(result.Owner().Find("Obj_Result3")->IsActiveSelf());
    EXPECT_EQ(result.Owner().Find("Label_TotalDamage")->Get<Label>()->Text(), "0");
    result.Show(9);
    EXPECT_FALSE(result.Owner().Find("Obj_Result3")->IsActiveSelf()) << "an unknown form shows none";

    // Stands for a battle played at triple speed, which must not carry over once the result is
    // closed.
    TimeManager::SetDefaultTimeScale(3.0f);
    result.OnCloseButtonClick();
    EXPECT_FALSE(result.IsShown());
    // The engine's scale is read after a frame, which gives the restored default time to take
    // effect.
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
}

}  // namespace
}  // namespace ff
