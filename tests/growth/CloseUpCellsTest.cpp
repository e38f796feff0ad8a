#include "growth/CloseUpCells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ff {
namespace {

// A row of cells written as text: a letter is a filled cell, a dot an empty one.
std::string CloseUp(const std::string& row) {
    std::string cells = row;
    std::vector<char*> handles;
    for (char& cell : cells) {
        handles.push_back(&cell);
    }
    CloseUpCells(
        handles, [](char cell) { return cell == '.'; },
        [](char& into, char& from) {
            into = from;
            from = '.';
        });
    return cells;
}

TEST(CloseUpCellsTest, FilledCellsComeFirstInTheirOrder) {
    const struct {
        std::string row;
        std::string closed;
    } cases[] = {
        {"", ""},           {".", "."},     {"A", "A"},         {"ABC", "ABC"},         {"...", "..."},
        {"A.B.C", "ABC.."}, {"..A", "A.."}, {"...CB", "CB..."}, {".A..B.C", "ABC...."}, {"AB..", "AB.."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CloseUp(c.row), c.closed) << c.row;
    }
}

}  // namespace
}  // namespace ff
