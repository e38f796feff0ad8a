#include "core/text/ReservedWords.h"

#include <algorithm>
#include <span>

#include "engine/text/Strings.h"

namespace ff {
namespace {

// In lower case: the staff's titles, the company's names and its founder's. Nicknames are checked against the first
// seven, guild texts against all of them.
constexpr std::string_view kReservedWords[] = {
    "admin",  "operator",   "staff",      "fivefold",    "운영자",     "운영팀",
    "관리자", "gamemaster", "파이브폴드", "brightquill", "orla quint",
};
constexpr size_t kNicknameWords = 7;

bool ContainsAny(std::string_view text, std::span<const std::string_view> words) {
    const std::string lower = ToLower(text);
    return std::ranges::any_of(words, [&](std::string_view word) { return lower.find(word) != lower.npos; });
}

}  // namespace

bool ContainsReservedWord(std::string_view text) {
    return ContainsAny(text, std::span(kReservedWords).first(kNicknameWords));
}

bool ContainsGuildReservedWord(std::string_view text) {
    return ContainsAny(text, kReservedWords);
}

}  // namespace ff
