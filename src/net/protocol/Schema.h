// What messages and records are declared with. A declaration lists (type, name) pairs in wire order and yields a plain
// struct, plus a `Fields` function through which the codec, or any other visitor, walks it. Messages are declared in
// catalogue/<Topic>.inc and made into structs by net/protocol/messages/<Topic>.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol/PacketType.h"

namespace ff {

// In a record: UTF-8 in memory, and on the wire exactly this many UTF-16 units, padded with zeros.
template <size_t Units>
struct FixedText;

// How a declared type is held in memory, and how many bytes it takes in a record.
template <class T>
struct Wire {
    using Value = T;
    static constexpr size_t kBytes = sizeof(T);
};

template <size_t Units>
struct Wire<FixedText<Units>> {
    using Value = std::string;
    static constexpr size_t kBytes = Units * 2;
};

template <class T, size_t Count>
struct Wire<T[Count]> {
    using Value = std::array<T, Count>;
    static constexpr size_t kBytes = sizeof(T) * Count;
};

template <class T>
concept Record = requires {
    T::kWireBytes;
};

template <class T>
concept Message = requires {
    T::kType;
};

}  // namespace ff

// FF_EACH(macro, (a, b), (c, d)) gives macro(a, b) macro(c, d). A plain chain costs the preprocessor far less than
// recursion by rescanning.
#define FF_EACH(macro, ...) __VA_OPT__(FF_EACH_1(macro, __VA_ARGS__))
#define FF_EACH_1(macro, field, ...) macro field __VA_OPT__(FF_EACH_2(macro, __VA_ARGS__))
#define FF_EACH_2(macro, field, ...) macro field __VA_OPT__(FF_EACH_3(macro, __VA_ARGS__))
#define FF_EACH_3(macro, field, ...) macro field __VA_OPT__(FF_EACH_4(macro, __VA_ARGS__))
#define FF_EACH_4(macro, field, ...) macro field __VA_OPT__(FF_EACH_5(macro, __VA_ARGS__))
#define FF_EACH_5(macro, field, ...) macro field __VA_OPT__(FF_EACH_6(macro, __VA_ARGS__))
#define FF_EACH_6(macro, field, ...) macro field __VA_OPT__(FF_EACH_7(macro, __VA_ARGS__))
#define FF_EACH_7(macro, field, ...) macro field __VA_OPT__(FF_EACH_8(macro, __VA_ARGS__))
#define FF_EACH_8(macro, field, ...) macro field __VA_OPT__(FF_EACH_9(macro, __VA_ARGS__))
#define FF_EACH_9(macro, field, ...) macro field __VA_OPT__(FF_EACH_10(macro, __VA_ARGS__))
#define FF_EACH_10(macro, field, ...) macro field __VA_OPT__(FF_EACH_11(macro, __VA_ARGS__))
#define FF_EACH_11(macro, field, ...) macro field __VA_OPT__(FF_EACH_12(macro, __VA_ARGS__))
#define FF_EACH_12(macro, field, ...) macro field __VA_OPT__(FF_EACH_13(macro, __VA_ARGS__))
#define FF_EACH_13(macro, field, ...) macro field __VA_OPT__(FF_EACH_14(macro, __VA_ARGS__))
#define FF_EACH_14(macro, field, ...) macro field __VA_OPT__(FF_EACH_15(macro, __VA_ARGS__))
#define FF_EACH_15(macro, field, ...) macro field __VA_OPT__(FF_EACH_16(macro, __VA_ARGS__))
#define FF_EACH_16(macro, field, ...) macro field __VA_OPT__(FF_EACH_17(macro, __VA_ARGS__))
#define FF_EACH_17(macro, field, ...) macro field __VA_OPT__(FF_EACH_18(macro, __VA_ARGS__))
#define FF_EACH_18(macro, field, ...) macro field __VA_OPT__(FF_EACH_19(macro, __VA_ARGS__))
#define FF_EACH_19(macro, field, ...) macro field __VA_OPT__(FF_EACH_20(macro, __VA_ARGS__))
#define FF_EACH_20(macro, field, ...) macro field __VA_OPT__(FF_EACH_21(macro, __VA_ARGS__))
#define FF_EACH_21(macro, field, ...) macro field __VA_OPT__(FF_EACH_22(macro, __VA_ARGS__))
#define FF_EACH_22(macro, field, ...) macro field __VA_OPT__(FF_EACH_23(macro, __VA_ARGS__))
#define FF_EACH_23(macro, field, ...) macro field __VA_OPT__(FF_EACH_24(macro, __VA_ARGS__))
#define FF_EACH_24(macro, field) macro field

#define FF_RECORD_MEMBER(type, name) ::ff::Wire<type>::Value name{};
#define FF_RECORD_BYTES(type, name) +::ff::Wire<type>::kBytes
#define FF_RECORD_VISIT(type, name) visit(#name, self.name, ::ff::Wire<type>::kBytes);

// A record of fixed layout. Its visitor is called with (name, member, bytes on the wire).
#define RECORD(Name, bytes, ...)                          \
    struct Name {                                         \
        static constexpr size_t kWireBytes = bytes;       \
        FF_EACH(FF_RECORD_MEMBER, __VA_ARGS__)            \
        bool operator==(const Name&) const = default;     \
        template <class Self, class Visitor>              \
        static void Fields(Self& self, Visitor&& visit) { \
            FF_EACH(FF_RECORD_VISIT, __VA_ARGS__)         \
        }                                                 \
    };                                                    \
    static_assert(FF_EACH(FF_RECORD_BYTES, __VA_ARGS__) == bytes, "the fields of " #Name " must fill its size")

#define FF_MESSAGE_MEMBER(type, name) type name{};
#define FF_MESSAGE_VISIT(type, name) visit(#name, self.name);

// A message, with its fields in wire order. Its visitor is called with (name, member).
#define FF_MESSAGE_STRUCT(number, Name, ...)                                                \
    struct Name {                                                                           \
        static constexpr PacketType kType{number};                                          \
        FF_EACH(FF_MESSAGE_MEMBER, __VA_ARGS__)                                             \
        template <class Self, class Visitor>                                                \
        static void Fields([[maybe_unused]] Self& self, [[maybe_unused]] Visitor&& visit) { \
            FF_EACH(FF_MESSAGE_VISIT, __VA_ARGS__)                                          \
        }                                                                                   \
    };

// The values of a field. Unscoped, because a result is also compared with 0 and a server may send a value that has no
// name.
#define FF_VALUES_ENUM(Name, Integer, ...) enum Name : Integer { __VA_ARGS__ };
