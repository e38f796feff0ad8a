// The words that no player may put in a name or a guild's text, because they would pass the player off as the staff.
#pragma once

#include <string_view>

namespace ff {

// Whether a nickname holds a reserved word. Ignores the case of Latin letters.
bool ContainsReservedWord(std::string_view text);
// Whether a guild's name, introduction or notice holds one. Guild texts are held to a longer list than nicknames: the
// same words and a few more titles and names. Ignores the case of Latin letters.
bool ContainsGuildReservedWord(std::string_view text);

}  // namespace ff
