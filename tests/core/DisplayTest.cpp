/*
 * Tests the animated figures and the hero card of the user interface. A figure works out its clips
 * from the name of its model and from the clips in its player, so most tests build a bare model
 * with chosen names and check which clip plays after a tap or some time. Others turn the figure by
 * tween or drag and read its forward direction, or load a table and a bundle in memory to see
 * where effects are attached. The card is checked through its title and the sprite of its stars.
 */
#include "core/data/Table.h"
#include "core/display/SimpleCardSlot.h"
#include "core/display/UICharacter.h"
#include "core/resources/ResourceManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/HitArea.h"
#include "tests/support/GameTest.h"
#include "tests/support/engine/MemorySource.h"

namespace ff {
namespace {

class DisplayTest : public GameTest {
protected:
    // A figure of that name whose clips last a second each.
    UICharacter& Figure(std::string name, std::initializer_list<const char*> clips) {
        Object& model = Object::Create(std::move(name), Ui());
        model.SetLocalScale(Vec3(150.0f));
        ClipPlayer& player = model.Add<ClipPlayer>();
        for (const char* clip : clips) {
            player.AddClip(std::make_shared<Clip>(Clip{.name = clip, .length = 1.0f}));
        }
        // The figure is added last, when the model already has its name and clips: one test
        // expects the standing clip to play before any step is taken.
        return model.Add<UICharacter>();
    }

    static bool Plays(const UICharacter& figure, std::string_view clip) {
        return figure.Owner().Get<ClipPlayer>()->IsPlaying(clip);
    }

    void Point(PointerEvent::Phase phase, Vec2 position) {
        // A step follows each push, so every phase of a drag gets a frame of its own.
        Service<Input>().Push(PointerEvent{phase, position});
        Step();
    }
};

TEST_F(DisplayTest, AFigureGreetsInItsCostumeAndThenStandsAgain) {
    // "X1" selects the clips and "C2" the costume, so "X1_stand_C2" wins over the plain
    // "X1_stand". The tap then finds the model without the "(Clone)" of its first name.
    const UICharacter& figure = Figure("X1_C2(Clone)", {"X1_stand", "X1_stand_C2", "X1_stand1_C2"});
    EXPECT_TRUE(Plays(figure, "X1_stand_C2"));
    Tap("X1_C2");
    EXPECT_TRUE(Plays(figure, "X1_stand1_C2"));
    // The time outlasts the greeting of one second. Afterwards the figure plays the plain standing
    // clip, not the one of its costume.
    RunFor(1.2f);
    EXPECT_TRUE(Plays(figure, "X1_stand"));
}

TEST_F(DisplayTest, AFigureWithoutTheUsualClipsUsesTheOthers) {
    // There is neither a "stand" nor a "stand1" clip here, so "idle" and "touch" take their
    // places.
    const UICharacter& figure = Figure("X1_3", {"X1_idle", "X1_touch"});
    Step();
    EXPECT_TRUE(Plays(figure, "X1_idle"));
    Tap("X1_3");
    EXPECT_TRUE(Plays(figure, "X1_touch"));
}

TEST_F(DisplayTest, AClipThatTheModelLacksComesFromTheBundles) {
    const auto bundle = std::make_shared<MemorySource>();
    bundle->files["X1_wave.xml"] = "<Clip length='1'/>";
    ResourceManager::Instance->AddBundle("Animation/X1", bundle);
    UICharacter& figure = Figure("X1_3", {"X1_stand"});
    // The model has no such clip, so "wave" is looked up as "X1_wave" in the bundle for
    // "Animation/X1". "bow" is in neither place: the call returns false and leaves the running
    // clip alone.
    EXPECT_TRUE(figure.PlayAnimation("wave"));
    EXPECT_FALSE(figure.PlayAnimation("bow"));
    EXPECT_TRUE(Plays(figure, "X1_wave"));
}

TEST_F(DisplayTest, TheSlowTurnGoesOnWhileTimeStands) {
    UICharacter& figure = Figure("X1", {});
    figure.StartTweenRotation();
    // With a scale of zero, game time stands still, so the figure can reach the negative x axis
    // only if its turn runs on unscaled time.
    Time::SetScale(0.0f);
    RunFor(12.5f);
    EXPECT_NEAR(figure.Owner().Forward().x, -1.0f, 0.01f);
}

TEST_F(DisplayTest, ADragSpinsAFigureWhichSlowsDownAfterTheRelease) {
    Object& model = Figure("X1", {}).Owner();
    Step();
    const Vec2 middle = Center(model.Get<HitArea>()->ScreenRect());
    Point(PointerEvent::Phase::kDown, middle);
    Point(PointerEvent::Phase::kMove, middle + Vec2(200, 0));
    // The sine of five degrees is 0.0872, and the limit applies however far the pointer has moved.
    EXPECT_NEAR(model.Forward().x, -0.0872f, 0.0001f);  // Five degrees, the most in one frame.

    Point(PointerEvent::Phase::kUp, middle + Vec2(200, 0));
    // The sine of ten degrees is about 0.174, so the frame of the release must turn the figure by
    // nearly five degrees more.
    EXPECT_LT(model.Forward().x, -0.17f);
    RunFor(2.6f);
    const Quat resting = model.LocalRotation();
    // The rotations are compared exactly, so the spin must have ended altogether and not just
    // become slow.
    Step();
    EXPECT_EQ(model.LocalRotation(), resting);
}

TEST_F(DisplayTest, AnEffectGoesToItsBoneOrElseBesideTheModel) {
    const auto bundle = std::make_shared<MemorySource>();
    bundle->files["Glow.xml"] = "<Object name='Glow'/>";
    ResourceManager::Instance->AddBundle("Sparks", bundle);
    // Both effects share one prefab and differ only in the bone. No row is given for kLevelUp,
    // which is why asking for it yields null.
    ASSERT_TRUE(GameTables().Load("EffectInfoTable", R"(<EffectInfoTable><EffectInfos>
        <EffectInfo EffectID="kHit" Prefab="Sparks/Glow" Bone="Top"/>
        <EffectInfo EffectID="kDie" Prefab="Sparks/Glow" Bone="NoSuchBone"/></EffectInfos></EffectInfoTable>)"));
    UICharacter* figure = UICharacter::Create("H01_1", Ui());
    ASSERT_TRUE(figure);
    Object* top = figure->Owner().Find("Top");
    EXPECT_TRUE(Plays(*figure, "H01_stand"));

    EXPECT_EQ(figure->CharacterAddEffect(EffectID::kHit, true)->Parent(), top);
    // With false the effect is placed where the bone is but gets no parent, so it does not follow
    // the model.
    const Object* loose = figure->CharacterAddEffect(EffectID::kHit, false);
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_EQ(loose->Position(), top->Position());
    // The model has no bone of this name, so the effect goes under the model's own parent.
    EXPECT_EQ(figure->CharacterAddEffect(EffectID::kDie, true)->Parent(), Ui());
    EXPECT_EQ(figure->CharacterAddEffect(EffectID::kLevelUp, true), nullptr);
}

TEST_F(DisplayTest, ACardShowsItsHeroOrNothing) {
    SimpleCardSlot& card = Open<SimpleCardSlot>("SimpleCardSlot");
    const Sprite& stars = *card.Owner().Find("_gradeIcon")->Get<Sprite>();
    card.SetCardBaseInfo(nullptr);
    EXPECT_EQ(card.GetCardTitleString(), "");

    // The arguments after the slot and the table id are the level and the number behind the plus
    // sign: 12 and 2 give "Lv.12" and "+2".
    card.SetCardInfo(std::make_shared<CardInfo>(MakeHero(0, 1003, 12, 2)));
    EXPECT_EQ(card.GetCardTitleString(), "[6799FF]Lv.12 Bram +2[-]");
    EXPECT_EQ(stars.SpriteName(), "CARD-STAR_03");

    // The card still shows a hero when the loop begins, so an id without a hero has to blank the
    // title and the stars, and a null pointer has to leave them blank.
    for (const CardInfoPtr& absent : {std::make_shared<CardInfo>(MakeHero(0, 777)), CardInfoPtr()}) {
        card.SetCardInfo(absent);
        EXPECT_EQ(card.GetCardTitleString(), "");
        EXPECT_EQ(stars.SpriteName(), "");
    }
}

}  // namespace
}  // namespace ff
