/*
 * Tests the dialogs by driving them as a player would: a test pushes a message, taps a button by
 * its object name and then reads labels, counters or sent packets back. Buttons call a method by
 * its name on a target object, so a small component supplies methods that count a call or open a
 * further box. The message box is a shared instance that the fixture looks up anew for each test.
 * Much of what is checked is order: closing before calling back, replacing what an earlier push
 * set, and answering only once.
 */
#include "core/account/UserInfo.h"
#include "core/dialogs/DialogEvents.h"
#include "core/dialogs/ExitMessageBoxUI.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/InputMessageBoxUI.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/NoticeBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/dialogs/ToastMessageUI.h"
#include "core/platform/PlatformHelper.h"
#include "core/time/RegionClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "net/protocol/messages/Reward.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

using testing::ElementsAre;

class Asker : public Component {
public:
    CALLBACK(Accept);
    CALLBACK(AskAgain);
    int accepted = 0;
};

void Asker::Accept() {
    ++accepted;
}

// Pushes a new box from inside the callback of a button on the old one, which shows whether the
// old box was closed before or after the call.
void Asker::AskAgain() {
    MessageBoxUI::Instance->PushMessageBox("Really?", &Owner(), "Accept");
}

class DialogsTest : public GameTest {
protected:
    MessageBoxUI& box = *MessageBoxUI::Instance;
    Asker& asker = Object::Create("Asker").Add<Asker>();
};

TEST_F(DialogsTest, AButtonClosesTheBoxBeforeItsCallbackRuns) {
    // The text is followed by target, callback and label for OK, then the same three for Cancel.
    // The nullopt in the last place makes the box use its own label, "Cancel".
    box.PushMessageBox("Skip?", &asker.Owner(), "Accept", "Yes", &asker.Owner(), "AskAgain", std::nullopt);
    EXPECT_EQ(TextOf("_okButtonLabel"), "Yes");
    EXPECT_EQ(TextOf("_cancelButtonLabel"), "Cancel");
    EXPECT_EQ(box._okButton->Owner().LocalPosition(), Vec3(105, -179, 0));

    // The cancel callback pushes "Really?" into the same box. If the box closed itself after the
    // call, it would close this new message too, and the text and the next tap would fail.
    TapCancel();
    EXPECT_EQ(BoxText(), "Really?");
    EXPECT_EQ(asker.accepted, 0);
    EXPECT_FALSE(box._cancelButton->Owner().IsActiveSelf());
    // With a single button OK moves to the middle, from x 105 to x 0; the height stays the same.
    EXPECT_EQ(box._okButton->Owner().LocalPosition(), Vec3(0, -179, 0));

    TapOk();
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(asker.accepted, 1);
}

TEST_F(DialogsTest, ATapBesideTheBoxLeavesItOpenAndTheNextTapOnItsButtonCounts) {
    box.PushMessageBox("Skip?", &asker.Owner(), "Accept");
    Step();
    // The top left corner of the screen, well away from the box.
    Service<Input>().Push(PointerEvent{PointerEvent::Phase::kDown, Vec2(20, 20)});
    // Press and release are both pushed before one step, so a single frame has to deal with the
    // whole tap.
    Service<Input>().Push(PointerEvent{PointerEvent::Phase::kUp, Vec2(20, 20)});
    Step();
    EXPECT_EQ(BoxText(), "Skip?");

    // One tap must be enough: the stray tap may not leave a pressed state behind that swallows the
    // next one.
    TapOk();
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(asker.accepted, 1);
}

TEST_F(DialogsTest, APushReplacesTheActionsTheCheckBoxAndTheConnectionIndicator) {
    // The last argument is the starting value of the check box, so a single tap turns true into
    // false.
    box.PushMessageBoxWithCheckBox("First", &asker.Owner(), "Accept", std::nullopt, true);
    Tap("_checkBox");
    EXPECT_FALSE(box._checkBox->Value());
    EXPECT_EQ(TextOf("_checkBoxLabel"), "Repeat automatically");

    ConnectUI::Instance->Owner().Invoke("Show");
    ASSERT_TRUE(ConnectUI::Instance->IsShown());
    // This push names no callback. The count of 0 at the end of the test proves that "Accept" from
    // the first push was dropped and did not run on this OK.
    ShowMessage("Second");
    EXPECT_FALSE(ConnectUI::Instance->IsShown());
    EXPECT_FALSE(box._checkBox->Owner().IsActiveSelf());
    TapOk();

    // Neither name matches a callback of the target, yet the tap must still close the box.
    for (const char* nothing : {"", "NoSuchCallback"}) {
        box.PushMessageBox("Third", &asker.Owner(), nothing, std::nullopt);
        TapOk();
        EXPECT_FALSE(box.IsShown());
    }
    EXPECT_EQ(asker.accepted, 0);
}

TEST_F(DialogsTest, TheBusyIndicatorBlocksTapsFromItsFirstFrame) {
    Open<ExitMessageBoxUI>("ExitMessageBoxUI").Show();
    WaitUI::SetShown(true);
    // The test takes no step after showing the indicator, so the block has to hold at once.
    // Repeating the same tap after hiding it shows that the indicator stopped the first one, not a
    // wrong path.
    Tap("ExitMessageBoxUI(Clone)/Button_Cancel");
    EXPECT_TRUE(ExitMessageBoxUI::Instance->IsShown());
    WaitUI::SetShown(false);
    Tap("ExitMessageBoxUI(Clone)/Button_Cancel");
    EXPECT_FALSE(ExitMessageBoxUI::Instance->IsShown());
}

TEST_F(DialogsTest, TheInputBoxKeepsItsTextAfterOkAndClearsItAtTheNextPush) {
    InputMessageBoxUI& input = Open<InputMessageBoxUI>("InputMessageBoxUI");
    // The limit of four characters cuts the typed word to "Embe".
    input.SetInputMaxChars(4);
    input.PushMessageBox("Name?", &asker.Owner(), "Accept", std::nullopt);
    input.Owner().GetInChildren<TextInput>()->Type("Emberwick");
    Tap("InputMessageBoxUI(Clone)/_okButton");
    EXPECT_EQ(asker.accepted, 1);
    EXPECT_EQ(input.GetInputString(), "Embe");

    input.PushMessageBox("Again?");
    EXPECT_EQ(input.GetInputString(), "");
    // Opening the dialog a second time must keep the existing instance, so the addresses are
    // compared.
    Open<InputMessageBoxUI>("InputMessageBoxUI");
    EXPECT_EQ(InputMessageBoxUI::Instance, &input);
}

TEST_F(DialogsTest, TomorrowsRewardStartsOverWithTheRegionsMonth) {
    // This is the first second of 31 January in UTC, so tomorrow is in February and the day starts
    // over at 1. One second earlier it is still the 30th, and 5 is followed by 6.
    constexpr int64_t kLastOfJanuary = 1769817600;
    EXPECT_EQ(ExitMessageBoxUI::TomorrowsRewardDay(kLastOfJanuary, 5), 1);
    EXPECT_EQ(ExitMessageBoxUI::TomorrowsRewardDay(kLastOfJanuary - 1, 5), 6);
    EXPECT_EQ(ExitMessageBoxUI::TomorrowsRewardDay(kLastOfJanuary - 1, 30), 31);
    // Day 31 wraps to 1 even though tomorrow is still in January.
    EXPECT_EQ(ExitMessageBoxUI::TomorrowsRewardDay(kLastOfJanuary - 1, 31), 1);

    using Region = PlatformHelper::RealServerType;
    for (const auto& [region, hours] : {std::pair{Region::kKorean5, 9},
                                        {Region::kKorean, 9},
                                        {Region::kAsia, 8},
                                        {Region::kIndonesia, 7},
                                        {Region::kGlobal, -8},
                                        {Region{10}, 0},
                                        {Region{-1}, 0}}) {
        // Each region shifts the clock by whole hours: 8 hours add 28,800 seconds to the
        // calendar's start, and -8 take as many away. The two regions given as bare numbers get no
        // shift.
        PlatformHelper::Instance->SetRealServerType(region);
        EXPECT_EQ(RegionSeconds(), kCalendarStart + hours * 3600) << static_cast<int>(region);
    }
}

TEST_F(DialogsTest, TheQuitDialogTellsOfOpenMissionsAndQuits) {
    // The event hands its listeners an int by reference, and the 3 written here comes back in the
    // dialog's mission label.
    Service<DialogEvents>().countOpenDailyMissions.Connect(asker, [](int& count) { count = 3; });
    Open<ExitMessageBoxUI>("ExitMessageBoxUI").Show();
    Step();
    EXPECT_EQ(TextOf("Label_MissionInfo"), GameText("ExitMessageBoxUI_NotDoItDailyMission", 3));
    EXPECT_EQ(TextOf("Label_Title"), "Leave the game?");
    EXPECT_NE(TextOf("_itemLabel"), "");

    // The helper is destroyed before the tap, so OK has to reach the application without it.
    PlatformHelper::Instance->Destroy();
    Tap("Button_Ok");
    EXPECT_TRUE(Service<Application>().hasQuit);
}

TEST_F(DialogsTest, TheNoticeHookRunsOnceAndStaysHidden) {
    Hear(Service<DialogEvents>().noticePassed, "shop effect");
    NoticeBoxUI& notice = Open<NoticeBoxUI>("NoticeBoxUI");
    notice.PushMessageBox("Hello");
    // The reply arrives between two equal pushes. The second push may neither send another request
    // nor raise the event again.
    Reply(S2C_GetDayReward{1, true});
    notice.PushMessageBox("Hello");
    EXPECT_EQ(Sent<C2S_GetDayReward>().size(), 1u);
    EXPECT_THAT(heard, ElementsAre("shop effect"));
    EXPECT_FALSE(notice.IsShown());
}

TEST_F(DialogsTest, AFifthToastPushesOutTheOldestAndEachEndsInItsTimeLeavingNoGap) {
    ToastMessageUI& toasts = Open<ToastMessageUI>("ToastMessageUI");
    // This refers to the live list of children, so its size follows the toasts as they come and
    // go.
    const auto& shown = toasts.Owner().Find("Table_Slots")->Children();
    for (int hit = 1; hit <= 4; ++hit) {
        toasts.AddGuildBossDamageUI("Rook", 1001, hit * 1000);
    }
    const Vec3 topRow = shown.front()->LocalPosition();
    toasts.AddGuildBossDead();
    EXPECT_EQ(shown.size(), 4u);
    // The hits read 1,000 to 4,000. The fifth toast removes the 1,000, so the first damage label
    // found is 2,000.
    EXPECT_EQ(TextOf("Label_Damage"), "2,000");

    // The toasts were added with no time run between them, yet one of the four outlasts 2.1
    // seconds: they do not all have the same lifetime.
    RunFor(2.1f);
    EXPECT_EQ(shown.size(), 1u);
    // The one that is left moves up to the top.
    EXPECT_EQ(shown.front()->LocalPosition(), topRow);
    // An id of -1 still gets its row.
    toasts.AddGuildBossDamageUI("Pip", -1, 5);
    EXPECT_EQ(shown.size(), 2u);
    RunFor(3.0f);
    EXPECT_EQ(shown.size(), 0u);
}

}  // namespace
}  // namespace ff
