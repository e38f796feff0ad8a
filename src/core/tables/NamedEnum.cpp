/*
 * Turns the text of an enumerator list into names and values, and looks them up in both
 * directions. The constructor fills `_members` in declaration order and then `_slots`, a hash
 * table of positions in it, which Find probes for a name; NameOf scans `_members` instead. Both
 * forms of ValueOf must hash exactly as the constructor does, or Find would start at the wrong
 * slot.
 */
#include "core/tables/NamedEnum.h"

#include "engine/text/Strings.h"

#include <algorithm>
#include <bit>

namespace ff {
namespace {

// FNV-1a: a table's enumerated values are short names, which a hash that goes a letter at a time takes as they are
// measured.
constexpr uint64_t kHashStart = 0xcbf29ce484222325;
constexpr uint64_t kHashFactor = 0x100000001b3;

uint64_t HashStep(uint64_t hash, char letter) {
    // Without the cast, a letter above 127 would be sign-extended where char is signed and would
    // flip the upper bits too.
    return (hash ^ static_cast<uint8_t>(letter)) * kHashFactor;
}

uint64_t HashOf(std::string_view name) {
    uint64_t hash = kHashStart;
    for (const char letter : name) {
        hash = HashStep(hash, letter);
    }
    return hash;
}

}  // namespace

EnumNames::EnumNames(std::string_view enumerators) {
    // A member without a value follows the one before it, so "kNone = -1, kLow, kHigh" gives -1, 0
    // and 1.
    int32_t value = 0;
    for (const std::string_view enumerator : Split(enumerators, ',')) {
        const size_t equals = enumerator.find('=');
        if (equals != std::string_view::npos) {
            // The value must be a plain integer: for anything that does not parse, such as another
            // member's name, value() throws.
            value = ParseNumber<int32_t>(enumerator.substr(equals + 1)).value();
        }
        _members.push_back({Trim(enumerator.substr(0, equals)), value++});
    }
    // More than twice as many slots as members leaves free ones, which is what ends a probe for an
    // unknown name. Three members ask for 7 slots and get 8, and the mask is 7.
    _slots.assign(std::bit_ceil(_members.size() * 2 + 1), kFree);
    const size_t mask = _slots.size() - 1;
    for (uint32_t position = 0; position < _members.size(); ++position) {
        size_t slot = HashOf(_members[position].name) & mask;
        while (_slots[slot] != kFree && _members[_slots[slot]].name != _members[position].name) {
            slot = (slot + 1) & mask;
        }
        // The first of a name keeps it.
        _slots[slot] = std::min(_slots[slot], position);
    }
}

std::optional<int32_t> EnumNames::ValueOf(std::string_view name) const {
    return Find(name, HashOf(name));
}

std::optional<int32_t> EnumNames::ValueOf(const char* name) const {
    uint64_t hash = kHashStart;
    size_t length = 0;
    for (; name[length] != '\0'; ++length) {
        hash = HashStep(hash, name[length]);
    }
    return Find(std::string_view(name, length), hash);
}

std::optional<int32_t> EnumNames::Find(std::string_view name, uint64_t hash) const {
    const size_t mask = _slots.size() - 1;
    for (size_t slot = hash & mask; _slots[slot] != kFree; slot = (slot + 1) & mask) {
        const Member& member = _members[_slots[slot]];
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

std::string_view EnumNames::NameOf(int32_t value) const {
    // Where members share a value, the one declared first gives the name.
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? std::string_view() : found->name;
}

}  // namespace ff
