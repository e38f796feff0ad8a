/*
 * Runs the still step on a small place and a few camera recipes, then decodes the pictures and
 * looks at single pixels. The place is baked to a model in the same run that photographs it, so
 * the stills can name it although no model file is written by the test. Stills that cannot be
 * taken are checked by the text of their refusal.
 */
#include "tools/content/stills/StillStep.h"

#include "engine/render/Image.h"
#include "tests/content/SourceFolder.h"

namespace ff::builder {
namespace {

using StillStepTest = SourceFolder;

// Light and shade are both white, and the haze begins at 50 while the cameras stand 5 away, so the
// box should stay plainly red in the pictures.
constexpr char kPlace[] = R"(<Recipes>
  <Place name="RedBox" light="#ffffff" shade="#ffffff" haze="#ffffff" hazeRange="50 60" eyes="0 0 -5">
    <Box size="1" color="#ff0000"/>
  </Place>
</Recipes>)";

// The model is named after the place, RedBox, and not after its file. The first still has a blue
// sky and no atlas; the second names an atlas, which decides its folder, and clears only the
// depth.
constexpr char kStills[] = R"(<Recipes>
  <Still name="Sky" size="64 36">
    <Environment skyTop="0000ff" skyHorizon="0000ff" skyBottom="0000ff" light="ffffff" shade="ffffff"/>
    <Model source="scenery/RedBox.glb"/>
    <Camera fov="30" position="0 0 -5"/>
  </Still>
  <Still name="Card" atlas="shop" size="32 32">
    <Model source="scenery/RedBox.glb"/>
    <Camera fov="30" position="0 0 -5" clear="depth"/>
  </Still>
</Recipes>)";

TEST_F(StillStepTest, APlaceIsBakedAndTakenAtTheStillsSizeWithItsSkyOrNone) {
    Write("scenery/box.xml", kPlace);
    Write("stills/box.xml", kStills);
    Output output;
    StillStep().run(_sources, output);
    const FileSet files = output.Take();

    const Image sky = Image::Decode(files.at("package/art/story/Sky.png"), "sky").value();
    EXPECT_EQ(sky.width, 64);
    EXPECT_EQ(sky.height, 36);
    // At a distance of 5, a view of 30 degrees spans about 2.7 units. The unit box therefore
    // covers the centre and leaves the corners to the sky.
    EXPECT_GT(sky.At(32, 18).r, 0.6f);
    EXPECT_LT(sky.At(32, 18).b, 0.3f);
    EXPECT_GT(sky.At(1, 1).b, 0.9f);
    EXPECT_EQ(sky.At(1, 1).a, 1.0f);

    const Image card = Image::Decode(files.at("package/art/shop/Card.png"), "card").value();
    EXPECT_GT(card.At(16, 16).r, 0.6f);
    // With no environment and no colour to clear to, what the box does not cover stays
    // transparent.
    EXPECT_EQ(card.At(0, 0).a, 0.0f);
}

TEST_F(StillStepTest, AStillIsRefusedForWhatItCannotShow) {
    // The place is there for all cases, so the third one can fail only for its lack of a camera.
    Write("scenery/box.xml", kPlace);
    const struct {
        const char* still;
        const char* refusal;
    } kCases[] = {
        {R"(<Still name="A" size="8 8"><Model source="scenery/Elsewhere.glb"/><Camera/></Still>)", "\"Elsewhere\""},
        {R"(<Still name="A" size="8 8"><Model source="models/Nobody.glb"/><Camera/></Still>)", "\"Nobody\""},
        {R"(<Still name="A" size="8 8"><Model source="scenery/RedBox.glb"/></Still>)", "exactly one camera"},
        {R"(<Still name="A" size="8"><Camera/></Still>)", "a width and a height"},
    };
    for (const auto& [still, refusal] : kCases) {
        // Written to the same file each time, so just one faulty still is present per run.
        Write("stills/one.xml", std::string("<Recipes>") + still + "</Recipes>");
        Output output;
        EXPECT_THAT(Refusal([&] { StillStep().run(_sources, output); }), testing::HasSubstr(refusal)) << still;
    }
}

}  // namespace
}  // namespace ff::builder
