/*
 * Splits a line into words once, in the constructor, then hands them out from the front of a
 * queue. The Take methods consume words, and ExpectEnd rejects leftovers. Each word keeps a mark
 * of having been quoted, so that text and keywords stay distinct.
 */
#include "tools/drive/Words.h"

namespace ff::drive {
namespace {

// The line starts at the opening quote. Inside, \n is a line break, and \" and \\ are themselves.
std::string PopQuoted(std::string_view& line) {
    std::string text;
    // On success the caller's view is moved past the closing quote: "a\"b" c yields a"b and leaves
    // the blank and c.
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        // A backslash at the very end escapes nothing, so the index stays in range and the missing
        // quote is reported below.
        const bool escaped = line[i] == '\\' && i + 1 < line.size();
        i += escaped;
        text += escaped && line[i] == 'n' ? '\n' : line[i];
    }
    throw Failure("a quote is not closed");
}

}  // namespace

Words::Words(std::string_view line) {
    for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line)) {
        if (line.starts_with('"')) {
            _words.push_back({PopQuoted(line), true});
        } else {
            // Without a blank the search gives npos, and substr takes the whole remainder. A #
            // inside a word is kept, so a#b is one word.
            _words.push_back({std::string(line.substr(0, line.find_first_of(" \t")))});
            line.remove_prefix(_words.back().text.size());
        }
    }
}

std::string Words::Take() {
    if (IsEmpty()) {
        throw Failure("the line ends too soon");
    }
    std::string word = std::move(_words.front().text);
    _words.pop_front();
    return word;
}

bool Words::TakeIf(std::string_view word) {
    // A quoted word never matches, so a script can pass a keyword as plain text by quoting it.
    const bool matches = !IsEmpty() && !NextIsQuoted() && _words.front().text == word;
    if (matches) {
        _words.pop_front();
    }
    return matches;
}

std::string Words::TakeRest() {
    std::string rest = Take();
    // Quotes are gone by now, and runs of blanks between words shrink to one. Take throws if
    // nothing was left at the start.
    while (!IsEmpty()) {
        rest += " " + Take();
    }
    return rest;
}

PacketType Words::TakeMessage() {
    const std::string word = Take();
    // Numbers are tried first and are not checked against the known types, so a script can name a
    // message that has no name.
    if (const std::optional<uint16_t> number = ParseNumber<uint16_t>(word)) {
        return static_cast<PacketType>(*number);
    }
    if (const std::optional<PacketType> type = FindPacketType(word)) {
        return *type;
    }
    throw Failure("there is no message named {}", word);
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) {
        throw Failure("\"{}\" is one word too many", _words.front().text);
    }
}

}  // namespace ff::drive
