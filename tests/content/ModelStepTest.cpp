#include "tools/content/models/ModelStep.h"

#include "engine/render/Image.h"
#include "tests/content/SourceFolder.h"
#include "tools/content/sculpt/GlbFile.h"
#include "tools/content/sculpt/Sculptor.h"

namespace ff::builder {
namespace {

using ModelStepTest = SourceFolder;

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
    Write("models/H01_2.glb", handMade);

    Output output;
    ModelStep().run(_sources, output);
    const FileSet files = output.Take();

    EXPECT_EQ(files.at("bundled/BundleData/Arts/Character/Prefab/H01_2.glb"), handMade);
    const Image generated = Image::Decode(files.at("package/art/cards/H01_1.png"), "generated").value();
    const Image replaced = Image::Decode(files.at("package/art/cards/H01_2.png"), "replaced").value();
    EXPECT_GT(generated.At(80, 80).r, 0.6f);
    EXPECT_GT(replaced.At(80, 80).g, 0.6f);
    EXPECT_LT(replaced.At(80, 80).r, 0.4f);
    EXPECT_EQ(replaced.At(0, 0).a, 0.0f);
}

}  // namespace
}  // namespace ff::builder
