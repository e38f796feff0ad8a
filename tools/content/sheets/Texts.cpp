/*
 * Reads a section's lines into a map of translations by key. Problems are collected instead of
 * thrown, so one pass can report several. The placeholders of each translation are compared with
 * those of the English in the same line. An entry with a missing or mismatched translation is
 * stored all the same, so only `problems` tells the caller of it.
 */
#include "tools/content/sheets/Texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace ff::builder {

namespace {

// Everything that is filled in later: the client's {0} and {1:#,##0}, and the builder's own $name.
std::set<std::string> Placeholders(std::string_view text) {
    // As a set, it ignores order and repetition: "{0} of {1}" matches "{1}: {0}, {0}".
    std::set<std::string> found;
    for (size_t index = 0; index + 1 < text.size(); ++index) {
        const auto next = static_cast<unsigned char>(text[index + 1]);
        if (text[index] == '{' && std::isdigit(next)) {
            // Without a closing brace, this takes the rest of the text.
            found.emplace(text.substr(index, text.find('}', index) - index));
        } else if (text[index] == '$' && std::isalpha(next)) {
            const std::string_view rest = text.substr(index + 1);
            found.emplace(rest.begin(),
                          std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c); }));
        }
    }
    return found;
}

}  // namespace

void AddTexts(const Section& section, Texts& texts, Problems& problems) {
    for (const SheetLine& line : section.lines) {
        std::vector<std::string> cells = SplitCells(line.text);
        const std::string key = cells[0];
        if (key.empty() || cells.size() > kLanguages.size() + 1) {
            problems.Add(line.place, "expected: Key | English | Korean | Indonesian");
            continue;
        }
        // Cells left out become empty, so a line with only a key is reported once for each
        // language.
        cells.resize(kLanguages.size() + 1);

        TextEntry entry{line.place};
        for (size_t language = 0; language < kLanguages.size(); ++language) {
            // English comes first, so it is in place before the others are compared with it.
            const std::string& text = entry.translations[language] = cells[language + 1];
            if (text.empty()) {
                problems.Add(line.place, fmt::format("'{}' has no {} text", key, kLanguages[language]));
            } else if (Placeholders(text) != Placeholders(entry.translations[kEnglish])) {
                problems.Add(line.place, fmt::format("'{}' has other placeholders in {}", key, kLanguages[language]));
            }
        }
        const auto [first, isNew] = texts.emplace(key, std::move(entry));
        // The first definition stays, as emplace does not overwrite.
        if (!isNew) {
            problems.Add(line.place, fmt::format("'{}' is already defined at {}", key, first->second.place.Text()));
        }
    }
}

}  // namespace ff::builder
