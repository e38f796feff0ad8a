/*
 * Splits sheet text into sections of lines, and lines into cells or words. Backslash escapes stay
 * untouched in ReadSheet and are resolved in SplitCells, after the bars have been found and the
 * blanks trimmed.
 */
#include "tools/content/sheets/Sheet.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace ff::builder {

namespace {

std::string Unescaped(std::string_view cell) {
    std::string text;
    for (size_t index = 0; index < cell.size(); ++index) {
        // A backslash at the very end has nothing to escape and stays as it is.
        if (cell[index] != '\\' || index + 1 == cell.size()) {
            text += cell[index];
            continue;
        }
        const char escaped = cell[++index];
        text += escaped == 'n' ? '\n' : escaped == 's' ? ' ' : escaped;
    }
    return text;
}

}  // namespace

std::vector<Section> ReadSheet(const std::string& file, std::string_view text, std::string_view firstSection) {
    std::vector<Section> sections;
    std::istringstream stream{std::string(text)};
    Place place{file};
    for (std::string raw; std::getline(stream, raw);) {
        // Counts skipped lines too, so that places match the file.
        ++place.line;
        const std::string_view line = Trimmed(raw);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // The first closing bracket must end the line; `[a] b` is an ordinary line.
        if (line.starts_with('[') && line.find(']') == line.size() - 1) {
            sections.push_back({place, std::string(line.substr(1, line.size() - 2))});
            continue;
        }
        if (sections.empty()) {
            sections.push_back({place, std::string(firstSection)});
        }
        sections.back().lines.push_back({place, std::string(line)});
    }
    return sections;
}

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    // Runs one step past the end to close the last cell, so even an empty line gives one cell.
    for (size_t index = 0; index <= line.size(); ++index) {
        if (index == line.size() || line[index] == '|') {
            cells.push_back(Unescaped(Trimmed(line.substr(start, index - start))));
            start = index + 1;
        } else if (line[index] == '\\' && index + 1 < line.size()) {
            // Steps over the escaped character, so that `\|` does not split, while the bar in
            // `\\|` does.
            ++index;
        }
    }
    return cells;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, an empty
    // view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace ff::builder
