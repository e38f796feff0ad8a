#include "core/text/ReservedWords.h"

#include <algorithm>

#include "engine/text/Strings.h"

namespace ff {
namespace {

// In lower case.
constexpr std::string_view kReservedWords[] = {"admin", "operator", "staff", "fivefold", "운영자", "운영팀", "관리자"};

}  // namespace

bool ContainsReservedWord(std::string_view text) {
    const std::string lower = ToLower(text);
    return std::ranges::any_of(kReservedWords, [&](std::string_view word) { return lower.find(word) != lower.npos; });
}

}  // namespace ff
