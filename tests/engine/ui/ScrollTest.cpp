/*
 * Drives scroll lists and layout tables, built from inline markup, with simulated presses, moves
 * and wheel turns, then compares positions. The list tests share one fixture whose camera starts
 * at y -262 and sinks as the list scrolls. Events pile up until TakeHeard empties them, so a test
 * that wants a fresh record calls it first. The table tests build a layout per case and compare
 * local positions exactly.
 */
#include "engine/scene/Time.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/UiTree.h"
#include "tests/engine/ui/UiTest.h"

namespace ff {
namespace {

// Ten rows of 100 behind a window of 400, so the camera's y runs from -262 to -862.
class Scrolling : public UiTest {
protected:
    Scrolling() {
        Build(R"(
            <ScrollArea name="List" size="300 400" endMargin="0">
              <DragCamera name="Camera" start="5424 -262"/>
              <LayoutTable name="Table" cell="300 100">
                <Button repeat="10" name="r$i" size="300 100" click="A" release="B"/>
              </LayoutTable>
            </ScrollArea>
            <HitArea name="Handle" component="DragForwarder" size="100" position="400 0"/>)");
    }

    DragCamera& Camera() { return Get<DragCamera>("Camera"); }
    float Y() { return Camera().LocalPosition().y; }

    // Lets go while still moving, so the camera glides on; 20 per move drags 200 before the glide.
    void Fling(float pointsPerFrame) {
        Press({0, 0});
        for (int frame = 0; frame < 10; ++frame) {
            MoveBy({0, pointsPerFrame});
        }
        Release();
    }
};

TEST_F(Scrolling, TheCameraDecidesWhatIsSeenAndTapped) {
    TapAt({0, 150});
    TapAt({0, -250});
    // Scrolled by 250, screen y 175 is 25 below the window's top, so 275 into the content and on
    // r2. The taps at -250 and 225 fall outside the window's -200 to 200 and are not heard, though
    // rows lie there.
    Camera().SetLocalPosition({5424, -512, 0});
    TapAt({0, 175});
    TapAt({0, 225});
    EXPECT_EQ(TakeHeard(), (Heard{"r0 B", "r0 A", "r2 B", "r2 A"}));
}

TEST_F(Scrolling, ADragClicksNothingAndOutlivesItsRowAndAJumpOfTheCamera) {
    Press({0, -50});
    // 4 units are too few to start a drag, yet they count once it starts: 146 more bring the full
    // 150.
    MoveBy({0, 4});
    EXPECT_EQ(Y(), -262.0f);
    MoveBy({30, 146});
    EXPECT_NEAR(Y(), -412.0f, 0.01f);
    EXPECT_EQ(Camera().LocalPosition().x, 5424.0f);

    Find("r2").Destroy();
    // The drag adds its next 20 to the jumped position, -312, instead of restoring its own.
    // Resting before the release leaves no speed for a glide.
    Camera().SetLocalPosition({5424, Y() + 100, 0});
    MoveBy({0, 20});
    Step(30);
    Release();
    RunFor(1.0f);
    EXPECT_NEAR(Y(), -332.0f, 0.01f);
    EXPECT_EQ(TakeHeard(), Heard{"r2 B"});
}

TEST_F(Scrolling, GlidesAsFarAtAnyFrameRateAndThroughAJump) {
    // The glide must run even while scaled time stands still.
    Time::SetScale(0.0f);
    std::vector<float> ends;
    for (const float frameSeconds : {1.0f / 120.0f, 1.0f / 15.0f}) {
        Camera().ScrollTo(0.0f);
        Fling(20.0f);
        Camera().ScrollTo(Camera().Scrolled() - 100.0f);
        RunFor(3.0f, frameSeconds);
        ends.push_back(Camera().Scrolled());
    }
    // The jump leaves about 100 scrolled, so passing 300 shows the glide went on; staying below
    // 600 keeps the list's end from hiding a difference between the frame rates.
    EXPECT_GT(ends[0], 300.0f);
    EXPECT_LT(ends[0], 600.0f);
    EXPECT_NEAR(ends[0], ends[1], 2.0f);
}

TEST_F(Scrolling, APressCatchesAGlideWithoutClicking) {
    Fling(20.0f);
    TakeHeard();
    TapAt({0, 0});
    const float caught = Y();
    RunFor(1.0f);
    EXPECT_EQ(Y(), caught);
    EXPECT_EQ(TakeHeard(), Heard{});
}

TEST_F(Scrolling, OverscrollsAndSpringsBackAtBothEnds) {
    Press({0, 0});
    // Past the start, 100 of drag moves the camera only 60.
    MoveBy({0, -100});
    EXPECT_NEAR(Y(), -202.0f, 0.01f);
    Release();
    RunFor(2.0f);
    EXPECT_NEAR(Y(), -262.0f, 0.02f);

    // A windowed list moves on only when its camera passes the content's edge, by wheel too.
    Camera().ScrollTo(600.0f);
    Send(WheelEvent{{640, 360}, {0, -1}});
    RunFor(0.25f);
    EXPECT_LT(Y(), -862.0f - 60.0f);
    RunFor(2.0f);
    EXPECT_NEAR(Y(), -862.0f, 0.02f);

    // Nine rows leave a range of 500, so the end moves to -762. The camera does not follow at
    // once: after 0.2 seconds it has yet to move.
    Find("r9").SetActive(false);
    RunFor(0.2f);
    EXPECT_NEAR(Y(), -862.0f, 0.02f);
    RunFor(2.0f);
    EXPECT_NEAR(Y(), -762.0f, 0.02f);
}

TEST_F(Scrolling, AForwarderOutsideTheListDragsIt) {
    Get<DragForwarder>("Handle").SetCamera(&Camera());
    Press({400, 0});
    MoveBy({0, 50});
    EXPECT_NEAR(Y(), -312.0f, 0.01f);
}

TEST_F(Scrolling, GoesSidewaysToo) {
    Build(
        R"(<ScrollArea name="Shelf" axis="x" size="200"><HitArea name="wide" size="600 200" anchor="left"/></ScrollArea>)");
    Press({0, 0});
    // The left-anchored content has its centre at 640 - 100 + 300 = 840, and the drag takes it to
    // 720; the 40 across the axis is ignored.
    MoveBy({-120, 40});
    EXPECT_LT(glm::distance(ScreenPosition(Find("wide")), Vec2(720, 360)), 0.01f);
    EXPECT_NEAR(Get<ScrollArea>("Shelf").Range(), 408.0f, 0.01f);
}

using Tables = UiTest;

TEST_F(Tables, PlaceTheirShownChildrenInOrder) {
    // With gap 5 and no cells, widths 20, 40 and 20 make a row of 90 from -45, and c2 stands at 25
    // because its pivot is its left edge. Four columns of 80 with gap 10 span 350 even with one
    // empty, so c0 is at -135.
    const struct {
        const char* attributes;
        std::vector<Vec2> positions;
    } cases[] = {
        {R"(size="400 300" columns="2" cell="100 50" align="left")", {{-150, 125}, {-50, 125}, {-150, 75}}},
        {R"(size="400 300" columns="4" cell="80 50" gap="10 0")", {{-135, 125}, {-45, 125}, {45, 125}}},
        {R"(size="400 300" columns="0" gap="5")", {{-35, 0}, {0, 0}, {25, 0}}},
        {R"(size="0" gap="4")", {{0, -10}, {0, -44}, {-10, -78}}},
        {R"(size="400 300" columns="2" cell="80 50" centered="true")", {{-40, 25}, {40, 25}, {0, -25}}},
    };
    for (const auto& [attributes, positions] : cases) {
        Build(fmt::format(R"(
            <LayoutTable name="Table" {}>
              <HitArea name="c0" size="20"/>
              <HitArea name="hidden" size="99" active="false"/>
              <HitArea name="c2" size="20" pivot="left"/>
              <HitArea name="destroyed" size="99"/>
              <Object name="c1"><HitArea size="40"/></Object>
            </LayoutTable>)",
                          attributes));
        Find("destroyed").Destroy();
        // Parenting c2 anew puts it behind c1, so the order becomes c0, c1, c2.
        Find("c2").SetParent(nullptr);
        Object::FindActive("c2")->SetParent(&Find("Table"));
        Get<LayoutTable>("Table").Reposition();
        for (size_t i = 0; i < positions.size(); ++i) {
            const Vec2 position(Find(fmt::format("c{}", i)).LocalPosition());
            EXPECT_EQ(position, positions[i]) << attributes << fmt::format(": c{} {} {}", i, position.x, position.y);
        }
        root.DestroyChildren();
    }
}

}  // namespace
}  // namespace ff
