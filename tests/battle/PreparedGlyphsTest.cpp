#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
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
    static std::string TextOf(std::string_view label) { return Hud().Owner().Find(label)->Get<Label>()->Text(); }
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

// The lines grow by a digit and a separator at a time, and a number that grows moves whatever follows it.
TEST_F(PreparedGlyphsTest, TheWorldBossLinesOfDamageAndGoldMakeNoGlyphOnceTheBattleHasLoaded) {
    Hold(eBattle_Boss);
    PlayAndDraw(0.2f);
    ASSERT_TRUE(IsShown("Label_BossGetGold"));
    const int64_t before = Rasterized();

    for (const float damage : {7.0f, 1226.0f, 8642.0f, 45913.0f, 853206.0f, 2540127.0f}) {
        Battle().AddBossDamage(-damage, kKnight);
        PlayAndDraw(kFrameSeconds);
    }

    EXPECT_EQ(TextOf("Label_BossDamage"), "Damage dealt  [ffd95e]3,449,121[-]");
    EXPECT_EQ(TextOf("Label_BossGetGold"), "Gold earned  [ffd95e]10,000[-]");
    EXPECT_EQ(Rasterized(), before);
}

// Both words float up from nearly twice their size over the bar of the unit that is hit.
TEST_F(PreparedGlyphsTest, CriticalHitsAndDodgesMakeNoGlyphOnceTheBattleHasLoaded) {
    Hold();
    PlayAndDraw(0.2f);
    const int64_t before = Rasterized();

    // Nine in ten at most.
    Player(0)._criticalRatio = 100;
    Enemy(0)._dodgeRatio = 100;
    bool critical = false;
    bool dodged = false;
    for (int hit = 0; hit < 3; ++hit) {
        Enemy(0).SD(Player(0), *Attack());
        PlayAndDraw(0.4f);
        critical = critical || IsShown("CriticalLabelUI(Clone)");
        dodged = dodged || IsShown("MissLabelUI(Clone)");
    }

    ASSERT_TRUE(critical && dodged);
    EXPECT_EQ(Rasterized(), before);
}

}  // namespace
}  // namespace ff
