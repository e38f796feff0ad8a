// The line format that texts, tables and sound recipes share: [sections] of lines, with cells between bars.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/content/pipeline/Problems.h"

namespace ff::builder {

struct SheetLine {
    Place place;
    std::string text;
};

struct Section {
    Place place;
    std::string name;
    std::vector<SheetLine> lines;
};

// Drops blank lines and comment lines (#). Lines above the first heading make a section named `firstSection`.
std::vector<Section> ReadSheet(const std::string& file, std::string_view text, std::string_view firstSection = "");

// Splits at bars and trims. In a cell, \n is a line break, \s a space that is kept, and \| a bar.
std::vector<std::string> SplitCells(std::string_view line);
std::vector<std::string> SplitWords(std::string_view text);
std::string_view Trimmed(std::string_view text);

}  // namespace ff::builder
