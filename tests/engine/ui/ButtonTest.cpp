/*
 * Builds small widget trees from XML, plays taps, drags and keys on them, and compares what was
 * heard with the calls expected. TakeHeard empties the list it returns, so an expectation covers
 * everything since the one before it. Build adds to the root without clearing it, so later markup
 * lies over earlier markup and a loop has to destroy the children itself. Taps and presses are
 * given from the middle of a 1280 x 720 screen with y upward, while TopmostHit and ScreenRect
 * count from a corner.
 */
#include "engine/ui/Button.h"

#include "engine/render/Camera.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTree.h"
#include "tests/engine/ui/UiTest.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Buttons = UiTest;
using Hits = UiTest;

TEST_F(Hits, GoToTheTopmostArea) {
    // Each row is probed at the middle of the screen, and an empty name means that nothing is hit.
    // In the last rows a width of 20 at scale 3 reaches 30 to either side of 25 and so covers 0,
    // while the area with its pivot at the left spans 5 to 25 and misses it. A disabled HitArea
    // lets the tap through, but a disabled Button still stops it.
    const struct {
        const char* xml;
        const char* hit;
    } cases[] = {
        {R"(<HitArea name="a"/><HitArea name="b"/>)", "b"},
        {R"(<HitArea name="a"><HitArea name="b" size="10"/></HitArea>)", "b"},
        {R"(<Panel depth="1"><HitArea name="a"/></Panel><HitArea name="b"/>)", "a"},
        {R"(<Panel depth="5"><Panel depth="1"><HitArea name="a"/></Panel></Panel>
            <Panel depth="5"><HitArea name="b"/></Panel>)",
         "a"},
        {R"(<UiRoot depth="20"><HitArea name="a"/></UiRoot><Panel depth="99"><HitArea name="b"/></Panel>)", "a"},
        {R"(<HitArea name="a"/><HitArea name="b" active="false"/><HitArea name="c" enabled="false"/>)", "a"},
        {R"(<HitArea name="a"/><Panel takesInput="false"><HitArea name="b"/></Panel><Label text="x"/>)", "a"},
        {R"(<HitArea name="a"/><Panel clip="true" size="50" position="100 0"><HitArea name="b" size="500"/></Panel>)",
         "a"},
        {R"(<HitArea name="a"/><Button name="b" enabled="false"/>)", "b"},
        {R"(<HitArea name="a" size="20" position="100 0" center="-100 0"/>)", "a"},
        {R"(<HitArea name="a" size="20" position="25 0" scale="3"/>)", "a"},
        {R"(<HitArea name="a" size="20" position="5 0" pivot="left"/>)", ""},
    };
    for (const auto& [xml, hit] : cases) {
        Build(xml);
        const HitArea* area = TopmostHit({640, 360});
        EXPECT_EQ(area ? area->Owner().Name() : "", hit) << xml;
        root.DestroyChildren();
    }
}

TEST_F(Hits, ReachAModelInTheWorldFromEverySideUnlessAWidgetCoversIt) {
    Object& camera = Object::Create("Camera");
    camera.SetLocalPosition({0, 1, -10});
    // Half the screen's height is 3.6 units, so 100 pixels make one unit. The capsule's radius of
    // 0.5 then reaches 50 pixels, which is why a tap at 45 hits and one at 55 does not. The camera
    // stands at the height of the capsule's middle.
    camera.Add<Camera>({{"orthographic", "3.6"}});
    Object& model = Object::Create("Model");
    model.SetLocalEuler({0, 90, 0});
    model.Add<Button>().AddAction(Trigger::kClick, &root, "A");
    model.GetOrAdd<HitArea>().SetCapsule(0.5f, 1.0f, {0, 1, 0});

    TapAt({45, 0});
    TapAt({55, 0});
    EXPECT_EQ(TakeHeard(), Heard{"Model A"});

    // Turning it is no tap.
    Press({0, 0});
    MoveBy({30, 0});
    EXPECT_EQ(Service<UiInput>().FrameDelta(), Vec2(30, 0));
    Release();
    EXPECT_EQ(Service<UiInput>().FrameDelta(), Vec2(0, 0));

    Build("<HitArea/>");
    TapAt({0, 0});
    // Nothing was taken since the drag above, so the empty list proves two things: the drag was no
    // click, and the covering area kept the tap from the model.
    EXPECT_EQ(TakeHeard(), Heard{});
}

TEST_F(Buttons, ClickOnlyWhenReleasedWhereTheyWerePressed) {
    Build(R"(<Button name="x" size="100" press="A" release="B" click="Changed A"/>)");
    int sounds = 0;
    Service<UiInput>().clicked.Connect(root, [&] { ++sounds; });

    // The button reaches 50 from its middle, so a move of 30 stays on it and clicks, and the move
    // of 80 further down leaves it and does not. The release is reported either way, and before
    // the click.
    Press({0, 0});
    MoveBy({30, 0});
    Release();
    EXPECT_EQ(TakeHeard(), (Heard{"x A", "x B", "x changed", "x A"}));

    Press({0, 0});
    MoveBy({80, 0});
    Release();
    EXPECT_EQ(TakeHeard(), (Heard{"x A", "x B"}));

    // Whatever the press showed, such as a tip, must still go away.
    Press({0, 0});
    Find("x").SetActive(false);
    Release();
    EXPECT_EQ(TakeHeard(), (Heard{"x A", "x B"}));

    Find("x").SetActive(true);
    Get<Button>("x").SetEnabled(false);
    Tap("x");
    EXPECT_EQ(TakeHeard(), Heard{});
    // Of the three presses and the tap on the disabled button, only the first press ended in a
    // click.
    EXPECT_EQ(sounds, 1);
}

TEST_F(Buttons, EnterTapsTheMainButtonOnlyWhereATapWouldReachIt) {
    Build(R"(<Button name="ok" size="100" enter="true" click="A"/>
             <Button name="other" size="100" position="0 200" click="B"/>)");
    Send(KeyEvent{Key::kEnter});
    Send(KeyEvent{Key::kEnter, false});
    EXPECT_EQ(TakeHeard(), Heard{"ok A"});

    // This area is built later and covers the screen, so it lies over both buttons, and Enter is
    // blocked just as a tap would be.
    Build(R"(<HitArea name="Busy" size="1280 720"/>)");
    Send(KeyEvent{Key::kEnter});
    EXPECT_EQ(TakeHeard(), Heard{});

    Find("Busy").SetActive(false);
    // Nothing covers the button any more, but it is disabled, and Enter does not pass on to the
    // other button instead.
    Get<Button>("ok").SetEnabled(false);
    Send(KeyEvent{Key::kEnter});
    EXPECT_EQ(TakeHeard(), Heard{});
}

TEST_F(Buttons, RunTheActionsTheyHadWhenClicked) {
    Build(R"(<Button name="x" click="A B"/>)");
    // The handler of A rewrites the button's last action, which is B, and then destroys the
    // sender. B must still be heard, so a click cannot read its actions from the live list as it
    // goes along.
    listener.then = [](Object& sender) {
        if (auto* button = sender.Get<Button>()) {
            button->Actions().back().Set(nullptr, "Changed");
        }
        sender.Destroy();
    };
    Tap("x");
    EXPECT_EQ(TakeHeard(), (Heard{"x A", "x B"}));
}

TEST_F(Buttons, AdoptTheirOwnObjectOnlyWhenTheyNeverHadATarget) {
    Build(R"(<Button name="x"/><Object name="gone"/>)");
    auto& own = Find("x").Add<Listener>();
    auto& button = Get<Button>("x");
    // Only this action ends up being heard. The next one had a target that is destroyed before the
    // tap, the third names a function that the root lacks, and the fourth names none. A lost
    // target must not be mistaken for one never set, or B would be sent to the button's own
    // object.
    button.AddAction(Trigger::kClick, nullptr, "A");
    button.AddAction(Trigger::kClick, &Find("gone"), "B");
    button.AddAction(Trigger::kClick, &root, "Unknown");
    button.AddAction(Trigger::kClick, nullptr, "");
    Find("gone").Destroy();

    Tap("x");
    EXPECT_EQ(own.heard, Heard{"x A"});
    EXPECT_EQ(button.Actions()[0].Target(), &Find("x"));
}

// Its one message goes to the nearest object upward that has it, with the button as the sender, and the two can be
// read by whatever passes a tap on to it.
TEST_F(Buttons, AMessageButtonSendsItsMessageWithItselfAsTheSender) {
    // The card is nearer than the root but has no B, so the search goes on upward past it.
    Build(R"(<Object name="Card"><MessageButton name="Send" size="100 40" message="B"/></Object>)");
    Tap("Send");
    EXPECT_EQ(TakeHeard(), Heard{"Send B"});
    const NamedCall& message = Get<MessageButton>("Send").Message();
    EXPECT_EQ(message.Target(), &root);
    EXPECT_EQ(message.FunctionName(), "B");
}

TEST_F(Buttons, ReportACallbackThatNobodyHas) {
    Build(R"(<Button click="Typo"/><Object name="other"/><Button click="A" target="other"/>)");
    // Both faults come from building alone, without a tap. With no target given the message quotes
    // the function's name, and with one it tells which object lacks it.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("\"Typo\""), HasSubstr("named other")));
}

TEST_F(Buttons, CanBeFoundCopiedAboveABlockerAndRunFromOutside) {
    Build(R"(
        <Panel depth="10" name="Overlay">
          <HitArea name="Blocker"/>
          <Panel name="Copies" takesInput="false"/>
          <Button name="Hole" size="1" click="B"/>
        </Panel>
        <ScrollArea size="300 200" position="100 0">
          <DragCamera name="Camera"/>
          <Object name="Target" size="120 60" position="0 -150">
            <Button size="100 40" position="10 0" press="Changed" click="A B"><Label name="Caption" text="Go"/></Button>
          </Object>
        </ScrollArea>)");
    // Moving the camera down by 78 raises the list's content by as much, so the target at -150
    // shows at -72, within the list's window of 100 either way.
    Find("Camera").SetLocalPosition({0, -78, 0});

    Object& target = *Object::FindActive("Target");
    Object& copy = *target.Copy(&Find("Copies"));
    SetScreenPosition(copy, ScreenPosition(target));
    const HitArea& area = *target.GetInChildren<HitArea>();
    SetScreenPosition(Find("Hole"), ScreenPosition(area.Owner()));
    Get<HitArea>("Hole").SetSize(area.Size());

    // Flatten lists components from back to front when painting, so the last one is what lies on
    // top.
    const Component* frontmost = Flatten(*root.Get<UiRoot>(), UiPurpose::kPainting).back().component;
    EXPECT_EQ(&frontmost->Owner(), copy.Find("Caption"));
    // The button's middle is at 100 + 10 = 110 across and -72 up. With half its size of 100 x 40
    // taken off and the screen's middle added, its lower left corner is 640 + 60 = 700 and 360 -
    // 92 = 268.
    EXPECT_LT(glm::distance(copy.GetInChildren<HitArea>()->ScreenRect().min, Vec2(700, 268)), 0.01f);

    // The hole now spans 60 to 160 across: the tap at 50 meets the blocker and the one at 70 the
    // hole. The copy lies on top of both, but its panel takes no input.
    TapAt({50, -72});
    TapAt({70, -72});
    // Running an action directly needs no tap, and the object passed in is the one reported as the
    // sender. The press action does not count here, so the first click action is A.
    target.GetInChildren<Button>()->FirstAction(Trigger::kClick)->Run(target);
    copy.GetInChildren<Button>()->FirstAction(Trigger::kClick)->Run(copy);
    EXPECT_EQ(TakeHeard(), (Heard{"Hole B", "Target A", "Target(Clone) A"}));
}

// A copy made to be looked at sits above the blocker, yet the tap must still reach the blocker, look-ups must keep
// finding the real button, and the copy must be drawn with the layer of the place it was put.
TEST_F(Buttons, CopiedForTheirLooksOnlyPaintAndNeitherTakeTapsNorTurnUpInLookUps) {
    Build(R"(
        <Panel depth="10" name="Overlay">
          <Button name="Blocker" size="4000 4000" click="B"/>
          <Object name="Copies"/>
        </Panel>
        <Button name="Target" size="100 40" click="A">
          <Sprite name="Face" size="100 40"/><Label name="Caption" text="Go"/>
        </Button>)");
    Find("Copies").SetLayer(7);
    Object& target = Find("Target");

    Object& copy = *CopyLooks(target, Find("Copies"));
    EXPECT_EQ(copy.Name(), "Target(Look)");
    EXPECT_EQ(copy.Get<Button>(), nullptr);
    EXPECT_EQ(copy.GetInChildren<HitArea>(), nullptr);
    ASSERT_EQ(copy.Children().size(), 2u);
    for (const Object* part : {&copy, copy.Children()[0].get(), copy.Children()[1].get()}) {
        EXPECT_EQ(part->Layer(), 7) << part->Name();
    }
    EXPECT_NE(copy.Children()[1]->Get<Label>(), nullptr);

    // The search through the whole world, the one from the root and the one from the panel that
    // holds the copy must all pass over it.
    EXPECT_EQ(Object::FindActive("Caption"), &Find("Target/Caption"));
    EXPECT_EQ(root.Find("Target(Look)"), nullptr);
    EXPECT_EQ(Find("Overlay").Find("Face"), nullptr);

    const Component* frontmost = Flatten(*root.Get<UiRoot>(), UiPurpose::kPainting).back().component;
    EXPECT_TRUE(frontmost->Owner().IsWithin(copy));

    TapAt({0, 0});
    EXPECT_EQ(TakeHeard(), Heard{"Blocker B"});
}

TEST_F(Buttons, ASliderFollowsThePointerAndKeepsItFromTheListAround) {
    Build(R"(
        <ScrollArea>
          <DragCamera name="Camera"/>
          <Slider name="x" size="200 40" change="Changed"><Sprite name="Fill"/><Object name="Thumb"/></Slider>
        </ScrollArea>)");
    // The slider spans -100 to 100, so a press at -50 gives (-50 + 100) / 200 = 0.25.
    Press({-50, 0});
    EXPECT_NEAR(Get<Sprite>("Fill").Fill(), 0.25f, 1e-4f);
    // This goes far past the right end and also 100 upward. The value stays at its limit with the
    // thumb at 100, and the list does not scroll although the pointer moved vertically.
    MoveBy({400, 100});
    MoveBy({10, 0});
    EXPECT_EQ(Find("Thumb").LocalPosition().x, 100.0f);
    EXPECT_EQ(Find("Camera").LocalPosition().y, 0.0f);

    Get<Slider>("x").SetValue(std::nanf(""));
    EXPECT_EQ(Get<Slider>("x").Value(), 0.0f);
    // Two changes are heard for a press, two moves and a SetValue, as the second move finds the
    // value already at its end.
    EXPECT_EQ(TakeHeard(), (Heard{"x changed", "x changed"}));
}

}  // namespace
}  // namespace ff
