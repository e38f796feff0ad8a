/*
 * Looks for the first reason to refuse a nickname, from length through filtered and reserved words
 * to spaces and invisible characters.
 */
#include "startup/login/Nickname.h"

#include "core/dialogs/ResultText.h"
#include "core/text/PackagedTables.h"
#include "core/text/ReservedWords.h"
#include "engine/text/Unicode.h"

namespace ff {
namespace {

// Counted in UTF-16 units: eight Hangul syllables fit, while an emoji beyond U+FFFF takes two.
constexpr size_t kMaxUnits = 8;

bool Contains(std::string_view text, std::string_view word) {
    // find returns 0 for an empty word, so without the first test a blank table entry would refuse
    // every name.
    return !word.empty() && text.find(word) != text.npos;
}

}  // namespace

std::optional<NicknameProblem> FindNicknameProblem(std::string_view name, std::span<const TableInfo> filteredWords) {
    if (Utf16Length(name) > kMaxUnits) {
        return NicknameProblem{"MakeNickNameResult.eBadNickName"};
    }
    for (const TableInfo& entry : filteredWords) {
        if (Contains(name, entry._text)) {
            return NicknameProblem{"SlangTextCheck", entry._text};
        }
    }
    if (ContainsReservedWord(name)) {
        return NicknameProblem{"SlangTextCheck"};
    }
    if (Contains(name, " ")) {
        return NicknameProblem{"NicknameEmptySpace"};
    }
    if (HasControlOrFormat(name)) {
        return NicknameProblem{"NicknameInvisibleCharacter"};
    }
    return std::nullopt;
}

bool CheckNickname(std::string_view name) {
    const std::optional<NicknameProblem> problem = FindNicknameProblem(name, SlangTextTable::Instance->Table());
    if (problem) {
        // word is empty unless a filtered word was found.
        ShowMessage(SystemText(problem->systemKey, problem->word));
    }
    return !problem;
}

}  // namespace ff
