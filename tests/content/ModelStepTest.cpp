/*
 * Runs the model step on a small set of recipes and reads the models and portraits it puts out,
 * then checks how a model without sounds and shadow gets them from the generated one it replaces.
 */
#include "tools/content/models/ModelStep.h"

#include "engine/render/Image.h"
#include "engine/render/model/ModelData.h"
#include "engine/scene/World.h"
#include "tests/content/SourceFolder.h"
#include "tests/engine/render/Exported.h"
#include "tools/content/models/Cues.h"
#include "tools/content/sculpt/GlbFile.h"
#include "tools/content/sculpt/Sculptor.h"

namespace ff::builder {
namespace {

using ModelStepTest = SourceFolder;

// Two ranks make the forms H01_1 and H01_2, both with a red box. The loose part has the same box
// in green, so colour tells whose portrait was taken.
constexpr char kRecipes[] = R"(<Recipes>
  <Palette name="plain"/>
  <Rig name="crate" Top="0 2 0" Hit="0 1 0" Face="0 1.4 0"/>
  <Style name="still">
    <Motion name="idle stand run dash stun die damage stand1"><Key/></Motion>
  </Style>
  <Figure name="H01" rig="crate" style="still" ranks="2">
    <Body palette="plain"><Box at="0 1.4 0" size=".5" color="#ff0000"/></Body>
  </Figure>
  <Part name="stranger"><Box at="0 1.4 0" size=".5" color="#00ff00"/></Part>
</Recipes>)";

TEST_F(ModelStepTest, AHandMadeModelReplacesOneFormAndSitsForItsPortrait) {
    Write("models/crate.xml", kRecipes);
    const Recipes recipes(_sources, "models");
    Sculptor sculptor(recipes);
    sculptor.SculptChildren(recipes.All("Part").front(), {});
    const std::string handMade = GlbFile{.meshes = {{"Stranger", sculptor.Result()}}}.Encode();
    // The file name picks the form to replace: H01_2 becomes the stranger, while H01_1 is still
    // generated.
    Write("models/H01_2.glb", handMade);

    Output output;
    ModelStep().run(_sources, output);
    const FileSet files = output.Take();

    EXPECT_THAT(files.at("bundled/BundleData/Arts/Character/Prefab/H01_2.glb"), testing::HasSubstr("Stranger"));
    const Image generated = Image::Decode(files.at("package/art/cards/H01_1.png"), "generated").value();
    const Image replaced = Image::Decode(files.at("package/art/cards/H01_2.png"), "replaced").value();
    // This pixel lies on the box, so it is red for the generated form and green for the replaced
    // one.
    EXPECT_GT(generated.At(80, 80).r, 0.6f);
    EXPECT_GT(replaced.At(80, 80).g, 0.6f);
    EXPECT_LT(replaced.At(80, 80).r, 0.4f);
    EXPECT_EQ(replaced.At(0, 0).a, 0.0f);
}

TEST(Cues, AModelWithoutExtrasTakesThemFromTheOneItReplaces) {
    const GlbClip stand{"H01_stand",
                        true,
                        {0.0f, 0.5f},
                        {{.values = {Vec4(0, 0, 0, 1), Vec4(0, 1, 0, 0)}}},
                        {{0.125f, "PlaySound", "Swing"}}};
    const std::string generated = GlbFile{.nodes = {{"Hips"}}, .clips = {stand}, .shadowRadius = 0.5f}.Encode();
    const std::string merged = WithCuesOf(generated, ExportedBytes());

    const World world;
    const std::shared_ptr<const ModelData> model = LoadModel(BannerFile(merged));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->rootComponents.at(0).type, "BlobShadow");
    const Clip& clip = *model->clips.at(0);
    EXPECT_TRUE(clip.loops);
    EXPECT_EQ(clip.length, 2.0f);
    // Event times are stretched with the clip: 0.125 of 0.5 seconds is a quarter, which is 0.5 in
    // a clip of 2 seconds.
    EXPECT_EQ(clip.events.at(0).time, 0.5f);
    EXPECT_EQ(clip.events.at(0).argument, Argument("Swing"));

    const std::string other = ReplaceAll(generated, "Swing", "Other");
    // The merged model already has its cues, so those of another model must not replace them, and
    // the bytes stay as they are.
    EXPECT_EQ(WithCuesOf(other, merged), merged);
    EXPECT_THROW(WithCuesOf(generated, merged.substr(0, 100)), ContentError);
}

}  // namespace
}  // namespace ff::builder
