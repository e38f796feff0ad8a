/*
 * Shows two hints in turn in the message bubble and checks that its background is fitted to the
 * printed text and placed at the height given by the row.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/tutorial/RequestMessageUI.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

class RequestMessageTest : public GameTest {
protected:
    RequestMessageUI& bubble = Open<RequestMessageUI>("RequestMessageUI");
    // The first label and the first sprite below the bubble, looked up through it, so both must be
    // declared after it.
    Label& text = *bubble.Owner().GetInChildren<Label>();
    Sprite& background = *bubble.Owner().GetInChildren<Sprite>();
};

TEST_F(RequestMessageTest, TheBubbleHugsEachHintAtItsRowsHeight) {
    EXPECT_FALSE(bubble.IsShown());
    const struct {
        const char* text;
        int position;
    } cases[] = {{"Tap the glowing gate.", 120}, {"Heroes grow stronger when they rest together.", -200}};
    Vec2 previous;
    for (const auto& [hint, position] : cases) {
        RequestMessageTableData row;
        row.Text = hint;
        row.Position = position;
        bubble.Show(row);
        // The sizes are read only after a step has run.
        Step();
        EXPECT_TRUE(bubble.IsShown());
        EXPECT_EQ(text.Text(), hint);
        const Vec2 printed = text.PrintedSize();
        // The second hint is longer, so its bubble must grow.
        EXPECT_GT(printed.x, previous.x) << hint;
        // The background is 40 units wider and 16 higher than the text.
        EXPECT_EQ(background.Size(), printed + Vec2(40.0f, 16.0f)) << hint;
        EXPECT_EQ(background.Owner().LocalPosition(), Vec3(0.0f, static_cast<float>(position), 0.0f));
        previous = printed;
    }
    bubble.Hide();
    EXPECT_FALSE(bubble.IsShown());
}

}  // namespace
}  // namespace ff
