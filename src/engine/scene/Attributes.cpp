/*
 * Stores attributes as text and turns them into typed values on demand. Read looks up an entry
 * through Find, which marks it as read, and passes the text to the ParseValue overload for the
 * wanted type. When parsing fails, Reject logs the fault and gives the false that Read returns.
 * Parsers that can fail assign their result only at the end, so the caller's earlier value
 * survives bad text.
 */
#include "engine/scene/Attributes.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"

namespace ff {
namespace {

template <class T, class... Base>
bool ParseNumber(std::string_view text, T& value, Base... base) {
    T parsed{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed, base...);
    // The whole text must be used up: "12px" stops at the p and fails. Empty text, a leading space
    // or plus sign, and a number out of T's range fail too.
    if (result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    value = parsed;
    return true;
}

template <class T>
bool ParseList(std::string_view text, std::vector<T>& value) {
    std::vector<T> items;
    for (size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
        // For the last item end is npos, so the count below is huge and substr cuts it to what is
        // left. The next search then starts at npos and finds nothing, which ends the loop. Runs
        // of spaces separate like one, and empty text gives an empty list.
        const size_t end = text.find(' ', start);
        if (!ParseValue(text.substr(start, end - start), items.emplace_back())) {
            return false;
        }
        start = text.find_first_not_of(' ', end);
    }
    value = std::move(items);
    return true;
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
    std::vector<float> numbers;
    // Empty text yields no numbers and is turned away here, so the remainder below is never taken
    // by zero.
    if (!ParseList(text, numbers) || (numbers.size() != 1 && std::ssize(numbers) != Vector::length())) {
        return false;
    }
    for (int i = 0; i < Vector::length(); ++i) {
        // A single number always has index 0, so "2" fills a Vec3 with (2, 2, 2), while a full set
        // is copied in order.
        value[i] = numbers[i % numbers.size()];
    }
    return true;
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") {
        return false;
    }
    value = text == "true";
    return true;
}

bool ParseValue(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, float& value) {
    // "nan" and "inf" parse too.
    float number = 0.0f;
    if (!ParseNumber(text, number) || !std::isfinite(number)) {
        return false;
    }
    value = number;
    return true;
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Vec3& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Vec4& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Color& value) {
    uint32_t bits = 0;
    text.remove_prefix(text.starts_with('#') ? 1 : 0);
    // The length is checked without the optional #, and eight hex digits just fit into 32 bits.
    if ((text.size() != 6 && text.size() != 8) || !ParseNumber(text, bits, 16)) {
        return false;
    }
    // With eight digits the lowest byte is alpha: "#ff800080" gives the colour 0xff8000 and an
    // alpha of 128 / 255, about 0.5.
    value = text.size() == 6 ? Color::FromHex(bits) : Color::FromHex(bits >> 8, (bits & 0xFF) / 255.0f);
    return true;
}

bool ParseValue(std::string_view text, std::vector<std::string>& value) {
    return ParseList(text, value);
}

bool ParseValue(std::string_view text, std::vector<float>& value) {
    return ParseList(text, value);
}

bool ParseValue(std::string_view text, std::vector<int>& value) {
    return ParseList(text, value);
}

Attributes::Attributes(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    for (const auto& [name, value] : entries) {
        // Going through Set means that a name given twice keeps one entry, with the last value.
        Set(name, std::string(value));
    }
}

bool Attributes::Read(std::string_view name, Asset& value) const {
    const std::string* reference = Find(name);
    if (!reference) {
        return false;
    }
    // Without a file to be relative to, the reference is looked up as a packaged asset.
    Asset found = _file ? _file.Resolve(*reference) : PackagedAsset(*reference);
    if (!found) {
        return Reject(name);
    }
    value = std::move(found);
    return true;
}

const std::string* Attributes::Find(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end()) {
        return nullptr;
    }
    // The mark is mutable so that reading works on const attributes. The returned pointer leads
    // into _entries, so it must not be kept across Set or Remove.
    entry->read = true;
    return &entry->value;
}

bool Attributes::Has(std::string_view name) const {
    return std::ranges::find(_entries, name, &Entry::name) != _entries.end();
}

void Attributes::Set(std::string_view name, std::string value) {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end()) {
        _entries.push_back({std::string(name), std::move(value)});
    } else {
        // Keeps the entry's place and its read mark, so a value replaced after being read still
        // counts as read.
        entry->value = std::move(value);
    }
}

void Attributes::Remove(std::string_view name) {
    std::erase_if(_entries, [name](const Entry& entry) { return entry.name == name; });
}

// Changes more than messages: Read resolves relative assets against this file. The entries stay as
// they are.
void Attributes::SetOrigin(const Attributes& other) {
    _file = other._file;
    _line = other._line;
}

std::string Attributes::Where() const {
    return fmt::format("{}:{}", _file.path, _line);
}

bool Attributes::Reject(std::string_view name) const {
    // Find marks the entry, so a bad value is not reported a second time as unread.
    const std::string* text = Find(name);
    Log::Fault("{}: bad {}=\"{}\"", Where(), name, text ? *text : "");
    return false;
}

}  // namespace ff
