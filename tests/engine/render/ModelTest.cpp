/*
 * Loads model files from bytes held in memory and checks the objects, clips and errors that come
 * out, without opening a window. Edited copies of a good file go through the same path as the good
 * one, so a damaged file has to end in a null result and a logged error. The last test feeds
 * randomly changed bytes and asks just that loading, playing and destroying survive them.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/model/ModelData.h"
#include "engine/scene/Templates.h"
#include "tests/engine/render/Exported.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

using testing::Contains;
using testing::HasSubstr;

using ModelTest = WorldTest;

TEST_F(ModelTest, NodesBecomeObjectsInOurAxesWithoutAnyGlContext) {
    Object& model = *Instantiate(BannerFile());
    Object& hit = *model.Find("Hit");
    EXPECT_EQ(model.Name(), "Banner(Clone)");
    EXPECT_EQ(hit.Position(), Vec3(-1, 1, 0));
    EXPECT_NEAR(hit.Forward().x, -1.0f, 1e-5f);
    EXPECT_FALSE(hit.IsActiveSelf());
    EXPECT_EQ(hit.Get<Camera>()->lens.fieldOfView, 25.0f);
    EXPECT_EQ(hit.Get<Camera>()->viewport.max, Vec2(0.5f, 1.0f));

    ClipPlayer& player = *model.Get<ClipPlayer>();
    EXPECT_EQ(player.FindClip("reach")->events.at(0).argument, Argument(35));
    player.Play("reach");
    RunFor(0.5f, 0.25f);
    // Half a second into the clip, the node has moved by (-1, 1, 0) from its resting place.
    EXPECT_EQ(hit.Position(), Vec3(-2, 2, 0));
}

TEST_F(ModelTest, AFileIsReadOnceUntilItsSourceIsReplaced) {
    const Asset file = BannerFile();
    const auto first = LoadModel(file);
    EXPECT_EQ(LoadModel(file), first);
    // The new bytes come under the same file, so a clip still named "reach" would mean that the
    // stale model was served.
    EXPECT_EQ(LoadClip(BannerFile(BannerBytes("reach", "wave")))->name, "wave");
}

TEST_F(ModelTest, ADamagedFileIsAnErrorThatNamesIt) {
    // An empty file, one cut at 900 bytes, then files with a single piece of their text replaced:
    // counts, offsets and indices that no longer fit the rest.
    const std::string cases[] = {
        "",
        BannerBytes().substr(0, 900),
        BannerBytes(R"("count": 4, "type": "VEC3")", R"("count": 4000000000, "type": "VEC3")"),
        BannerBytes(R"("count": 4, "type": "VEC4")", R"("count": 3, "type": "VEC4")"),
        BannerBytes(R"("byteOffset": 184)", R"("byteOffset": 188)"),
        BannerBytes(R"("byteOffset": 208)", R"("byteOffset": 220)"),
        BannerBytes(R"({"bufferView": 1, "byteOffset": 16)", R"({"bufferView": 0, "byteOffset": 0)"),
        BannerBytes(R"("children": [2])", R"("children": [0])"),
        BannerBytes(R"("joints": [0, 1])", R"("joints": [0])"),
        BannerBytes(R"("joints": [0, 1])", R"("joints": [0, 1, 2])"),
        BannerBytes(R"("output": 5)", R"("output": 0)"),
        BannerBytes(R"("node": 1)", R"("node": 9)"),
        BannerBytes(R"("material": 0)", R"("material": 4)"),
        BannerBytes(R"("fov": 25)", R"("source": "Banner.glb")"),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(&bytes - cases);
        EXPECT_EQ(Instantiate(BannerFile(bytes)), nullptr);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Banner.glb")));
    }
}

TEST_F(ModelTest, ChangedBytesNeverCrash) {
    Random random(7);
    const std::string good[] = {BannerBytes(), ExportedBytes()};
    int loaded = 0;
    for (int round = 0; round < 1200; ++round) {
        // A digit for a digit keeps the text well formed, and so reaches past the parser.
        std::string bytes = good[round / 2 % 2];
        // The search starts at a random byte. If no digit follows, the result is npos, which is
        // clamped to the last byte.
        const size_t place =
            std::min(bytes.find_first_of("0123456789", random.Range(0, std::ssize(bytes))), bytes.size() - 1);
        // Odd rounds swap in a digit and even rounds write any byte anywhere. The file changes
        // every two rounds, so both kinds of damage reach both files.
        bytes[round % 2 ? place : random.Range(0, std::ssize(bytes))] =
            round % 2 ? random.Range('0', '9' + 1) : random.Next();
        if (Object* model = Instantiate(BannerFile(bytes))) {
            ++loaded;
            model->GetOrAdd<ClipPlayer>().Play("reach");
            world.Step(0.32f);
            model->Destroy();
        }
    }
    // Some damage must be harmless and some must be reported, or the rounds would have tested one
    // path alone.
    EXPECT_GT(loaded, 0);
    EXPECT_FALSE(TakeErrors().empty());
    TakeFaults();
}

}  // namespace
}  // namespace ff
