/*
 * Opens DialogueLines on a hand-made row and steps through it, reading Line after each Next that
 * returns true, to check how names are filled in, how many lines a step count allows and what a
 * second Open resets.
 */
#include "shop/tutorial/DialogueLines.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

RowPtr<DialogueTableData> Dialogue(int step, std::vector<std::string_view> lines) {
    auto row = std::make_shared<DialogueTableData>();
    row->Step = step;
    // The copy checks no bounds, so a test must not pass more lines than the row's Text can hold.
    std::ranges::copy(lines, row->Text.begin());
    return row;
}

TEST(DialogueLines, ShowOneLinePerTapWithTheNameAndCloseAfterTheLast) {
    const struct {
        int step;
        std::vector<std::string> shown;
    } cases[] = {
        {3, {"Hello, Ada.", "Ada, $nick and Ada", "Go"}},
        {1, {"Hello, Ada."}},
        // No lines: the first tap closes it.
        {0, {}},
        {-2, {}},
        // More than the row can hold: the five it has.
        {9, {"Hello, Ada.", "Ada, $nick and Ada", "Go", "", "Fifth"}},
    };
    for (const auto& test : cases) {
        DialogueLines lines;
        lines.Open(Dialogue(test.step, {"Hello, $nickname.", "$nickname, $nick and $nickname", "Go", "", "Fifth"}),
                   "Ada");
        EXPECT_TRUE(lines.IsOpen());
        std::vector<std::string> read;
        if (test.step > 0) {
            read.push_back(lines.Line());
        }
        // The limit of ten taps ends the loop even if Next kept returning true. With step 3, one
        // line is read before the loop and two inside it, and the third Next returns false.
        for (int taps = 0; taps < 10 && lines.Next(); ++taps) {
            read.push_back(lines.Line());
        }
        EXPECT_EQ(read, test.shown) << test.step;
        EXPECT_FALSE(lines.IsOpen());
    }
}

TEST(DialogueLines, ANewDialogueStartsAgainFromItsFirstLine) {
    DialogueLines lines;
    lines.Open(Dialogue(3, {"a", "b", "c"}), "Ada");
    lines.Next();
    lines.Open(Dialogue(2, {"x", "y"}), "Ada");
    EXPECT_EQ(lines.Line(), "x");
    EXPECT_TRUE(lines.Next());
    EXPECT_EQ(lines.Line(), "y");
    EXPECT_FALSE(lines.Next());
    EXPECT_FALSE(lines.Next()) << "a closed dialogue stays closed";
}

}  // namespace
}  // namespace ff
