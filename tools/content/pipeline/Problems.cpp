/*
 * Joins a place and a message into one line of text, and gathers such lines until a single
 * ContentError can report them together.
 */
#include "tools/content/pipeline/Problems.h"

#include <fmt/format.h>

#include <algorithm>

namespace ff::builder {

std::string Place::Text() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

ContentError::ContentError(const Place& place, const std::string& message)
    : std::runtime_error(place.Text() + ": " + message) {}

void Problems::Add(const Place& place, const std::string& message) {
    // Goes through ContentError so that a collected problem reads the same as a thrown one.
    std::string line = ContentError(place, message).what();
    if (std::ranges::find(_lines, line) == _lines.end()) {
        _lines.push_back(std::move(line));
    }
}

void Problems::ThrowIfAny() const {
    if (!_lines.empty()) {
        throw ContentError(fmt::to_string(fmt::join(_lines, "\n")));
    }
}

}  // namespace ff::builder
