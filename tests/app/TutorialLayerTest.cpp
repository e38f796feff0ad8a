// Where the tutorial lies in the real scene decides which taps it takes: over every page and pop-up, under the dialogs
// and the busy indicators (the connection's is the request's look, at the same depth), with its hole over its blocker.
// And the player must see the button that the hole leads to just where it is, the page that a dialogue talks about,
// and the banner of a new level that comes with a step.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/dialogs/Indicators.h"
#include "core/dialogs/MessageBoxUI.h"
#include "engine/scene/World.h"
#include "engine/ui/Boxes.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTree.h"
#include "lobby/home/LevelUpUI.h"
#include "shop/tutorial/TutorialUI.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff {
namespace {

using testing::HasSubstr;

std::string TopmostAt(Vec2 point) {
    const HitArea* area = TopmostHit(point);
    return area ? area->Owner().Path() : "nothing";
}

TEST(TutorialLayer, TakesTapsUnderTheDialogsAndBusyIndicatorsAndOverEverythingElse) {
    drive::Player player;
    drive::RunScript(player, "login new tutorial");
    // The welcome's two dialogues, then the one before the step that points at the Battle button.
    for (const auto& [step, lines] : {std::pair{101, 4}, std::pair{102, 2}, std::pair{201, 2}}) {
        drive::RunScript(player, fmt::format("until tutorial step {}\nuntil shown _spriteBgDialog", step));
        for (int line = 0; line < lines; ++line) {
            drive::RunScript(player, "tap _spriteBgDialog\nwait 0.2");
        }
    }
    drive::RunScript(player, "until tutorial step 202\nuntil reachable _buttonCollider");
    const Vec2 hole = Center(TutorialUI::Instance->Hole()->ScreenRect());
    Object& root = World::Current().Root();

    // The copy above the overlay covers the real button exactly, and the hole matches its hit area.
    const Object& copies = *TutorialUI::Instance->Owner().FindPath("_layerObjectRoot");
    ASSERT_EQ(copies.Children().size(), 1u);
    const Object& real = *root.Find("Button_Battle");
    const Box2 realRect = real.Get<Sprite>()->ScreenRect();
    const Box2 copyRect = copies.Children().front()->Get<Sprite>()->ScreenRect();
    EXPECT_LT(glm::distance(copyRect.min, realRect.min) + glm::distance(copyRect.max, realRect.max), 0.01f);
    const Box2 holeRect = TutorialUI::Instance->Hole()->ScreenRect();
    const Box2 areaRect = real.Get<HitArea>()->ScreenRect();
    EXPECT_LT(glm::distance(holeRect.min, areaRect.min) + glm::distance(holeRect.max, areaRect.max), 0.01f);

    const Vec2 elsewhere{640.0f, 400.0f};

    const struct {
        const char* what;
        std::function<void(bool)> show;
        const char* atHole;
        const char* elsewhere;
    } cases[] = {
        {"nothing more", [](bool) {}, "_buttonCollider", "ButtonPanel"},
        {"a pop-up", [&](bool shown) { root.Find("ChangeNickNameUI")->SetActive(shown); }, "_buttonCollider",
         "ButtonPanel"},
        {"the message box",
         [](bool shown) {
             if (shown) {
                 MessageBoxUI::Instance->PushMessageBox("Hello");
             } else {
                 MessageBoxUI::Instance->Hide();
             }
         },
         "MessageBoxUI", "MessageBoxUI"},
        {"the request indicator", [](bool shown) { WaitUI::SetShown(shown); }, "WaitUI", "WaitUI"},
    };
    for (const auto& test : cases) {
        test.show(true);
        player.Step();
        EXPECT_THAT(TopmostAt(hole), HasSubstr(test.atHole)) << test.what;
        EXPECT_THAT(TopmostAt(elsewhere), HasSubstr(test.elsewhere)) << test.what;
        test.show(false);
        player.Step();
    }
}

Box2 RectOf(std::string_view name) {
    const Object* object = World::Current().Root().Find(name);
    const UiBox* element = object ? object->Get<UiBox>() : nullptr;
    return element ? element->ScreenRect() : kNowhere;
}

bool Inside(const Box2& inner, const Box2& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// A dialogue explains the page behind it, so it covers no more of it than its box: both speakers, the one who talks
// and the one who listens, stand inside the box, and the lines keep clear of them.
TEST(TutorialLayer, DialogueCoversNoMoreOfThePageThanItsBox) {
    drive::Player player;
    drive::RunScript(player, "login new tutorial\nuntil tutorial step 101\nuntil shown _spriteBgDialog");
    for (int line = 0; line < 4; ++line) {
        drive::RunScript(player, "tap _spriteBgDialog\nwait 0.2");
    }
    drive::RunScript(player, "until tutorial step 102\nuntil shown _npcImage_Left\nuntil shown _npcImage_Right");

    const Box2 box = RectOf("_spriteBgDialog");
    ASSERT_FALSE(IsEmpty(box));
    for (const char* picture : {"_npcImage_Left", "_npcImage_Right"}) {
        const Box2 rect = RectOf(picture);
        ASSERT_FALSE(IsEmpty(rect)) << picture;
        EXPECT_TRUE(Inside(rect, box)) << picture;
        for (const char* words : {"_npcTextLabel_Right", "_npcNameLabel_Right"}) {
            EXPECT_TRUE(IsEmpty(Intersection(rect, RectOf(words)))) << picture << " over " << words;
        }
    }
}

// The banner of a new level comes back from a battle together with a step of the tour. It lies over the overlay, not
// dimmed under it, and a tap on the dialogue beneath still gets there.
TEST(TutorialLayer, LevelUpBannerLiesOverTheOverlayAndLetsTapsThrough) {
    drive::Player player;
    drive::RunScript(player, "login new tutorial\nuntil tutorial step 101\nuntil reachable _spriteBgDialog");
    LevelUpUI::Instance->Show();
    player.Step();

    const Object& uiRoot = *World::Current().Root().Find("UIRoot");
    const std::vector<UiItem> painted = Flatten(*uiRoot.Get<UiRoot>(), UiPurpose::kPainting);
    const auto place = [&](std::string_view name) {
        const auto found =
            std::ranges::find_if(painted, [&](const UiItem& item) { return item.component->Owner().Name() == name; });
        return found == painted.end() ? -1 : static_cast<int>(found - painted.begin());
    };
    ASSERT_GE(place("_spriteBgDialog"), 0);
    EXPECT_GT(place("Label_Level"), place("_spriteBgDialog"));
    EXPECT_GT(place("Label_Level"), place("_npcTextLabel_Left"));
    EXPECT_THAT(TopmostAt(Center(RectOf("_spriteBgDialog"))), HasSubstr("_spriteBgDialog"));
}

}  // namespace
}  // namespace ff
