/*
 * Hides objects by name, adds copies under an overlay and calls Restore with different values, to
 * check what stays held and what is let go. Restore(1) holds everything, and the other values
 * tried empty both lists.
 */
#include "shop/tutorial/HeldObjects.h"

#include "engine/scene/Object.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

class HeldObjectsTest : public WorldTest {
protected:
    Object& page = Object::Create("Page");
    Object& menu = Object::Create("Menu", &page);
    Object& chat = Object::Create("Chat");
    Object& overlay = Object::Create("Overlay");
    HeldObjects held;
};

TEST_F(HeldObjectsTest, NamesAreFoundOnThePageEvenHiddenElseShownAnywhere) {
    menu.SetActive(false);
    Object& elsewhereHidden = Object::Create("Far");
    elsewhereHidden.SetActive(false);
    // Four names give two entries: Nope matches nothing, and Far is hidden and not under the page.
    held.HideNamed("Menu,Nope,Chat,Far", &page);
    ASSERT_EQ(held.Hidden().size(), 2u);
    EXPECT_EQ(held.Hidden()[0].Get(), &menu);
    EXPECT_EQ(held.Hidden()[1].Get(), &chat);
    EXPECT_FALSE(chat.IsActiveSelf());

    chat.SetActive(true);
    held.HideAgain();
    EXPECT_FALSE(chat.IsActiveSelf());
}

TEST_F(HeldObjectsTest, HoldingKeepsAllAndTheNextRestoreLetsEveryCopyGo) {
    const struct {
        int hold;
        bool shownAgain;
    } cases[] = {{0, true}, {2, false}, {-1, false}};
    for (const auto& test : cases) {
        held.HideNamed("Chat", &page);
        held.AddCopy(Object::Create("first", &overlay));
        held.Restore(1);
        held.AddCopy(Object::Create("second", &overlay));
        held.Restore(1);
        EXPECT_EQ(overlay.Children().size(), 2u);
        EXPECT_FALSE(chat.IsActiveSelf());

        // Zero also shows the hidden objects again, while 2 and -1 forget them and leave them
        // hidden.
        held.Restore(test.hold);
        EXPECT_EQ(overlay.Find("first"), nullptr) << test.hold;
        EXPECT_EQ(overlay.Find("second"), nullptr) << test.hold;
        EXPECT_EQ(held.CopyCount(), 0u);
        EXPECT_TRUE(held.Hidden().empty());
        EXPECT_EQ(chat.IsActiveSelf(), test.shownAgain) << test.hold;
        // The next case looks Chat up by name, and away from the page that finds it only while it
        // is shown.
        chat.SetActive(true);
        Step();
    }
}

}  // namespace
}  // namespace ff
