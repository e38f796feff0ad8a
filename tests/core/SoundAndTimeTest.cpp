/*
 * Tests the sound manager and the factors of the game's time scale. Each sound has a source on a
 * child object named after it, so the tests find sources by name and compare the list of those
 * still playing. Music is checked in the middle of a fade by running a few frames and reading
 * volumes. The time tests need only a bare world: they call static methods and read the resulting
 * scale.
 */
#include "core/dialogs/ResultText.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SoundTest : public GameTest {
protected:
    // Gives null if there is no such child, which is how a test sees that a finished track has
    // been removed.
    AudioSource* Source(std::string_view name) {
        Object* object = sound.Owner().Find(name);
        return object ? object->Get<AudioSource>() : nullptr;
    }

    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const AudioSource* source : sound.Owner().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) {
                names.push_back(source->Owner().Name());
            }
        }
        return names;
    }

    SoundManager& sound = *SoundManager::Instance;
};

TEST_F(SoundTest, AFifthEffectStopsTheOldestEvenIfItWasRestarted) {
    for (const char* name : {"Hit", "Heal", "Buff", "Click", "Hit", "NoSuchSound", "Coin"}) {
        sound.PlaySound(name);
    }
    // "Hit" is started again but keeps its old place, so it is still the oldest when "Coin"
    // arrives as the fifth. The unknown sound takes no place.
    EXPECT_THAT(Playing(), ElementsAre("Heal", "Buff", "Click", "Coin"));

    sound.PlaySound("Heal", 0.25f);
    RunFor(5.0f);
    sound.PlaySound("Heal");
    EXPECT_THAT(Playing(), ElementsAre("Heal"));
    // The second call gives no volume, and the source keeps the 0.25 set before.
    EXPECT_EQ(Source("Heal")->Volume(), 0.25f);
    // One child for each of the five known sounds: a repeated sound uses its source again.
    EXPECT_EQ(sound.Owner().Children().size(), 5u);
}

TEST_F(SoundTest, TracksCrossFadeInGameTime) {
    sound.PlayMusic("LobbyBGM");
    RunFor(1.0f);
    sound.PlayMusic("LobbyBGM");
    EXPECT_EQ(Source("LobbyBGM")->Volume(), 1.0f);

    sound.PlayMusic("BattleBGM");
    RunFor(0.2f, 0.1f);
    // Only the 0.2 seconds before the stop count. They move both volumes by 0.34, a rate of 1.7 a
    // second.
    Time::SetScale(0.0f);
    RunFor(1.0f);
    EXPECT_NEAR(Source("LobbyBGM")->Volume(), 0.66f, 0.001f);
    EXPECT_NEAR(Source("BattleBGM")->Volume(), 0.34f, 0.001f);

    Time::SetScale(1.0f);
    // A third track in the middle of a fade cuts off the oldest at once, and the second begins to
    // fade out.
    sound.PlayMusic("BossBGM");
    EXPECT_THAT(Playing(), ElementsAre("BattleBGM", "BossBGM"));
    RunFor(0.4f, 0.1f);
    EXPECT_EQ(Source("BattleBGM"), nullptr);

    // A missing track still ends the current one and leaves silence, along with an error.
    sound.PlayMusic("Silence");
    RunFor(1.0f);
    EXPECT_THAT(Playing(), ElementsAre());
    EXPECT_THAT(TakeErrors(), Contains("There isn't sound : Sounds/Silence"));
}

TEST_F(SoundTest, TheSwitchesAreStoredWithOrWithoutATrack) {
    sound.SetMusicOnOff(0);
    sound.PlaySound("Hit");
    sound.SetSoundOnOff(0);
    // The default passed here is 1, so a 0 can come only from the stored setting.
    EXPECT_EQ(Service<Settings>().GetInt("BGM", 1), 0);
    EXPECT_EQ(Service<Settings>().GetInt("SoundOnOff", 1), 0);

    // The track is silent but remembered, and it starts once music is switched on. "Hit" began
    // before sounds were switched off and is allowed to finish.
    sound.PlayMusic("LobbyBGM");
    sound.PlaySound("Heal");
    EXPECT_THAT(Playing(), ElementsAre("Hit"));
    sound.SetMusicOnOff(1);
    EXPECT_THAT(Playing(), ElementsAre("Hit", "LobbyBGM"));
}

TEST_F(SoundTest, ButtonsClick) {
    ShowMessage("Hello");
    TapOk();
    EXPECT_THAT(Playing(), ElementsAre("Click"));
}

using TimeManagerTest = WorldTest;

TEST_F(TimeManagerTest, TheScaleIsTheProductOfItsFactors) {
    TimeManager::SetDefaultTimeScale(2.0f);
    // Without the setting the skill does not change the scale. With it the skill multiplies by 3:
    // 2 x 3 x 0.25 is 1.5, and 0.5 remains when the skill ends.
    TimeManager::OnAwakeHeroSkill();
    EXPECT_EQ(Time::Scale(), 2.0f);

    Service<Settings>().SetInt("AwakeHeroSkillAcceleration", 1);
    TimeManager::OnAwakeHeroSkill();
    TimeManager::SetAnimationTimeScale(0.25f);
    EXPECT_EQ(Time::Scale(), 1.5f);
    TimeManager::OffAwakeHeroSkill();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(TimeManagerTest, OneResumeUndoesAnyNumberOfStopsAndChangesMeanwhileAreLost) {
    TimeManager::SetDefaultTimeScale(3.0f);
    // A resume without a stop must change nothing.
    TimeManager::Resume();
    TimeManager::Stop();
    TimeManager::SetDefaultTimeScale(2.0f);
    // The second stop may not remember the current scale of zero, or the one resume would bring
    // back a standing clock.
    TimeManager::Stop();
    EXPECT_EQ(Time::Scale(), 0.0f);

    TimeManager::Resume();
    EXPECT_EQ(Time::Scale(), 3.0f);
    TimeManager::SetAnimationTimeScale(2.0f);
    EXPECT_EQ(Time::Scale(), 6.0f);
}

}  // namespace
}  // namespace ff
