// The built models, scenes and effects, as the engine sees them.
#include <fmt/format.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/FolderSource.h"
#include "engine/base/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

// Works on the finished output below ContentFolder, so the content has to be built before these
// tests can run.
class StagingTest : public WorldTest {
protected:
    StagingTest() { SetPackage(std::make_shared<FolderSource>(ContentFolder() / "package")); }

    static std::shared_ptr<const AssetSource> Bundle(const std::string& name) {
        // The bundle is a zip file read whole; `value` throws if it could not be read, so a
        // missing bundle fails the test here.
        return OpenBundle(name, ReadFile(ContentFolder() / "cdn/bundles/1.0.0" / (name + ".zip")).value());
    }

    // Throws instead of returning null, so a test can use the result at once, and a missing object
    // is reported by its name.
    static Object& Required(const std::string& name) {
        Object* object = Object::FindActive(name);
        if (!object) {
            throw std::runtime_error("The scene has no " + name);
        }
        return *object;
    }

    // From head to foot, and clear of the bars along the top and the bottom.
    static void ExpectAHeroInViewAt(const Object& stand) {
        const Vec3 feet = Camera::Main()->WorldToScreen(stand.Position());
        // The head is taken to be 2 units above the stand. Screen height counts upwards here, so
        // the feet have to stay above 135 and the head below 630.
        const Vec3 head = Camera::Main()->WorldToScreen(stand.Position() + Vec3(0, 2, 0));
        EXPECT_THAT(feet.x, testing::AllOf(testing::Gt(100), testing::Lt(1180))) << stand.Name();
        EXPECT_GT(feet.y, 135) << stand.Name();
        EXPECT_LT(head.y, 630) << stand.Name();
    }
};

TEST_F(StagingTest, EveryBattleSceneShowsBothSidesFacingEachOther) {
    for (const char* scene : {"Stage_Forest", "Stage_Desert", "Stage_Snow", "Arena", "tower01", "BossBattle_01",
                              "GuildBossBattle_01", "daillydungeon", "arousaldungeon"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Service<Scenes>().Load(scene));
        // The backdrop must not hang below the root of the battle, while the camera must hang
        // below its own position object, so that moving the one carries the other along.
        EXPECT_FALSE(Required("BG_Mesh").IsWithin(Required("Root_Battle")));
        EXPECT_TRUE(Camera::Main()->Owner().IsWithin(Required("Position_Camera")));
        // `towards` is the sign of x in which a side looks. Multiplying by it lets the same limits
        // serve both sides: a right slot that looks along -1 gives -1 * -1 = 1, which is above
        // 0.9.
        for (const auto& [side, team, towards] : {std::tuple{'L', "Team_Left", 1.0f}, {'R', "Team_Right", -1.0f}}) {
            for (int place = 1; place <= 5; ++place) {
                Object& slot = Required(fmt::format("{}1_0{}", side, place));
                ExpectAHeroInViewAt(slot);
                EXPECT_EQ(slot.Parent(), &Required(team));
                EXPECT_GT(slot.Forward().x * towards, 0.9f);
                // The spot from which an attacker strikes lies more than one unit in front of the
                // slot, on the enemy's side.
                EXPECT_GT((slot.Find("AttackPosition")->Position() - slot.Position()).x * towards, 1.0f);
            }
        }

        // The battle waits for these two to end.
        for (const char* clip : {"Shake_Tower_start", "Shake_Battle_Finish"}) {
            ClipPlayer& player = *Camera::Main()->Owner().Get<ClipPlayer>();
            // Play itself must succeed, since a clip that never started would also count as not
            // playing below.
            EXPECT_TRUE(player.Play(clip));
            // Two seconds is the longest that either clip may take; one that loops would still be
            // playing.
            RunFor(2.0f, 0.1f);
            EXPECT_FALSE(player.IsPlaying()) << clip;
        }
    }
}

TEST_F(StagingTest, BothLobbiesShowFiveHeroesFromTheFront) {
    for (const char* scene : {"Lobby_v01", "Lobby_v01Night"}) {
        ASSERT_TRUE(Service<Scenes>().Load(scene));
        for (int place = 1; place <= 5; ++place) {
            const Object& stand = Required(fmt::format("Lobby_CH0{}", place));
            ExpectAHeroInViewAt(stand);
            // The directions of hero and camera must be nearly opposite. Face to face gives -1,
            // and -0.8 allows a turn of about 37 degrees.
            EXPECT_LT(glm::dot(stand.Forward(), Camera::Main()->Owner().Forward()), -0.8f);
        }
    }
}

TEST_F(StagingTest, OnlyTheMarksOfLastingStatesOutstayTwoSeconds) {
    const auto effects = Bundle("arts_effect");
    std::map<std::string, Handle<Object>> spawned;
    for (const std::string& path : effects->List("")) {
        // Effects are kept by file name without folder or ending, which are the names compared at
        // the end. The handles do not keep their objects alive: one that has removed itself turns
        // false.
        spawned[Asset{effects, path}.Stem()] = Instantiate(Asset{effects, path});
    }
    // A little more than two seconds, so that an effect that ends right on the mark is not taken
    // for a lasting one.
    RunFor(2.2f, 0.05f);

    std::erase_if(spawned, [](const auto& effect) { return !effect.second; });
    using testing::Key;
    // The map is sorted by name, so the expected names must be in that order too. A new effect
    // that never ends fails here until it is added to the list.
    EXPECT_THAT(spawned, testing::ElementsAre(Key("Common_Chaos"), Key("Common_Death"), Key("Common_Notmove"),
                                              Key("Common_Stun"), Key("Common_Unbeatable"), Key("FX_HeroTranscend01"),
                                              Key("FX_HeroTranscend02"), Key("FX_HeroTranscend03")));
}

TEST_F(StagingTest, EveryMissileLoadsAndLastsUntilTheGameRemovesIt) {
    const auto missiles = Bundle("arts_effect_fx_projectile");
    for (const std::string& path : missiles->List("")) {
        const Handle<Object> missile = Instantiate(Asset{missiles, path});
        RunFor(3.0f, 0.1f);
        // A missile that removed itself within the three seconds would have turned its handle
        // false.
        EXPECT_TRUE(missile) << path;
    }
}

// The file's axes differ from the game's, so a wrong sign would swap the hands or swing the blow backwards.
TEST_F(StagingTest, TheKnightStrikesForwardsWithHisRightHand) {
    Object& knight = *Instantiate(Asset{Bundle("arts_character_prefab"), "H01_1.glb"});
    ClipPlayer& player = *knight.Get<ClipPlayer>();
    ASSERT_TRUE(player.CrossFade("H01_attack1", 0.0f, 0.0f));
    // Moves the clip to a time, steps the world so that the bones take up that pose, and returns a
    // point 0.8 along the hand's own y axis, out where the sword is.
    const auto swordAt = [&](float seconds) {
        player.Seek(seconds);
        Step();
        return knight.Find("HandR")->LocalToWorld(Vec3(0.0f, 0.8f, 0.0f));
    };

    // Early in the clip the sword is drawn back: on the side of positive x, the knight's right,
    // and behind him at negative z.
    const Vec3 woundUp = swordAt(0.15f);
    EXPECT_GT(woundUp.x, 0.2f);
    EXPECT_LT(woundUp.z, -0.4f);
    const auto& events = player.FindClip("H01_attack1")->events;
    // The time comes from the clip's own event and not from a fixed number, so the blow must be
    // well forward at the very moment the hit is reported.
    EXPECT_GT(swordAt(std::ranges::find(events, "SkillAttacked", &ClipEvent::name)->time).z, 1.2f);
}

}  // namespace
}  // namespace ff
