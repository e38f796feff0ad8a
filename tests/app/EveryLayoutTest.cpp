// The game carries on past an unbound field or an unknown callback, sprite or style. This test does not.
#include "tests/support/GameTest.h"

namespace ff {
namespace {

std::vector<Asset> XmlFilesIn(std::string_view folder) {
    std::vector<Asset> files;
    for (const std::string& path : Package()->List(folder)) {
        if (path.ends_with(".xml") && !path.starts_with("layouts/theme/")) {
            files.push_back(PackagedAsset(path));
        }
    }
    return files;
}

using EveryLayout = GameTest;

TEST_F(EveryLayout, LoadsWithoutAFault) {
    const std::vector<Asset> scenes = XmlFilesIn("scenes");
    const std::vector<Asset> layouts = XmlFilesIn("layouts");
    ASSERT_FALSE(scenes.empty() || layouts.empty());

    std::string sources;
    for (const std::vector<Asset>& files : {scenes, layouts}) {
        for (const Asset& file : files) {
            sources += file.Read().value();
        }
    }
    // An included layout may name callbacks of the one around it, so it is checked there.
    for (const Asset& layout : layouts) {
        if (sources.find(fmt::format("layout=\"{}\"", layout.Stem())) == std::string::npos) {
            EXPECT_TRUE(Instantiate(layout, Ui())) << layout.path;
        }
    }
    for (const Asset& scene : scenes) {
        world.DestroyAllObjects();
        StartGame();
        EXPECT_TRUE(Object::Build(scene.Stem(), nullptr, [&](Object& root) { FillFromTemplate(scene, root); }));
    }
}

}  // namespace
}  // namespace ff
