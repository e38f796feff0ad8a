/*
 * Plays small clips, written as XML below, on a two-object figure and compares the order of their
 * events and the resulting poses. The fixture loads the clips through a MemorySource into the
 * player. While the world is stepped, the player calls the Ear component on the same object, and
 * Ear writes what it hears into the fixture's list. Some of its handlers change or destroy the
 * player in the middle of an event, which is where order matters most.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Time.h"
#include "tests/support/engine/MemorySource.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The events of "strike" are deliberately out of order, and those at the same time must keep the
// order of the text. A clip without a length ends with its last key or event, so "strike" lasts 1
// s and "again" 0.5 s.
constexpr const char* kClips = R"(<Clips>
  <Clip name="strike">
    <Track target="Arm" property="position" keys="0: 0 0 0; 1: 10 0 0"/>
    <Event time="1" name="Say" text="last"/>
    <Event time="0" name="Say" text="first"/>
    <Event time="0.5" name="Count" int="7"/>
    <Event time="0.5" name="Measure" float="1.5"/>
    <Event time="0.6" name="Touch"/>
  </Clip>
  <Clip name="walk" loop="true" length="0.25">
    <Event time="0" name="Say" text="L"/>
    <Event time="0.25" name="Say" text="R"/>
  </Clip>
  <Clip name="chain" length="1">
    <Event time="0.2" name="Switch" text="walk"/>
    <Event time="0.2" name="Say" text="same moment"/>
    <Event time="0.3" name="Say" text="too late"/>
  </Clip>
  <Clip name="again"><Event time="0" name="Say" text="go"/><Event time="0.5" name="Switch" text="again"/></Clip>
  <Clip name="end"><Event time="0.1" name="Vanish"/><Event time="0.1" name="Say"/><Event time="0.2" name="Say"/></Clip>
  <Clip name="raise"><Track target="Arm" property="position" keys="0: 0 4 0; 9: 0 4 0"/></Clip>
  <Clip name="show">
    <Track property="fov" ease="in" keys="0: 20; 1: 60"/>
    <Track property="rotation" keys="0: 0 0 0; 1: 0 180 0"/>
    <Track target="Arm" property="color" keys="0: #ff0000; 1: #0000ff"/>
    <Track target="Arm" property="alpha" keys="0: 0; 2: 1"/>
    <Track target="Arm" property="scale" keys="0: 1; 1: 3"/>
    <Track target="Arm" property="active" keys="0: 1; 0.75: 0"/>
  </Clip>
</Clips>)";

class Ear : public Component {
public:
    // Must be set before any clip plays, as the handlers use it without a check. The fixture owns
    // the list, so it can still be read after this component is destroyed.
    std::vector<std::string>* heard = nullptr;

private:
    CALLBACK(Say, const std::string& text);
    CALLBACK(Count, int number);
    CALLBACK(Measure, float number);
    CALLBACK(Touch);
    CALLBACK(Switch, const std::string& clip);
    CALLBACK(Vanish);
};

void Ear::Say(const std::string& text) {
    heard->push_back(text);
}

void Ear::Count(int number) {
    Say(fmt::format("int {}", number));
}

void Ear::Measure(float number) {
    Say(fmt::format("float {}", number));
}

void Ear::Touch() {
    // Shows that the pose belongs to the event's own time and not to the end of the frame: at 0.6
    // s of a move from 0 to 10, the arm is at 6.0.
    Say(fmt::format("arm at {:.1f}", Owner().Find("Arm")->LocalPosition().x));
}

void Ear::Switch(const std::string& clip) {
    // Runs while the player is still handing out events of the old clip.
    Owner().Get<ClipPlayer>()->Play(clip);
}

void Ear::Vanish() {
    Owner().Destroy();
}

class ClipPlayerTest : public WorldTest {
protected:
    ClipPlayerTest() {
        // The members declared further down are already built here, in their order: root first,
        // then arm as its child, then the player on root.
        root.Add<Ear>().heard = &heard;
        for (const auto& clip : LoadClips(File("all.xml", kClips))) {
            player.AddClip(clip);
        }
    }

    Asset File(const std::string& path, const std::string& text) {
        source->files[path] = text;
        return {source, path};
    }

    std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>();
    std::vector<std::string> heard;
    Object& root = Object::Create("Hero");
    Object& arm = Object::Create("Arm", &root);
    ClipPlayer& player = root.Add<ClipPlayer>();
};

TEST_F(ClipPlayerTest, EventsComeInOrderAndOnceAtAnySpeed) {
    // The clip time covered by one frame is about 0.017, 0.6, 3 and 0.5 s. The third passes the
    // whole clip in a single frame, yet each event must come exactly once.
    for (const auto& [scale, frameSeconds] :
         {std::pair(1.0f, 1 / 60.0f), {9.0f, 1 / 15.0f}, {30.0f, 0.1f}, {1.0f, 0.5f}}) {
        SCOPED_TRACE(scale);
        heard.clear();
        Time::SetScale(scale);
        player.Play("strike");
        RunFor(2.0f, frameSeconds);
        EXPECT_THAT(heard, ElementsAre("first", "int 7", "float 1.5", "arm at 6.0", "last"));
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(arm.LocalPosition().x, 10.0f);
    }
}

TEST_F(ClipPlayerTest, ALongFrameRaisesEveryLapOfALoop) {
    Time::SetScale(9.0f);
    player.Play("walk");
    // The frame covers 9 / 15 = 0.6 s, which is two laps of 0.25 s and 0.1 s of a third. So "L"
    // comes three times and "R" twice.
    world.Step(1 / 15.0f);
    EXPECT_THAT(heard, ElementsAre("L", "R", "L", "R", "L"));
    EXPECT_NEAR(player.Elapsed(), 0.1f, 1e-5f);
}

TEST_F(ClipPlayerTest, AHandlersNewClipDropsOnlyLaterEvents) {
    player.Play("chain");
    // One frame reaches past all three events. The handler at 0.2 s changes the clip, the other
    // event at 0.2 s is still delivered, and the one at 0.3 s is dropped.
    world.Step(0.32f);
    Step();
    EXPECT_THAT(heard, ElementsAre("same moment", "L"));
    EXPECT_TRUE(player.IsPlaying("walk"));
}

TEST_F(ClipPlayerTest, TheLastEventMayPlayItsOwnClipAgain) {
    player.Play("again");
    // Each round ends at 0.5 s with the event that starts it again, so "go" comes at about 0, 0.5
    // and 1.0 s. Ending the old round must not stop the new one.
    RunFor(1.2f);
    EXPECT_THAT(heard, ElementsAre("go", "go", "go"));
}

TEST_F(ClipPlayerTest, AHandlerMayDestroyTheObject) {
    player.Play("end");
    // The object goes at 0.1 s, so neither the Say of the same moment nor the one at 0.2 s may
    // reach it.
    world.Step(0.3f);
    Step();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ClipPlayerTest, APlayingClipGoesOnUnlessStoppedOrSought) {
    player.Play("strike", 0.5f);
    RunFor(0.5f);
    EXPECT_FALSE(player.Play("absent"));
    EXPECT_TRUE(player.Play("strike"));
    // Half speed for 0.5 s gives 0.25 s. Asking for an unknown clip leaves the current one alone,
    // and asking for the one that plays does not rewind it.
    EXPECT_NEAR(player.Elapsed(), 0.25f, 1e-5f);

    player.Stop();
    player.Play("strike");
    // Seek passes over the events before 0.9 s without raising them, so the only "first" heard is
    // from the first run.
    player.Seek(0.9f);
    RunFor(0.2f);
    EXPECT_THAT(heard, ElementsAre("first", "last"));
}

TEST_F(ClipPlayerTest, HidingStopsTheClipAndShowingPlaysTheDefault) {
    player.SetDefaultClip("raise");
    player.Play("strike");
    root.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    root.SetActive(true);
    EXPECT_TRUE(player.IsPlaying("raise"));

    root.SetActive(false);
    // Played while hidden, the clip waits and then takes precedence over the default. The 5 hidden
    // frames do not count: only 6 of 60 frames a second run, 0.1 s, which puts the arm at 1.0.
    player.Play("strike");
    Step(5);
    root.SetActive(true);
    Step(6);
    EXPECT_NEAR(arm.LocalPosition().x, 1.0f, 1e-4f);
}

TEST_F(ClipPlayerTest, PosingThroughAClipCallsNoEventAndPutsBackOneThatPlays) {
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(arm.LocalPosition().x); };
    player.Play("strike");
    RunFor(0.25f);
    player.PoseThrough(0.25f, look);
    // Steps of 0.25 s through a 1 s clip give five poses, both ends included. Afterwards time and
    // pose are back at 0.25 s and 2.5, and the events still to come are raised once by normal
    // play.
    EXPECT_THAT(seen, ElementsAre(0.0f, 2.5f, 5.0f, 7.5f, 10.0f));
    EXPECT_TRUE(player.IsPlaying("strike"));
    EXPECT_EQ(player.Elapsed(), 0.25f);
    EXPECT_EQ(arm.LocalPosition().x, 2.5f);
    RunFor(1.0f);
    EXPECT_THAT(heard, ElementsAre("first", "int 7", "float 1.5", "arm at 6.0", "last"));

    // A hidden one is left stopped, and starts afresh when shown.
    heard.clear();
    seen.clear();
    player.SetDefaultClip("strike");
    root.SetActive(false);
    player.PoseThrough(0.5f, look);
    EXPECT_THAT(seen, ElementsAre(0.0f, 5.0f, 10.0f));
    EXPECT_FALSE(player.IsPlaying());
    root.SetActive(true);
    RunFor(0.25f);
    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_EQ(arm.LocalPosition().x, 2.5f);
}

TEST_F(ClipPlayerTest, ACrossFadeBlendsAndWhatAClipLeavesOutGoesBack) {
    // This is the pose the arm must return to once no clip moves it.
    arm.SetLocalPosition({0, 0, 2});
    player.Play("raise");
    player.CrossFade("walk", 1.0f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(0, 4, 0));
    RunFor(0.5f, 0.25f);
    // "walk" has no track for the arm, so the fade leads back to its own pose. Halfway through the
    // time, three quarters of the way are done: y is 4 * 0.25 = 1 and z is 2 * 0.75 = 1.5.
    EXPECT_EQ(arm.LocalPosition(), Vec3(0, 1, 1.5f));
    RunFor(0.5f, 0.25f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(0, 0, 2));
}

TEST_F(ClipPlayerTest, ClipFilesAnimateCamerasAndColours) {
    const Camera& camera = root.Add<Camera>();
    const Model& model = arm.Add<Model>();
    player.Play("show");
    RunFor(0.5f, 0.25f);
    // Easing in squares the progress: at half time 0.5 * 0.5 = 0.25, and 20 + 40 * 0.25 = 30. The
    // other tracks are linear; alpha runs over 2 s and so is at 0.25.
    EXPECT_EQ(camera.lens.fieldOfView, 30.0f);
    EXPECT_NEAR(root.Forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(model.GetColor(), (Color{0.5f, 0.0f, 0.5f, 0.25f}));
    EXPECT_EQ(arm.LocalScale(), Vec3(2.0f));
    // Activity is not blended between its keys: it holds until the key at 0.75 s, which the next
    // step reaches.
    EXPECT_TRUE(arm.IsActiveSelf());
    world.Step(0.25f);
    EXPECT_FALSE(arm.IsActiveSelf());
}

TEST_F(ClipPlayerTest, BadClipFilesAreReportedByName) {
    EXPECT_EQ(LoadClip(File("cut.xml", "<Clip name=")), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut.xml")));

    const auto clip = LoadClip(File("keys.xml", "<Clip>\n<Track keys='1: 0; 0: 1'/></Clip>"));
    EXPECT_THAT(clip->tracks, IsEmpty());
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("keys.xml:2")));
}

}  // namespace
}  // namespace ff
