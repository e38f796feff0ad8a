/*
 * Checks the battle screen against running battles: which parts each kind shows, what its labels
 * say, how giving up and the Back key behave, and how bars and damage numbers follow the units.
 * Start, Begin or Hold brings a battle up; the tests then change the battle, the account or a unit
 * directly and step the world so that the screen catches up. Several tests go through a table of
 * kinds on one screen, so they also show that nothing of the last battle stays behind.
 */
#include <gmock/gmock.h>

#include "battle/hud/HPBarUI.h"
#include "core/account/UserInfo.h"
#include "core/dialogs/ResultText.h"
#include "core/loading/LoadingUI.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTree.h"
#include "modes/owned/DMManager.h"
#include "net/protocol/messages/Battle.h"
#include "screens/battle/BattleSignals.h"
#include "tests/battle/HudFixture.h"

namespace ff {
namespace {

using testing::HasSubstr;
using FollowUp = LoadingUI::LoadingUIState;

class BattleScreenTest : public HudTest {
protected:
    // The press and the release go in together, and the step lets the screen see them.
    void PressBack() {
        Service<Input>().Push(KeyEvent{Key::kBack, true});
        Service<Input>().Push(KeyEvent{Key::kBack, false});
        Step();
    }

    // The close button only asks; the tap on OK is what gives up.
    void GiveUp() {
        Hud().OnCloseButtonClick();
        TapOk();
    }

    // The newest of the objects that the units have added to the screen.
    static Object& Newest() { return *Hud().Owner().Children().back(); }
    static RowPtr<Skill> Attack() { return Table<Skill>::GetProperty(10110); }
};

TEST_F(BattleScreenTest, EachKindShowsItsOwnParts) {
    // The order matters, as the letters of `shown` follow it: "...x..x" is the arena's panel and
    // the team buff.
    constexpr const char* kParts[] = {"_missionInfoPanel", "Obj_Step_Center",   "Obj_GoldBuff",   "_arenaInfoPanel",
                                      "_bossInfoPanel",    "Label_BossGetGold", "Sprite_TeamBuff"};
    // Mission 9 is 1-9 and mission 10 is 2-1, the two sides of a chapter's end. The second mission
    // follows the guild boss, which hides the mission's parts, so they have to come back.
    const struct {
        BattleType type;
        int id;
        std::string_view shown;  // One letter for each of the parts.
        std::string_view label;
        std::string_view text;
    } cases[] = {
        {eBattle_Mission, 9, "xxx...x", "_missionNumberLabel", "Whisperwood 1-9"},
        {eBattle_Arena, 0, "...x..x", "_enemyNameLabel", "Lv0. Rival"},
        {eBattle_Tower, 3, "x.....x", "_missionNumberLabel", "Tower, floor 3"},
        {eBattle_GuildBoss, 0, "....x..", "Label_BossDamage", "]0["},
        {eBattle_Mission, 10, "xxx...x", "_missionNumberLabel", "Amber Dunes 2-1"},
        {eBattle_Boss, -1, "....xxx", "Label_BossGetGold", "]0["},
        {eBattle_DailyDungeon, 1, "x.....x", "_missionNumberLabel", "Golden Vault"},
        {eBattle_MiningDungeon, 1, "x.....x", "_missionNumberLabel", "Glimmer Mine"},
        {eBattle_PreViewMode, kWitch, "......x", "Button_2x/Label", "x2"},
    };
    for (const auto& test : cases) {
        Start(test.type, test.id);
        std::string shown;
        for (const char* part : kParts) {
            shown += IsShown(part) ? 'x' : '.';
        }
        EXPECT_EQ(shown, test.shown) << test.text;
        EXPECT_THAT(TextOf(test.label), HasSubstr(std::string(test.text)));
        // Hidden again, so that the next kind is shown from a closed screen.
        Hud().Hide();
    }
}

// No battle for a held stage is ever started, but the screen knows how one would look: the arena's panel, with the
// stage's holder as the opponent. Stage indices count from 1, and the list need not be in order.
TEST_F(BattleScreenTest, AHeldStageFacesTheHolderOfThatStage) {
    // Stage 4 stands before stage 3, so a search by position would give Ash for stage 3 where Kit
    // holds it.
    DMManager::Instance()._dmList = {{1, "[ABF200]Robin"}, {2, "No owner."}, {4, "[ABF200]Ash"}, {3, "[ABF200]Kit"}};
    UserInfo::Instance->_nickName = "Wren";
    Battle()._battleType = eBattle_DM;
    // Stages 5, 0 and -1 are in no entry; the name must then be blank, not the last one shown.
    const struct {
        int stage;
        std::string_view holder;
    } cases[] = {
        {1, "[ABF200]Robin"}, {2, "No owner."}, {3, "[ABF200]Kit"}, {4, "[ABF200]Ash"}, {5, ""}, {0, ""}, {-1, ""}};
    for (const auto& test : cases) {
        Battle()._missionUID = test.stage;
        Hud().Show();
        EXPECT_TRUE(IsShown("_arenaInfoPanel"));
        EXPECT_FALSE(IsShown("_missionInfoPanel"));
        EXPECT_EQ(TextOf("_myNameLabel"), "Wren");
        EXPECT_EQ(Hud().Owner().Find("_enemyNameLabel")->Get<Label>()->Text(), test.holder) << test.stage;
    }
}

TEST_F(BattleScreenTest, TheLabelsFollowTheFightAndTheAccount) {
    Hold(eBattle_Arena);
    Hud().UpdateArenaTime(65);
    // Fractions are cut off and not rounded: 1234.9 shows as 1,234.
    Hud().UpdateArenaMyTeamHP(1234.9f, 4000.0f);
    EXPECT_EQ(TextOf("Label_ArenaTimer"), "01:05");
    EXPECT_EQ(TextOf("Label_ArenaMyTotalHP"), "1,234/4,000");

    Hold(eBattle_Boss);
    // Damage comes in as a negative change of hit points and is shown without its sign.
    Battle().AddBossDamage(-12345.0f, kKnight);
    EXPECT_THAT(TextOf("Label_BossDamage"), HasSubstr("12,345"));
    EXPECT_THAT(TextOf("Label_BossGetGold"), HasSubstr("10,000"));
    Hud().ShowBossPowerUp();
    // The notice is still there after one second and gone after two.
    RunFor(1.0f);
    EXPECT_TRUE(IsShown("Obj_BossPowerUp"));
    RunFor(1.0f);
    EXPECT_FALSE(IsShown("Obj_BossPowerUp"));

    // The party is changed before the battle is set up. All five are of level 20, so the line for
    // Lv.20 is the white one and that for Lv.10 stays grey, although it is reached as well.
    SetParty({kKnight, kArcher, kWitch, kPriestess, 1041}, 20);
    Hold();
    UserInfo::Instance->_goldBuffEndTime = 95;
    UserInfo::Instance->UpdateAdvBuff();
    // 95 seconds are 1m 35s. Only the tens are compared, so the text may lose up to five seconds
    // on the way.
    EXPECT_THAT(TextOf("Label_GoldBuffTime"), HasSubstr("1m 3"));
    EXPECT_EQ(TextOf("Label_ExpBuffTime"), "Off");
    Hud().OnPressPlayerTeamBuff();
    EXPECT_THAT(TextOf("Label_BuffInfo"),
                HasSubstr("[999999] - Lv.10 : Attack 5%[-]\n[ffffff] - Lv.20 : Attack 10%[-]\n[999999]"));
}

TEST_F(BattleScreenTest, GivingUpLeavesOrReportsByKindAndStopsEveryRepetition) {
    // A kind without `leavesFor` stays on the screen and reports an outcome; the others go to the
    // given place and report nothing.
    const struct {
        BattleType type;
        int id;
        std::optional<FollowUp> leavesFor;
    } cases[] = {
        {eBattle_Mission, 1, FollowUp::kBattleLobby},
        {eBattle_GuildBoss, 0, FollowUp::kLobbyToGuildBoss},
        {eBattle_PreViewMode, kWitch, FollowUp::kLobbyToHeroBible},
        {eBattle_Arena, 0},
        {eBattle_Boss, -1},
    };
    for (const auto& test : cases) {
        // Set anew in each round, since giving up has to switch it off.
        Service<AutoRepeat>().IsTowerDungeonAutoRestart = true;
        Begin(test.type, test.id);
        EXPECT_TRUE(IsShown("Obj_AutoCancelButtonInPlay"));
        // The requests that the last case's return to the lobby queued are answered, so that this report goes out
        // at once rather than behind them.
        SettleRequests();
        // OutcomeCount then covers this round's report alone.
        ForgetSent();
        GiveUp();
        Step(10);
        EXPECT_EQ(Hud().IsShown(), !test.leavesFor);
        EXPECT_EQ(OutcomeCount(), test.leavesFor ? 0u : 1u);
        if (test.leavesFor) {
            EXPECT_EQ(LoadingUI::Instance->State(), *test.leavesFor);
        }
        EXPECT_FALSE(Service<AutoRepeat>().IsAnyOn());
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

TEST_F(BattleScreenTest, GivingUpAfterAnArenaWinLeavesTheWinAlone) {
    Begin(eBattle_Arena);
    // With no enemy left the battle is won and reports it. The server's answer comes before the
    // player gives up, so "clear" must still be the last thing heard, and no second report may go
    // out.
    KillSide(false);
    UntilState(State::kWaitStepClear);
    Step(10);
    Reply(S2C_MissionEnd{eDropTopaz, 0, 12});
    GiveUp();
    Until([this] { return !heard.empty(); });
    EXPECT_EQ(heard.back(), "clear");
    EXPECT_EQ(OutcomeCount(), 1u);
}

TEST_F(BattleScreenTest, GivingUpTheWorldBossTwiceReportsOnce) {
    Begin(eBattle_Boss);
    GiveUp();
    // The answer means nothing to the battle, so it goes on waiting for its result. The second try
    // meets that state with an empty queue, where a second report would go out at once.
    SettleRequests();
    GiveUp();
    SettleRequests();
    EXPECT_EQ(OutcomeCount(), 1u);
    EXPECT_TRUE(Battle().IsBattleState(State::kWaitStepClear));
}

TEST_F(BattleScreenTest, TimeStandsStillOnlyWhileTheQuestionIsThere) {
    Hold();
    // At double speed, a return to 2 can be told from a mere reset to 1.
    Tap("Button_2x");
    // Three ways for the question to go: Cancel, the Back key, and another message in its place.
    // The last leaves its box open, which the check after the loop relies on.
    const std::function<void()> answers[] = {[this] { TapCancel(); }, [this] { PressBack(); },
                                             [] { ShowMessage("Send it again?"); }};
    for (const auto& answer : answers) {
        PressBack();
        Step(20);
        EXPECT_EQ(Time::Scale(), 0.0f);
        answer();
        Step();
        EXPECT_EQ(Time::Scale(), 2.0f);
    }
    // Back must not put the question over a message that is already there.
    PressBack();
    EXPECT_EQ(BoxText(), "Send it again?");

    TapOk();
    // Once a result screen is set, Back asks nothing.
    Service<BattleSignals>().resultScreen = &Object::Create("Result");
    PressBack();
    EXPECT_EQ(BoxText(), "");
}

TEST_F(BattleScreenTest, AnHpBarFollowsItsUnitAndItsTrailDrainsIntoTheBossBar) {
    Hold(eBattle_Boss);
    // Fetched right after the boss's battle is set up, while its bar is the last thing added.
    Object& bar = Newest();
    const Sprite& hp = Part<Sprite>(bar, "_filledSpriteHp_Enemy");
    const Sprite& trail = Part<Sprite>(bar, "_filledSpriteAniHp_Enemy");
    EXPECT_FALSE(bar.Find("Obj_Exp")->IsActiveSelf());

    Character& boss = Enemy(0);
    boss._maxHp = 1000;
    boss._hp = 400;
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(hp.Fill(), 0.4f);
    // The bar drops to 0.4 at once, while the trail loses about one full bar a second: from 1.0 it
    // is at 0.7 after 0.3 seconds. The large boss bar shows the trail's value.
    EXPECT_NEAR(trail.Fill(), 0.7f, 0.02f);
    EXPECT_EQ(Hud()._bossHP->Fill(), trail.Fill());
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(trail.Fill(), 0.4f);
    boss._hp = 700;
    Step();
    // After healing, the trail does not creep up but jumps to the new value within a frame.
    EXPECT_FLOAT_EQ(trail.Fill(), 0.7f);

    const auto distanceFrom = [&bar](Vec3 point) {
        return glm::distance(ScreenPosition(bar), Vec2(Camera::Main()->WorldToScreen(point)));
    };
    // A boss's bar lies a little below its feet and another unit's 2 above them. Both are compared
    // on the screen, to within a pixel.
    EXPECT_LT(distanceFrom(boss.Owner().Position() - Vec3(0, 0.3f, 0)), 1.0f);
    // The row is changed in the middle of the battle, and the bar must move in the next frame.
    Edit<Hero>(worldBossID).IsBoss = false;
    Step();
    EXPECT_LT(distanceFrom(boss.Owner().Position() + Vec3(0, 2, 0)), 1.0f);
}

TEST_F(BattleScreenTest, NumbersAreStaggeredByHitAndDoNotOutliveTheBattle) {
    Hold();
    RunFor(1.0f);
    // For a third hit the number stands 30 to the side of the bone's place on the screen and 30
    // off in height.
    Player(0)._attackCount = 3;
    Enemy(0).SetHp(-12.9f, &Player(0), *Attack());
    // A handle turns empty when its object is destroyed, so the end of the number can be checked
    // without a dangling reference.
    const Handle<Object> damage = &Newest();
    Step();
    EXPECT_EQ(Part<Label>(*damage, "DamageFont_Red(Clone)/_damageLabel").Text(), "12");
    const Vec2 bone = Camera::Main()->WorldToScreen(Enemy(0).TopBone->Position());
    EXPECT_LT(glm::distance(ScreenPosition(*damage), bone + Vec2(30, -30)), 1.0f);
    RunFor(1.3f);
    EXPECT_FALSE(damage);

    // A positive change is healing and gets the green font, here with no unit as its source.
    Enemy(0).SetHp(5.0f, nullptr, *Attack());
    const Handle<Object> healing = &Newest();
    EXPECT_TRUE(healing->Find("DamageFont_Green(Clone)"));
    // This number is too young to run out by itself, so hiding the screen must be what removes it.
    Hud().Hide();
    Step();
    EXPECT_FALSE(healing);
}

}  // namespace
}  // namespace ff
