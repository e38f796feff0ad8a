// Enumerations whose member names are part of a data format. NAMED_ENUM states each member once.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ff {

class EnumNames {
public:
    struct Member {
        std::string_view name;
        int32_t value = 0;
    };

    // Takes the text of an enumerator list, such as "kNone = -1, kLow". The text must outlive this object.
    explicit EnumNames(std::string_view enumerators);

    // In declaration order.
    const std::vector<Member>& Members() const { return _members; }
    std::optional<int32_t> ValueOf(std::string_view name) const;
    // The same for a name that ends in a nul, such as a parsed attribute's, which it measures as it hashes it.
    std::optional<int32_t> ValueOf(const char* name) const;
    std::string_view NameOf(int32_t value) const;

private:
    static constexpr uint32_t kFree = UINT32_MAX;

    std::optional<int32_t> Find(std::string_view name, uint64_t hash) const;

    std::vector<Member> _members;
    // Open-addressed, a power of two in size: the position in `_members` of the name that hashes there, or free.
    std::vector<uint32_t> _slots;
};

// The number of members in an enumerator list: its commas, plus one.
constexpr size_t CountEnumerators(std::string_view enumerators) {
    size_t count = 1;
    for (const char c : enumerators) {
        count += c == ',' ? 1 : 0;
    }
    return count;
}

// MemberCount(Enum{}) is known at compile time, for tables with a row for each member.
#define NAMED_ENUM(Enum, ...)                             \
    enum class Enum : int32_t { __VA_ARGS__ };            \
    constexpr size_t MemberCount(Enum) {                  \
        return ::ff::CountEnumerators(#__VA_ARGS__);      \
    }                                                     \
    inline const ::ff::EnumNames& NamesOf(Enum) {         \
        static const ::ff::EnumNames names(#__VA_ARGS__); \
        return names;                                     \
    }                                                     \
    static_assert(true)

// The member with exactly this name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int32_t> value = NamesOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
    return NamesOf(value).NameOf(static_cast<int32_t>(value));
}

}  // namespace ff
