/*
 * Drives Toggle by taps and by SetValue, and compares the callbacks that the listener wrote down
 * with the expected list, in order. The layout gives t1 to t3, which share group 22, and a box in
 * no group that has a Button on the same object. TakeHeard empties the record, so a second
 * expectation in one test covers only what came after the first.
 */
#include "engine/ui/Toggle.h"

#include "tests/engine/ui/UiTest.h"

namespace ff {
namespace {

class Toggles : public UiTest {
protected:
    Toggles() {
        Build(R"(
            <Row name="Tabs">
              <Toggle repeat="3" name="t$n" size="100" group="22" change="Changed">
                <Object name="On"/>
                <Object name="Off"/>
              </Toggle>
              <Toggle name="box" size="100" change="Changed" component="Button" click="A"/>
            </Row>)");
    }

    Toggle& At(std::string_view name) { return Get<Toggle>(name); }
};

TEST_F(Toggles, TellOfRealChangesOnly) {
    Tap("t1");
    // A second tap on the toggle that is on in its group changes nothing, so "t1 on" is heard
    // once.
    Tap("t1");
    At("t1").SetValue(true);
    EXPECT_TRUE(Find("t1/On").IsActiveSelf());
    EXPECT_FALSE(Find("t1/Off").IsActiveSelf());

    // Hiding, showing, copying and destroying are all silent: none of them adds to the three
    // entries expected below.
    Find("Tabs").SetActive(false);
    Find("Tabs").SetActive(true);
    Step();
    Find("t1").Copy(&root)->Destroy();
    At("t1").SetValue(false);
    At("box").SetValue(true);
    Find("Tabs").Destroy();
    EXPECT_EQ(TakeHeard(), (Heard{"t1 on", "t1 off", "box on"}));
}

TEST_F(Toggles, InAGroupTheOthersGoOffBeforeTheNewOneGoesOn) {
    Tap("t1");
    // This runs inside each callback: while "t1 off" is being told, t2 must not be on yet.
    listener.then = [&](Object& sender) { EXPECT_EQ(At("t2").Value(), sender.Name() == "t2"); };
    Tap("t2");
    EXPECT_EQ(TakeHeard(), (Heard{"t1 on", "t1 off", "t2 on"}));
    listener.then = nullptr;

    At("t2").SetAllowNone(true);
    Tap("t2");
    // Outside the group t1 stays on beside t3. Coming back is silent too, and the tap on t2 then
    // puts both off before t2 goes on.
    At("t1").SetGroup(0);
    Tap("t1");
    Tap("t3");
    At("t1").SetGroup(22);
    Tap("t2");
    EXPECT_EQ(TakeHeard(), (Heard{"t2 off", "t1 on", "t3 on", "t1 off", "t3 off", "t2 on"}));
}

TEST_F(Toggles, SwitchedInsideAHandlerTheyChangeInSilence) {
    listener.then = [&](Object&) {
        At("t3").SetValue(true);
        At("box").SetValue(false);
    };
    At("box").SetValue(true);
    EXPECT_EQ(TakeHeard(), Heard{"box on"});
    EXPECT_TRUE(Find("t3/On").IsActiveSelf());
    EXPECT_FALSE(At("box").Value());
}

TEST_F(Toggles, KeepOneOnWhenAHandlerPicksADefault) {
    Tap("t1");
    listener.then = [&](Object& sender) {
        if (sender.Name() == "t1") {
            At("t2").SetValue(true);
        }
    };
    Tap("t3");
    EXPECT_TRUE(At("t3").Value());
    EXPECT_FALSE(At("t2").Value());
}

TEST_F(Toggles, AHiddenScreenKeepsItsGroupToItself) {
    // h1 is on in the same group number under a hidden parent, yet the tap on t1 leaves it on
    // until h2 takes over.
    Build(R"(
        <Object active="false">
          <Toggle name="h1" group="22" value="true" change="Changed"/>
          <Toggle name="h2" group="22" change="Changed"/>
        </Object>)");
    Tap("t1");
    At("h2").SetValue(true);
    EXPECT_EQ(TakeHeard(), (Heard{"t1 on", "h1 off", "h2 on"}));
}

TEST_F(Toggles, AreEnabledApartFromAButtonOnTheSameObject) {
    Get<Button>("box").SetEnabled(false);
    Tap("box");
    Get<Button>("box").SetEnabled(true);
    At("box").SetEnabled(false);
    Tap("box");
    EXPECT_EQ(TakeHeard(), (Heard{"box on", "box A"}));
}

TEST_F(Toggles, SurviveAHandlerThatDestroysThem) {
    Tap("t1");
    // The first callback of the switch, "t1 off", destroys the whole row, so "t2 on" is never
    // heard.
    listener.then = [&](Object&) { Find("Tabs").DestroyChildren(); };
    Tap("t2");
    Build(R"(<Toggle name="later" change="Changed"/>)");
    Tap("later");
    EXPECT_EQ(TakeHeard(), (Heard{"t1 on", "t1 off", "later on"}));
}

}  // namespace
}  // namespace ff
