#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/paint/Fonts.h"
#include "screens/battle/BattleSettings.h"
#include "tests/battle/HudFixture.h"

namespace ff {
namespace {

// A base of its own, so that the context outlives the world.
struct HiddenWindow {
    Window window{{.size = {64, 64}, .offscreen = true}};
};

class PreparedGlyphsTest : public HiddenWindow, public HudTest {
protected:
    // The priestess's first skill has the longest name and description.
    PreparedGlyphsTest() { SetParty({kKnight, kArcher, kWitch, kPriestess}, 5); }

    static int64_t Rasterized() { return Service<Fonts>().RasterizedCount(); }

    // Steps and draws each frame, as the game does, for as long as a number lives.
    void PlayAndDraw(float seconds) {
        for (float played = 0.0f; played < seconds; played += kFrameSeconds) {
            Step();
            Service<Renderer>().Draw(1280, 720);
        }
    }

    static RowPtr<Skill> Attack() { return Table<Skill>::GetProperty(10110); }
};

TEST_F(PreparedGlyphsTest, NoDamageNumberMakesAGlyphOnceTheBattleHasLoaded) {
    Hold();
    PlayAndDraw(0.5f);
    const int64_t before = Rasterized();

    // Every digit, in several places of a number, as damage and as healing, through the whole of their clip.
    Enemy(0).SetHp(-1234.0f, &Player(0), *Attack());
    Enemy(1).SetHp(-56789.0f, &Player(0), *Attack());
    PlayAndDraw(0.3f);
    Player(0).SetHp(-9087.0f, &Enemy(0), *Attack());
    Enemy(0).SetHp(65.0f, nullptr, *Attack());
    Player(1).SetHp(-4321.0f, &Enemy(0), *Attack());
    PlayAndDraw(1.4f);

    EXPECT_EQ(Rasterized(), before);
}

// The opening banner swells from nearly twice its size, and a chosen skill shows its name and what it does.
TEST_F(PreparedGlyphsTest, TheScreenItsBannerAndAChosenSkillsWordsMakeNoGlyphOnceTheBattleHasLoaded) {
    Hold();
    const int64_t before = Rasterized();

    PlayAndDraw(0.2f);
    Tap("Button_Auto");
    Tap("Hero4/_skillSlot1");
    for (int index = 0; index < kSkillSlotCount; ++index) {
        Skills().SetServerSkillCoolTime(index, 0);
    }
    PlayAndDraw(1.0f);

    ASSERT_TRUE(IsShown("_useSkillInfoPanel"));
    EXPECT_EQ(Rasterized(), before);
}

}  // namespace
}  // namespace ff
