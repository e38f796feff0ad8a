// The commander's page and its chatter.
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/text/PackagedTables.h"
#include "core/text/Texts.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "lobby/commander/CommanderChat.h"
#include "lobby/commander/ManagerPanel.h"
#include "net/protocol/messages/Hero.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

// Opens the panel once as a member, so it exists before a test body runs. Tests then write the
// player's state straight into user, let a Step draw it, and read back labels, boxes and sent
// messages.
class ManagerPanelTest : public LobbyFixture {
protected:
    // The update flag must be set along with the numbers, because the panel redraws the commander
    // only when it is raised. The ruby is fixed at 1,000, so that gold is the purse a test varies.
    void OpenWith(ManagerInfo commander, int64_t gold = 1'000'000) {
        user._managerInfo = commander;
        user._bManagerInfoUpdate = true;
        user._gold = gold;
        user._ruby = 1'000;
        bar.ChangeState(LobbyPage::kCommander);
        Step();
    }

    float SliderOf(const char* name) const { return Ui()->Find(name)->Get<Slider>()->Value(); }
    bool IsChecked() const { return MessageBoxUI::Instance->_checkBox->Value(); }

    // 103 is the cap of each stat at level 3 in the sample tables, the same number the labels draw
    // after the slash.
    static constexpr ManagerInfo kAtCap{.level = 3, .attackPoint = 103, .defencePoint = 103, .hp = 103};

    ManagerPanel& panel = Open<ManagerPanel>("ManagerPanel");
};

TEST_F(ManagerPanelTest, DrawsEachStatAgainstTheCapAndTheBonusOfTheLevel) {
    OpenWith({.level = 3, .attackPoint = 50, .defencePoint = 103, .hp = 103});
    EXPECT_EQ(TextOf("_attackPointLabel"), "50 / 103");
    EXPECT_EQ(TextOf("_defencePointLabel"), "103 / 103");
    // The slider holds the share of the cap: 50 / 103 is about 0.485, and a stat at the cap gives
    // exactly 1.
    EXPECT_NEAR(SliderOf("_attackPointSlider"), 0.485f, 0.001f);
    EXPECT_EQ(SliderOf("_hpPointSlider"), 1.0f);
    // The sample tables give 2 attack, 1 defence and 10 health a level.
    EXPECT_EQ(TextOf("Label_BonusAttack"), "+8");
    // The stored level counts from zero, so level 3 earns four levels of bonus: 4 x 2 attack, 4 x
    // 1 defence and 4 x 10 health. The rebirth label shows the same 4.
    EXPECT_EQ(TextOf("Label_BonusDefence"), "+4");
    EXPECT_EQ(TextOf("Label_BonusHP"), "+40");
    EXPECT_EQ(TextOf("_reincarnationLabel"), GameText("ManagerPanel_RebirthsLevel", 4));
    // Drawing lowers the flag. The next part relies on this: the change to 51 stays undrawn until
    // the flag is raised again.
    EXPECT_FALSE(user._bManagerInfoUpdate);

    user._managerInfo.attackPoint = 51;
    Step();
    EXPECT_EQ(TextOf("_attackPointLabel"), "50 / 103") << "only a reported change is drawn";
    user._bManagerInfoUpdate = true;
    Step();
    EXPECT_EQ(TextOf("_attackPointLabel"), "51 / 103");
}

// The two gold cases sit on either side of the price: 4,999 is refused and 5,000 is just enough.
// The third has the gold but full stats, so the cap alone must stop it.
TEST_F(ManagerPanelTest, TheQuestionChecksThePurseAndTheCapFirst) {
    const struct {
        ManagerInfo commander;
        int64_t gold;
        std::string box;
        bool asks;
    } cases[] = {
        {{.level = 3, .attackPoint = 50, .defencePoint = 50, .hp = 50},
         4'999,
         GameText("ManagerPanel_NeedGold_Message", "5,000"),
         false},
        {{.level = 3, .attackPoint = 50, .defencePoint = 50, .hp = 50},
         5'000,
         GameText("ManagerPanel_EnchantWhitGold_Message", "5,000"),
         true},
        {kAtCap, 5'000, GameText("ManagerPanel_BecauseHighestStats_Message"), false},
    };
    for (const auto& c : cases) {
        OpenWith(c.commander, c.gold);
        // The second case sends a request, which would otherwise still be counted when the third
        // expects none.
        ForgetSent();
        panel.OnEnchantGoldClick();
        EXPECT_EQ(BoxText(), c.box);
        EXPECT_EQ(IsShown("MessageBoxUI/_checkBox"), c.asks);
        if (c.asks) {
            TapOk();
            // Type 0 stands for gold; the ruby test below expects 1.
            EXPECT_EQ(LastSent<C2S_ManagerEnchant>().type, 0);
        } else {
            // OK on a refusal must do no more than close the box, so nothing may be sent by it.
            TapOk();
            EXPECT_TRUE(Sent<C2S_ManagerEnchant>().empty());
        }
    }
    // The ruby button has its own handler and needs the same check of the cap.
    OpenWith(kAtCap);
    panel.OnEnchantRubyClick();
    EXPECT_EQ(BoxText(), GameText("ManagerPanel_BecauseHighestStats_Message"));
}

// The tick is set in the question box, before OK sends the first request. From then on a
// successful answer sends the next request by itself, and a refusal ends the run.
TEST_F(ManagerPanelTest, ATickedBoxRepeatsUntilTheServerRefuses) {
    OpenWith({.level = 3, .attackPoint = 50, .defencePoint = 50, .hp = 50});
    panel.OnEnchantRubyClick();
    Tap("MessageBoxUI/_checkBox");
    TapOk();
    ASSERT_EQ(Sent<C2S_ManagerEnchant>().size(), 1u);

    Push(S2C_ManagerEnchant{eManagerEnchantSuccess, 2, 3, 4});
    Step();
    EXPECT_EQ(BoxText(), GameText("ManagerPanel_Enchanted_Message_Auto", 2, 3, 4));
    // While repeating, the box has no OK button; it comes back with the refusal, so that the
    // player can close the box.
    EXPECT_FALSE(IsShown("MessageBoxUI/_okButton"));
    EXPECT_EQ(Sent<C2S_ManagerEnchant>().size(), 2u);
    EXPECT_EQ(LastSent<C2S_ManagerEnchant>().type, 1);

    Push(S2C_ManagerEnchant{eManagerEnchantCant, 0, 0, 0});
    Step();
    EXPECT_EQ(BoxText(), GameText("ManagerPanel_NoMoreEnchant_Message"));
    // Still two requests: the first from OK and the second from the success. The refusal adds
    // none.
    EXPECT_EQ(Sent<C2S_ManagerEnchant>().size(), 2u);
    EXPECT_TRUE(IsShown("MessageBoxUI/_okButton"));
}

TEST_F(ManagerPanelTest, AnUntickedBoxOffersOneMoreWithTheSameCurrency) {
    OpenWith({.level = 3, .attackPoint = 50, .defencePoint = 50, .hp = 50});
    panel.OnEnchantGoldClick();
    TapOk();
    Push(S2C_ManagerEnchant{eManagerEnchantSuccess, 1, 1, 1});
    Step();
    EXPECT_EQ(Sent<C2S_ManagerEnchant>().size(), 1u);
    EXPECT_EQ(TextOf("MessageBoxUI/_okButtonLabel"), GameText("ManagerPanel_OneMoreEnchantWithGold_Button"));
    // The offer leads back to the question with its price instead of sending at once, so purse and
    // cap are checked again before more gold is spent.
    TapOk();
    EXPECT_EQ(BoxText(), GameText("ManagerPanel_EnchantWhitGold_Message", "5,000"));
}

// Two stats at the cap are not enough: with health at 10 the button opens no box. Only when all
// three stand at 103 is the question asked.
TEST_F(ManagerPanelTest, RebirthIsAskedAtTheCapAndIsSilentBelowItOutsideKorea) {
    OpenWith({.level = 3, .attackPoint = 103, .defencePoint = 103, .hp = 10});
    panel.OnReinCarnationClick();
    EXPECT_EQ(BoxText(), "");

    OpenWith(kAtCap);
    panel.OnReinCarnationClick();
    EXPECT_EQ(BoxText(), GameText("ManagerPanel_WantRebirths_Message"));
    TapOk();
    EXPECT_EQ(Sent<C2S_ManagerLevelUp>().size(), 1u);
    const std::pair<ManagerLevelUpResult, const char*> replies[] = {
        {eManagerLevelUpSuccess, "ManagerPanel_Reborn_Message"},
        {eManagerLevelUpMax, "ManagerPanel_BecauseHighestLevel_Message"},
        {eManagerLevelUpNotRequied, "ManagerPanel_NotEnoughRebornCondition_Message"},
    };
    for (const auto& [result, key] : replies) {
        Push(S2C_ManagerLevelUp{result});
        Step();
        EXPECT_EQ(BoxText(), GameText(key));
        TapOk();
    }
}

TEST(CommanderChatLine, TheLastRowIsNeverDrawn) {
    // A fixed seed makes the draws repeatable. With the last of three rows left out, 600 draws
    // give about 300 for each of the other two, so 250 leaves room for chance.
    Random random(7);
    int counts[3] = {};
    for (int draw = 0; draw < 600; ++draw) {
        ++counts[ChatLinePosition(3, random)];
    }
    EXPECT_EQ(counts[2], 0);
    EXPECT_GT(counts[0], 250);
    EXPECT_GT(counts[1], 250);
    // Leaving out the last of one row would leave nothing to draw from, so a single row must give
    // position 0.
    EXPECT_EQ(ChatLinePosition(1, random), 0);
}

class CommanderChatTest : public LobbyFixture {
protected:
    Object& Bubble() const { return *Ui()->FindPath("CommanderChat/_chatPanel"); }
    ManagerPanel& panel = Open<ManagerPanel>("ManagerPanel");
};

TEST_F(CommanderChatTest, ShowsALineForSevenSecondsAndRestsForFiveWhateverTheGameSpeed) {
    TimeManager::SetDefaultTimeScale(3.0f);
    panel.Show();
    Step();
    EXPECT_FALSE(Bubble().IsActiveSelf());
    // The first line comes 5 seconds after the start, in real time.
    for (int frame = 0; frame < 400 && !Bubble().IsActiveSelf(); ++frame) {
        // The limit of 400 frames keeps the test from running on if the bubble does not appear;
        // the assertion after the loop then reports it.
        Step();
    }
    ASSERT_TRUE(Bubble().IsActiveSelf());
    EXPECT_GT(Time::RealNow(), 4.99);
    const struct {
        float seconds;
        bool shown;
    } steps[] = {{6.9f, true}, {0.2f, false}, {4.8f, false}, {0.2f, true}};
    // The waits add up from the moment the line appears: shown at 6.9 s, gone at 7.1, still gone
    // at 11.9 and back at 12.1. At triple game speed, scaled time would fail the first check.
    for (const auto& step : steps) {
        RunFor(step.seconds);
        EXPECT_EQ(Bubble().IsActiveSelf(), step.shown) << "after " << step.seconds;
    }
    const std::string line = Ui()->Find("_strLabel")->Get<Label>()->Text();
    EXPECT_FALSE(line.empty());
    const Vec2 printed = Ui()->Find("_strLabel")->Get<Label>()->PrintedSize();
    // The background follows the printed text: its width plus 10, cut to a whole number, so 123.7
    // would give 133.
    EXPECT_EQ(Ui()->Find("_labelBG")->Get<Sprite>()->Size().x, std::trunc(printed.x + 10.0f));
    TimeManager::SetDefaultTimeScale(1.0f);
}

}  // namespace
}  // namespace ff
