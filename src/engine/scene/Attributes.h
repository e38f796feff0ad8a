// The attributes of one layout element, as its components read them. A bad value is logged as a fault with the file
// and line, and leaves the variable alone. The loader reports attributes that nobody read.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace ff {

// Vectors and lists are separated by spaces, and one number fills a whole vector. Colours are #rrggbb or #rrggbbaa.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
bool ParseValue(std::string_view text, Vec4& value);
bool ParseValue(std::string_view text, Color& value);
bool ParseValue(std::string_view text, std::vector<std::string>& value);
bool ParseValue(std::string_view text, std::vector<float>& value);
bool ParseValue(std::string_view text, std::vector<int>& value);

class Attributes {
public:
    struct Entry {
        std::string name;
        std::string value;
        mutable bool read = false;
    };

    Attributes() = default;
    Attributes(std::initializer_list<std::pair<std::string_view, std::string_view>> entries);
    Attributes(Asset file, int line) : _file(std::move(file)), _line(line) {}

    // True when the attribute is there and good.
    template <class T>
    bool Read(std::string_view name, T& value) const {
        const std::string* text = Find(name);
        return text && (ParseValue(*text, value) || Reject(name));
    }

    // One of a set of words: Read("align", _align, {{"left", kLeft}, {"right", kRight}}).
    template <class T>
    bool Read(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> words) const {
        const std::string* text = Find(name);
        for (const auto& [word, meaning] : words) {
            if (text && *text == word) {
                value = meaning;
                return true;
            }
        }
        return text && Reject(name);
    }

    // A file named relative to the layout (see Asset::Resolve).
    bool Read(std::string_view name, Asset& value) const;

    template <class T>
    T Get(std::string_view name, T fallback) const {
        Read(name, fallback);
        return fallback;
    }

    // The raw text, or null. Counts as reading it.
    const std::string* Find(std::string_view name) const;
    // Does not count as reading it.
    bool Has(std::string_view name) const;

    void Set(std::string_view name, std::string value);
    void Remove(std::string_view name);
    const std::vector<Entry>& Entries() const { return _entries; }

    const Asset& File() const { return _file; }
    // Takes over the other's file and line.
    void SetOrigin(const Attributes& other);
    // "file:line", for messages.
    std::string Where() const;
    // Logs that the attribute's value is wrong. Always false.
    bool Reject(std::string_view name) const;

private:
    std::vector<Entry> _entries;
    Asset _file;
    int _line = 0;
};

}  // namespace ff
