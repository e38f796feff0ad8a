#include "shop/tutorial/PointerTarget.h"

#include <tuple>

#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

// Objects outside the page share its names and come first, so a look-up anywhere meets them before the page's.
class PointerTargetTest : public WorldTest {
protected:
    static Object& Made(std::string name, Object* parent = nullptr) { return Object::Create(std::move(name), parent); }

    Object& other = Made("Other");
    Object& otherOk = Made("Button_Ok", &other);
    Object& otherGo = Made("Button_Go", &other);
    Object& page = Made("Page");
    Object& panel = Made("Panel_A", &page);
    Object& panelOk = Made("Button_Ok", &panel);
    Object& hiddenGo = Made("Button_Go", &page);
    Object& topBar = Made("TopBar");
    Object& gold = Made("Gold/Plus", &topBar);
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
    // The sprite's pivot, whether it sits on a child, and how far the target moves.
    const std::tuple<Vec2, bool, Vec3> cases[] = {
        {{0.0f, 1.0f}, false, {50.0f, -20.0f, 0.0f}},
        {{0.5f, 0.5f}, false, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f}, false, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 1.0f}, true, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& [pivot, onChild, moved] : cases) {
        Object& target = Object::Create("Target", &page);
        target.SetLocalPosition({10.0f, 20.0f, 3.0f});
        Object& carrier = onChild ? Object::Create("Art", &target) : target;
        Sprite& sprite = carrier.Add<Sprite>();
        sprite.SetSize({101.0f, 41.0f});
        sprite.SetPivot(pivot);
        PointerTarget::CentreTopLeftSprite(target);
        EXPECT_EQ(target.LocalPosition(), Vec3(10.0f, 20.0f, 3.0f) + moved) << pivot.x << pivot.y;
        target.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace ff
