/*
 * Lays out labels and checks which of them FindMisfits reports: text running past its box, leaving
 * the screen, overlapping other text or crossing a button's edge. Each test builds its markup and
 * compares the descriptions that Misfits returns, with harmless neighbours beside the faulty
 * labels to catch false reports. A further Build adds to what already stands, and later layouts
 * are drawn on top.
 */
#include <regex>

#include "engine/ui/Label.h"
#include "engine/ui/TextFit.h"
#include "tests/engine/ui/UiTest.h"

namespace ff {
namespace {

// Supplies the plain white picture that the tests use as an opaque panel and as button faces.
class TextFit : public UiTest {
protected:
    TextFit() {
        package->files["art/ui/white.svg"] =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)";
    }
};

// Without the fixture's own part of the paths.
std::vector<std::string> Misfits() {
    // The number in the layout's name varies, so the prefix is cut to let expectations start at
    // the label's own name. The brackets of (Clone) are escaped to match literally.
    const std::regex fixture("Root/layout[0-9]+\\(Clone\\)/");
    std::vector<std::string> found;
    for (const Misfit& misfit : FindMisfits()) {
        found.push_back(std::regex_replace(Describe(misfit), fixture, ""));
    }
    return found;
}

// The smallest font size is 6, at which a Latin letter is still some 3 units wide; the root's origin is the screen's
// middle.
TEST_F(TextFit, ALabelThatCannotShrinkOrWrapIntoItsBoxRunsPastIt) {
    // Wide needs over 30 units even at size 6 and has 12; Low is 4 high, less than the smallest
    // font. Line gives no height and is reported with 20, its font size. Wraps has the same box
    // but may break at blanks, and Grows has no box to run past.
    Build(R"(
        <Label name="Fits" size="300 40" fontSize="20" text="Short" position="0 200"/>
        <Label name="Shrunk" size="60 30" fontSize="20" text="Rather long words" position="0 150"/>
        <Label name="Wide" size="12 10" fontSize="20" text="Unbreakable" wrap="false" position="0 100"/>
        <Label name="Low" size="300 4" fontSize="20" text="Short" position="0 50"/>
        <Label name="Line" size="40 0" fontSize="20" text="Does not wrap" wrap="false" position="0 0"/>
        <Label name="Wraps" size="40 0" fontSize="20" text="Wraps at blanks" position="0 -100"/>
        <Label name="Grows" fontSize="20" text="As long as it likes" position="0 -200"/>)");
    EXPECT_THAT(Misfits(), testing::UnorderedElementsAre("Wide 'Unbreakable' runs past its box of 12 x 10",
                                                         "Low 'Short' runs past its box of 300 x 4",
                                                         "Line 'Does not wrap' runs past its box of 40 x 20"));
}

TEST_F(TextFit, ALabelPartlyOffTheScreenIsReportedButOneWhollyOffIsNot) {
    // The screen reaches 640 to either side of the middle, so Edge, centred at 620, has only 20
    // units for its right half.
    Build(R"(<Label name="Edge" fontSize="20" text="Near the edge" position="620 0"/>
             <Label name="Inside" fontSize="20" text="Well inside" position="0 0"/>
             <Label name="Parked" fontSize="20" text="Parked away" position="2000 0"/>)");
    const std::vector<std::string> found = Misfits();
    EXPECT_THAT(found, testing::ElementsAre("Edge 'Near the edge' leaves the screen"));
}

TEST_F(TextFit, LabelsThatMeetOverlapUnlessAnOpaquePanelBetweenThemHidesTheLowerOne) {
    Build(R"(
        <Label name="Left" fontSize="20" text="Left words" position="0 0"/>
        <Label name="Right" fontSize="20" text="Right words" position="40 0"/>
        <Label name="Apart" fontSize="20" text="Apart" position="0 100"/>)");
    EXPECT_THAT(Misfits(), testing::ElementsAre("Left 'Left words' overlaps Right"));

    // Above meets Left's place, but the panel lies between them, so that pair is not reported.
    // Left and Right are both beneath the panel and still count as overlapping each other.
    Build(R"(
        <Sprite name="Panel" sprite="white" size="400 400"/>
        <Label name="Above" fontSize="20" text="On the pop-up" position="0 0"/>)");
    EXPECT_THAT(Misfits(), testing::ElementsAre("Left 'Left words' overlaps Right"));
    Find("Right").SetActive(false);
    EXPECT_THAT(Misfits(), testing::IsEmpty());
}

TEST_F(TextFit, ALabelCrossingTheEdgeOfAButtonsFaceThatItDoesNotBelongToIsReported) {
    // Go's face ends at x 60, and Stray, centred at 90, reaches back across it. Caption is the
    // button's own child, TipText lies wholly within its button's face, and Plain is no button, so
    // none of these is reported.
    Build(R"(
        <Sprite name="Go" component="Button" sprite="white" size="120 50" position="0 0">
          <Label name="Caption" fontSize="20" text="Go"/>
        </Sprite>
        <Label name="Stray" fontSize="20" text="Stray words" position="90 0"/>
        <Sprite name="Tip" component="Button" sprite="white" size="300 50" position="0 200"/>
        <Label name="TipText" fontSize="20" text="Laid on the tip" position="0 200"/>
        <Sprite name="Plain" sprite="white" size="120 50" position="0 -200"/>
        <Label name="OnPlain" fontSize="20" text="Over a plate" position="0 -200"/>)");
    EXPECT_THAT(Misfits(), testing::ElementsAre("Stray 'Stray words' lies over the button Go"));
}

}  // namespace
}  // namespace ff
