/*
 * Sculpts small recipes and judges the surfaces by volume, bone, colour and position, so that no
 * model has to be compared with a stored one. The tests pass shapes to one helper, which writes
 * them to a temporary kit, reads them back as recipes and runs the sculptor. Faulty recipes take
 * the same path, and are recognised by the message they are refused with.
 */
#include "tests/content/SourceFolder.h"
#include "tools/content/sculpt/Sculptor.h"

namespace ff::builder {
namespace {

using testing::HasSubstr;

class SculptTest : public SourceFolder {
protected:
    Surface Sculpt(const std::string& shapes, int rank = 1) {
        Write("kit/Sample.xml", "<Recipes><Part name='sample'>" + shapes + "</Part></Recipes>");
        const Recipes recipes(_sources, "kit");
        Sculptor sculptor(recipes, rank, {{"HandR", Vec3(2, 1, 0)}, {"HandL", Vec3(-2, 1, 0)}});
        sculptor.SculptChildren(recipes.All().front(), {});
        return sculptor.Result();
    }
};

// Right only for a closed surface whose faces all point outwards.
float Volume(const Surface& surface) {
    float volume = 0.0f;
    for (const Face& face : surface) {
        const auto& [a, b, c] = face.corners;
        // The signed volume of the tetrahedron between the face and the origin. The corners
        // (1,0,0), (0,1,0) and (0,0,1) give 1/6, and the reverse order gives -1/6. Over a closed
        // surface the parts outside it cancel, so it may lie anywhere; a face turned inwards makes
        // the sum too small.
        volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6.0f;
    }
    return volume;
}

TEST_F(SculptTest, ShapesAreClosedAndFaceOutwards) {
    // The volumes are worked out by hand. Three boxes in a ring at scale 2 give 3 * 8 = 24. The
    // ball with 4 sides and 2 rings is an octahedron of radius 1, so 4/3. The lathe is a pyramid 3
    // high on a square of area 2, so 2 * 3 / 3 = 2. The L-shaped prisms have an area of 3 and a
    // depth of 2.
    const std::pair<const char*, float> cases[] = {
        {"<Box size='1 2 3' at='5 0 0' turn='10 20 30'/>", 6.0f},
        {"<Box at='1 0 0' mirror='true'/>", 2.0f},
        {"<Box at='0 0 3' ring='3' scale='2'/>", 24.0f},
        {"<Ball sides='4' rings='2' size='2'/>", 4.0f / 3.0f},
        {"<Lathe sides='4' profile='0 1, 1 1, 0 4'/>", 2.0f},
        {"<Tube path='0 0 1 0, 0 0 2 1, 0 0 4 0'/>", 2.0f},
        {"<Blade points='0 0, 2 0, 2 3, 0 3' depth='1'/>", 2.0f},
        // Concave, and once each way round.
        {"<Prism points='0 0, 2 0, 2 1, 1 1, 1 2, 0 2' depth='2'/>", 6.0f},
        {"<Prism points='1 1, 2 1, 2 0, 0 0, 0 2, 1 2' depth='2'/>", 6.0f},
    };
    for (const auto& [shape, volume] : cases) {
        EXPECT_NEAR(Volume(Sculpt(shape)), volume, 1e-3f) << shape;
    }
}

TEST_F(SculptTest, OnlyAMirrorAtTheJointChangesHands) {
    // The box is one unit wide around x = 2 and its mirror image lies around -2, so no face has
    // its middle at 0 and the sign decides the hand.
    for (const Face& face : Sculpt("<Box on='HandR' mirror='true'/>")) {
        EXPECT_EQ(face.bone, face.Middle().x > 0.0f ? "HandR" : "HandL");
    }
    // Here the mirror is inside the group, so it works about the hand and not about the body. The
    // boxes stand at x = 2 + 1 and 2 - 1, both on the right hand, and their common middle is 2.
    const Surface doubleAxe = Sculpt("<Group on='HandR'><Box at='1 0 0' mirror='true'/></Group>");
    EXPECT_THAT(doubleAxe, testing::Each(testing::Field(&Face::bone, "HandR")));
    EXPECT_NEAR(BoundsOf(doubleAxe).Middle().x, 2.0f, 1e-4f);
}

TEST_F(SculptTest, RankChoosesGearAndAColourFollowsTheOneItNames) {
    const std::string recipe =
        "<Palette main='#ff0000' sleeves='main*.5'/><Palette from='3' main='#0000ff'/>"
        "<Box color='sleeves'/><Box from='2' until='3' at='0 5 0'/>";
    // A box has 6 sides of 2 triangles, so 12 faces. The second box is there from rank 2 up to and
    // including rank 3.
    EXPECT_EQ(Sculpt(recipe, 1).size(), 12u);
    EXPECT_EQ(Sculpt(recipe, 3).size(), 24u);
    EXPECT_EQ(Sculpt(recipe, 4).size(), 12u);
    // At rank 3 only `main` is replaced, yet the sleeves turn half blue: `main*.5` is worked out
    // from the palette in force, not when it is first read.
    EXPECT_EQ(Sculpt(recipe, 2).front().corners[0].color, Vec4(0.5f, 0, 0, 1));
    EXPECT_EQ(Sculpt(recipe, 3).front().corners[0].color, Vec4(0, 0, 0.5f, 1));
}

TEST_F(SculptTest, ADecalClearsTheRidgeBehindIt) {
    // The box's upright edge points at the decal, and reaches z = 0.707.
    const Surface surface = Sculpt("<Box turn='0 45 0'/><Decal at='0 0 5' points='-.04 0, .04 0, .04 .1, -.04 .1'/>");
    EXPECT_NEAR(surface.back().Middle().z, 0.711f, 0.002f);
}

TEST_F(SculptTest, DropsOnlyWhatItsOwnBoneBuries) {
    Surface surface = Sculpt("<Box size='3'/><Box/><Box bone='HandR'/>");
    RemoveBuriedFaces(surface);
    // The large box has 27 and the unit box on the hand 1. The other unit box, buried on the same
    // bone as the large one, is gone.
    EXPECT_NEAR(Volume(surface), 28.0f, 1e-3f);
    EXPECT_EQ(std::ranges::count(surface, "HandR", &Face::bone), 12);
}

TEST_F(SculptTest, RefusesFaultyRecipesByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Cube/>", "kit/Sample.xml: Part \"sample\", <Cube>: there is no such shape"},
        {"<Box colour='#ffffff'/>", "there is no attribute colour"},
        {"<Box color='#fff'/>", "\"#fff\" is no colour"},
        {"<Palette a='b' b='a'/><Box color='a'/>", "\"a\" is no colour"},
        {"<Box at='1 2'/>", "at needs one number or three"},
        {"<Box at='1 2 x'/>", "\"x\" is not a number"},
        {"<Tube path='0 0 0 1'/>", "a path needs two points or more"},
        {"<Box on='Foot'/>", "there is no bone Foot"},
        {"<Use part='hat'/>", "there is no Part \"hat\""},
        {"<Use part='sample'/>", "the part contains itself"},
        {"<Box/><Decal at='.4 0 5'/>", "nothing behind it"},
        {"\n<Box>", "kit/Sample.xml:2: "},
    };
    for (const auto& [shapes, reason] : cases) {
        EXPECT_THAT(Refusal([&] { Sculpt(shapes); }), HasSubstr(reason));
    }
}

}  // namespace
}  // namespace ff::builder
