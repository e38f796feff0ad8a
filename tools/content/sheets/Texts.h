// Texts in the game's three languages, each written on one line: Key | English | Korean | Indonesian.
#pragma once

#include <array>
#include <map>

#include "tools/content/sheets/Sheet.h"

namespace ff::builder {

// As the client names their folders and columns, in the order of a line's cells.
inline constexpr std::array<std::string_view, 3> kLanguages = {"English", "Korean", "Indonesia"};
inline constexpr size_t kEnglish = 0;
inline constexpr size_t kKorean = 1;
inline constexpr size_t kIndonesian = 2;

using Translations = std::array<std::string, kLanguages.size()>;

struct TextEntry {
    Place place;
    Translations translations;
};

using Texts = std::map<std::string, TextEntry>;

// Refuses a key that is there already, a missing translation, and one whose {0} placeholders differ from the English.
void AddTexts(const Section& section, Texts& texts, Problems& problems);

}  // namespace ff::builder
