// The game's texts by key. A missing key is a fault and gives the empty text; an empty key quietly does the same.
#pragma once

#include "engine/text/Format.h"

namespace ff {

// The downloaded texts, in the language whose tables were loaded.
struct InGameMessageTable {
    static std::string GetPropertyFromLanguage(std::string_view key);
};

// The packaged texts, there before anything is downloaded. They follow the language setting at once.
struct InGameSystemMessageTable {
    static std::string GetPropertyFromLanguage(std::string_view key);
};

// The short forms, which also fill "{0}", "{1}" and so on: GameText("GuildBossUI_MinuteTime", 2, 30).
// Without arguments the text comes back exactly as stored.
template <class... Args>
std::string GameText(std::string_view key, const Args&... arguments) {
    const std::string text = InGameMessageTable::GetPropertyFromLanguage(key);
    return sizeof...(Args) == 0 ? text : Format(text, arguments...);
}

template <class... Args>
std::string SystemText(std::string_view key, const Args&... arguments) {
    const std::string text = InGameSystemMessageTable::GetPropertyFromLanguage(key);
    return sizeof...(Args) == 0 ? text : Format(text, arguments...);
}

}  // namespace ff
