#include "core/data/Table.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "net/Network.h"
#include "shop/tutorial/TutorialUI.h"
#include "tests/battle/BattleFixture.h"
#include "tests/shop/TutorialRows.h"

namespace ff {
namespace {

using TutorialPauseTest = BattleTest;

// A step that points at a control of the battle's screen holds the fight still while it waits, and the fight goes on
// once the control is tapped through the hole.
TEST_F(TutorialPauseTest, AStepHoldsTheBattleUntilItsTargetIsTapped) {
    Begin(eBattle_Mission);
    Object& hud = Object::Create("Hud", Ui());
    Object& speed = Object::Create("Button_Speed", &hud);
    speed.Add<Button>();
    speed.Get<HitArea>()->SetSize({120.0f, 60.0f});

    Table<TutorialTableData>::SetDataList(Rows({{.id = 101,
                                                 .scenario = 1,
                                                 .page = LobbyPage::kAdventureReady,
                                                 .shape = ShapeEnum::kButton,
                                                 .pause = true,
                                                 .target = "Button_Speed"}}));
    Network::Instance->_tutorial = 0;
    TutorialUI& director = Open<TutorialUI>("TutorialUI");
    director.Play(LobbyPage::kAdventureReady, &hud);
    const double pausedAt = Time::Now();
    const float enemyHealth = Enemy(0).HpRatio();
    RunFor(3.0f);
    EXPECT_TRUE(TimeManager::IsStop());
    EXPECT_EQ(Time::Now(), pausedAt);
    EXPECT_EQ(Enemy(0).HpRatio(), enemyHealth);
    ASSERT_TRUE(director.Owner().FindPath("_buttonCollider")->IsActiveInHierarchy());

    director.ClickButton();
    EXPECT_FALSE(TimeManager::IsStop());
    EXPECT_FALSE(director.IsShown());
    EXPECT_TRUE(Until([&] { return Enemy(0).HpRatio() < enemyHealth; }));
}

}  // namespace
}  // namespace ff
