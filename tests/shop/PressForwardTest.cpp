/*
 * Checks how a tap on a tutorial target is passed on to the control beneath it. Take looks in the
 * target for a button with a click action, then a message button, then a toggle, and Press ends
 * the step before it sets that control off. Named callbacks on a journal component and the
 * step-ending function write to one list, so its order shows which came first. The time tests use
 * the time manager, whose state is static and so is shared by all tests, and check what Press does
 * to a paused game.
 */
#include "shop/tutorial/PressForward.h"

#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Members.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/MessageButton.h"
#include "engine/ui/Toggle.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

// Writes down what reached it, in order.
class Journal : public Component {
public:
    // These names are the strings that the tests hand to AddAction and Set, so renaming one means
    // changing those strings too.
    CALLBACK(First, Object& sender);
    CALLBACK(Second, Object& sender);
    CALLBACK(Faster, Object& sender);

    // Holds the callbacks' lines and the "step ended" lines from EndStep together, which is what
    // makes their order comparable.
    std::vector<std::string> lines;
};

void Journal::First(Object& sender) {
    lines.push_back(sender.Name() + " first");
}

void Journal::Second(Object& sender) {
    lines.push_back(sender.Name() + " second");
}

// Writes no line: its effect is read from the time scale instead.
void Journal::Faster(Object&) {
    TimeManager::SetDefaultTimeScale(3.0f);
}

class PressForwardTest : public WorldTest {
protected:
    // Reset on both sides, so neither an earlier test's pause or speed gets in nor this one's gets
    // out.
    PressForwardTest() { TimeManager::Reset(); }
    ~PressForwardTest() override { TimeManager::Reset(); }

    std::function<void()> EndStep() {
        return [this] { journal.lines.push_back("step ended"); };
    }

    Object& page = Object::Create("Page");
    // Sits on the page, so the page is the object that the actions name as their receiver.
    Journal& journal = page.Add<Journal>();
    Object& target = Object::Create("Target", &page);
    TutorialTableData row;
    // Holds what Take found until Press uses it up, so each press that should reach a control
    // needs its own Take.
    PressForward press;
};

TEST_F(PressForwardTest, TheStepEndsBeforeOnlyTheFirstClickActionRuns) {
    Object& inner = Object::Create("Inner", &target);
    Button& button = inner.Add<Button>();
    // Comes first in the button's list, yet must be passed over because it is not a click action.
    // Of the two click actions only the earlier one runs.
    button.AddAction(Trigger::kPress, &page, "Second");
    button.AddAction(Trigger::kClick, &page, "First");
    button.AddAction(Trigger::kClick, &page, "Second");
    // A toggle beside a usable button is not taken, as HasToggle shows below.
    Object::Create("Switch", &target).Add<Toggle>();

    press.Take(target);
    EXPECT_TRUE(press.HasButton());
    EXPECT_FALSE(press.HasToggle());
    press.Press(row, EndStep());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"step ended", "Inner first"}));

    // The press is spent: a second one only ends a step.
    press.Press(row, EndStep());
    EXPECT_EQ(journal.lines.back(), "step ended");
    // Two lines from the first press and one from the second; a fourth would mean that the button
    // was reached again.
    EXPECT_EQ(journal.lines.size(), 3u);
}

TEST_F(PressForwardTest, AButtonWithoutAClickActionGivesWayToTheToggleAndNeitherStillEndsTheStep) {
    // With only a press action the button does not count as one to click, so the search goes on to
    // the toggle.
    target.Add<Button>().AddAction(Trigger::kPress, &page, "First");
    Toggle& toggle = Object::Create("Switch", &target).Add<Toggle>();
    press.Take(target);
    EXPECT_FALSE(press.HasButton());
    press.Press(row, EndStep());
    EXPECT_TRUE(toggle.Value());

    Object& bare = Object::Create("Bare", &page);
    press.Take(bare);
    press.Press(row, EndStep());
    // One line for the toggle's press and one for the bare object's. The toggle has no change
    // handler here, so its value is the only trace it leaves.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"step ended", "step ended"}));

    // A control destroyed between the set-up and the tap is not reached.
    Object& gone = Object::Create("Gone", &page);
    gone.Add<Button>().AddAction(Trigger::kClick, &page, "First");
    press.Take(gone);
    gone.Destroy();
    Step();
    press.Press(row, EndStep());
    // The third "step ended" and no "Gone first": the step ends even though its control has gone.
    EXPECT_EQ(journal.lines.size(), 3u);
}

// A press that reaches nothing is written down for the developers, also when the button's click action has lost its
// target or has no name.
TEST_F(PressForwardTest, APressThatReachesNothingIsLogged) {
    std::vector<std::string> logged;
    const Log::Listener listener([&](Log::Level, std::string_view line) {
        // Counts this one line alone, so other log output does not disturb the total.
        if (line == "Button send message error") {
            logged.emplace_back(line);
        }
    });
    // A receiver of its own, so that it can be destroyed while the page and its journal live on.
    Object& keeper = Object::Create("Keeper", &page);
    keeper.Add<Journal>();
    Object& nameless = Object::Create("Nameless", &page);
    nameless.Add<Button>().AddAction(Trigger::kClick, &page, "");
    Object& orphaned = Object::Create("Orphaned", &page);
    orphaned.Add<Button>().AddAction(Trigger::kClick, &keeper, "First");
    Object& bare = Object::Create("Bare", &page);

    for (Object* control : {&nameless, &orphaned, &bare}) {
        press.Take(*control);
        // Destroyed after Take, so the action still had its receiver when the button was taken and
        // loses it only before the press.
        if (control == &orphaned) {
            keeper.Destroy();
            Step();
        }
        press.Press(row, EndStep());
    }
    EXPECT_EQ(logged.size(), 3u);
    EXPECT_EQ(journal.lines, std::vector<std::string>(3, "step ended"));
}

// A message button sends its one message with itself as the sender. Found where no button clicks, it keeps the tap
// from a toggle beside it, also when it has nothing to send.
TEST_F(PressForwardTest, AMessageButtonTakesThePressWhereNoButtonClicks) {
    target.Add<Button>().AddAction(Trigger::kPress, &page, "First");
    Object& sender = Object::Create("Sender", &target);
    MessageButton& messageButton = sender.Add<MessageButton>();
    messageButton.Message().Set(&page, "Second");
    Toggle& toggle = Object::Create("Switch", &target).Add<Toggle>();

    press.Take(target);
    EXPECT_FALSE(press.HasButton());
    EXPECT_TRUE(press.HasMessageButton());
    EXPECT_FALSE(press.HasToggle());
    press.Press(row, EndStep());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"step ended", "Sender second"}));

    messageButton.Message().Set(&page, "");
    // Taken again because the press above used up the first Take.
    press.Take(target);
    press.Press(row, EndStep());
    EXPECT_FALSE(toggle.Value());
    // Two lines from before plus one more "step ended"; the empty message sends nothing, and the
    // toggle is not used in its place.
    EXPECT_EQ(journal.lines.size(), 3u);
}

TEST_F(PressForwardTest, TimeFollowsThePressedStepAndTheNextOneAlone) {
    const struct {
        bool pressedPauses, nextPauses, stoppedAfter;
    } cases[] = {
        {true, false, false},
        {true, true, true},
        {false, true, true},
        {false, false, false},
    };
    for (const auto& test : cases) {
        TimeManager::Reset();
        if (test.pressedPauses) {
            // Brings the game to the state that a pausing step leaves it in, to match the row's
            // flag set next.
            TimeManager::Stop();
        }
        row.GamePause = test.pressedPauses;
        bool stoppedWhenEnding = false;
        press.Take(target);
        press.Press(row, [&] {
            // Read before the callback pauses anything, so it shows that Press had let time run
            // before it ended the step.
            stoppedWhenEnding = TimeManager::IsStop();
            if (test.nextPauses) {
                TimeManager::Stop();
            }
        });
        EXPECT_FALSE(stoppedWhenEnding) << test.pressedPauses << test.nextPauses;
        // With both steps pausing, time runs as the callback starts, is stopped inside it, and
        // must still be stopped when Press returns.
        EXPECT_EQ(TimeManager::IsStop(), test.stoppedAfter) << test.pressedPauses << test.nextPauses;
        EXPECT_EQ(Time::Scale(), test.stoppedAfter ? 0.0f : 1.0f);
    }
}

// The tour's press on the battle's x3 is followed by a step that holds the battle still while it is explained.
TEST_F(PressForwardTest, ASpeedChosenByThePressHoldsOnceTheNextStepLetsTheGameGo) {
    Object::Create("Switch", &target).Add<Toggle>().ChangeHandler().Set(&page, "Faster");
    row.GamePause = true;
    TimeManager::Stop();
    press.Take(target);
    // The callback stops time first and the toggle then sets the default speed to 3. The scale has
    // to stay 0 until Resume, which picks up the 3.
    press.Press(row, [] { TimeManager::Stop(); });
    EXPECT_TRUE(TimeManager::IsStop());
    EXPECT_EQ(Time::Scale(), 0.0f);
    TimeManager::Resume();
    EXPECT_EQ(Time::Scale(), 3.0f);
}

}  // namespace
}  // namespace ff
