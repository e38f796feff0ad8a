// The words that no player may put in a name or a guild's text, because they would pass the player off as the staff.
#pragma once

#include <string_view>

namespace ff {

// Ignores the case of Latin letters.
bool ContainsReservedWord(std::string_view text);

}  // namespace ff
