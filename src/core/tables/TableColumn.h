// How an XML attribute maps to a field of a row.
#pragma once

#include "core/tables/NamedEnum.h"
#include "core/tables/TableText.h"

#include <cstddef>
#include <string>
#include <type_traits>

namespace ff {

struct TableColumn {
    enum class Kind { kInt, kByte, kFlag, kFloat, kText, kEnum };

    struct Type {
        Kind kind = Kind::kInt;
        const EnumNames* members = nullptr;  // Of an enumeration.
    };

    template <class Field>
    static Type TypeOf() {
        if constexpr (std::is_same_v<Field, int32_t>) {
            return {Kind::kInt};
        } else if constexpr (std::is_same_v<Field, uint8_t>) {
            return {Kind::kByte};
        } else if constexpr (std::is_same_v<Field, bool>) {
            return {Kind::kFlag};
        } else if constexpr (std::is_same_v<Field, float>) {
            return {Kind::kFloat};
        } else if constexpr (std::is_same_v<Field, TableText>) {
            return {Kind::kText};
        } else {
            return {Kind::kEnum, &NamesOf(Field{})};
        }
    }

    std::string name;
    Type type;
    ptrdiff_t offset = 0;   // Of the field, from the row's BaseProperty.
    std::string_view list;  // The child element that may replace the array this column is in; empty for none.
};

}  // namespace ff
