// The way home waits while the game is busy, and judges what its last step led to before it says the player is stuck.
#include <gtest/gtest.h>

#include "core/dialogs/Indicators.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::drive {
namespace {

// Holds the busy indicator up until a moment of real time, as a slow answer would, and then goes.
class SlowAnswer final : public Component {
public:
    double until = 0.0;

private:
    void Update() override {
        const bool isWaiting = Time::RealNow() < until;
        WaitUI::SetShown(isWaiting);
        if (!isWaiting) {
            Owner().Destroy();
        }
    }
};

REGISTER_COMPONENT(SlowAnswer);

TEST(Home, TakesItsLastStepAndLooksWhereItLed) {
    Player player({.seed = 3});
    RunScript(player, "login veteran\ntap Button_Battle\nuntil reachable Button_Stage1");
    // One back key leads from the map to the main lobby, and the answer leaves time for that key alone.
    const double patience = Player::kHomeSteps * Player::kHomePauseSeconds;
    Object::Create("SlowAnswer").Add<SlowAnswer>().until = Time::RealNow() + patience - Player::kHomePauseSeconds / 2;
    RunScript(player, "home");
    EXPECT_TRUE(IsReachable("Button_Battle"));
    player.Finish();
}

}  // namespace
}  // namespace ff::drive
