#include "shop/tutorial/PointerTarget.h"

#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

class PointerTargetTest : public WorldTest {
protected:
    // Made first, so a look-up anywhere meets its objects before the page's.
    Object& other = Object::Create("Other");
    Object& otherOk = Object::Create("Button_Ok", &other);
    Object& otherGo = Object::Create("Button_Go", &other);
    Object& page = Object::Create("Page");
    Object& panel = Object::Create("Panel_A", &page);
    Object& panelOk = Object::Create("Button_Ok", &panel);
    Object& hiddenGo = Object::Create("Button_Go", &page);
    Object& topBar = Object::Create("TopBar");
    Object& gold = Object::Create("Gold/Plus", &topBar);
};

TEST_F(PointerTargetTest, NamesAreLookedForShownInsideTheOneBeforeElseAnywhere) {
    hiddenGo.SetActive(false);
    Object& stray = Object::Create("Stray", &other);
    const struct {
        const char* targetUI;
        Object* found;
    } cases[] = {
        {"Button_Ok", &panelOk},
        {"Button_Go", &otherGo},
        {"Panel_A/Button_Ok", &panelOk},
        {"Panel_A/Button_Ok/Ignored", &panelOk},
        {"Panel_A/Stray", &stray},
        {"Missing/Button_Ok", nullptr},
        {"Gold/Plus", &gold},
        {"Nowhere", nullptr},
    };
    for (const auto& [targetUI, found] : cases) {
        EXPECT_EQ(PointerTarget::Find(targetUI, &page, &topBar), found) << targetUI;
    }

    // A hidden page is not searched, and without a page only the shown objects anywhere count.
    page.SetActive(false);
    EXPECT_EQ(PointerTarget::Find("Button_Ok", &page, &topBar), &otherOk);
    EXPECT_EQ(PointerTarget::Find("Button_Ok", nullptr, nullptr), &otherOk);
    other.SetActive(false);
    EXPECT_EQ(PointerTarget::Find("Button_Ok", nullptr, nullptr), nullptr);
}

TEST_F(PointerTargetTest, OnlyATopLeftSpriteOnTheTargetItselfMovesByHalfItsSizeInWholeUnits) {
    const struct {
        Vec2 pivot;
        bool onChild;
        Vec3 moved;
    } cases[] = {
        {{0.0f, 1.0f}, false, {50.0f, -20.0f, 0.0f}},
        {{0.5f, 0.5f}, false, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f}, false, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 1.0f}, true, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& test : cases) {
        Object& target = Object::Create("Target", &page);
        target.SetLocalPosition({10.0f, 20.0f, 3.0f});
        Object& carrier = test.onChild ? Object::Create("Art", &target) : target;
        Sprite& sprite = carrier.Add<Sprite>();
        sprite.SetSize({101.0f, 41.0f});
        sprite.SetPivot(test.pivot);
        PointerTarget::CentreTopLeftSprite(target);
        EXPECT_EQ(target.LocalPosition(), Vec3(10.0f, 20.0f, 3.0f) + test.moved) << test.pivot.x << test.pivot.y;
        target.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace ff
