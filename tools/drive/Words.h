// One line of a script, taken word by word. Quotes keep blanks in a word, and a "#" that begins a word ends the line.
// Whatever is missing or malformed throws Failure.
#pragma once

#include <cmath>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/text/Strings.h"
#include "net/protocol/PacketType.h"
#include "tools/drive/Failure.h"

namespace ff::drive {

class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _words.empty(); }
    bool NextIsQuoted() const { return !IsEmpty() && _words.front().quoted; }
    // Whether there is a next word and it reads as that kind of number, which is then still to take.
    template <class Number>
    bool NextIsNumber() const {
        return !IsEmpty() && ParseNumber<Number>(_words.front().text).has_value();
    }

    std::string Take();
    // Takes the next word only if it is this one.
    bool TakeIf(std::string_view word);
    // All the words that are left, joined by blanks.
    std::string TakeRest();
    // By its name, such as C2S_HeroLock, or its number.
    PacketType TakeMessage();

    template <class Number>
    Number TakeNumber() {
        const std::string word = Take();
        if (const std::optional<Number> number = ParseNumber<Number>(word); number && std::isfinite(*number)) {
            return *number;
        }
        throw Failure("\"{}\" is not a fitting number", word);
    }

    template <class T>
    T TakeChoice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::string known;
        for (const auto& [word, meaning] : choices) {
            if (TakeIf(word)) {
                return meaning;
            }
            known += fmt::format(" {}", word);
        }
        throw Failure("\"{}\" is none of:{}", Take(), known);
    }

    void ExpectEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::deque<Word> _words;
};

}  // namespace ff::drive
