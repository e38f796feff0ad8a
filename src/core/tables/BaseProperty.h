// The base of every table row, and the macros with which a row states each of its columns once.
//
// A column is an ordinary field. Its initialiser does nothing, except in the one specimen of each row type that is
// built with a list to report to; the reader works from that list.
#pragma once

#include "core/tables/TableColumn.h"
#include "core/tables/TableId.h"

#include <array>
#include <memory>

#define COLUMN_AS(Type, field, attribute) Type field = Declare(attribute, &field)
#define COLUMN(Type, field) COLUMN_AS(Type, field, #field)

// One attribute for each entry, with the entry's number, from 1, in place of the '#'.
#define COLUMN_ARRAY(Type, field, count, pattern) std::array<Type, count> field = DeclareArray(pattern, &field, {})

// The same, but a child element named like the field may replace the array. Entries that it lacks read as defaults.
#define COLUMN_LIST(Type, field, count, pattern) std::array<Type, count> field = DeclareArray(pattern, &field, #field)

namespace ff {

struct RowSource;

template <class T>
using RowPtr = std::shared_ptr<const T>;

struct BaseProperty {
    std::vector<TableColumn>* _declaredColumns = nullptr;

    COLUMN(int32_t, ID);
    COLUMN(TableText, Name);
    COLUMN(TableText, EnglishName);
    COLUMN(TableText, JapaneseName);
    COLUMN(TableText, ChineseName);

protected:
    template <class Field>
    [[gnu::always_inline]] Field Declare(std::string_view attribute, Field* field) {
        if (_declaredColumns) {
            Report(attribute, 0, TableColumn::TypeOf<Field>(), field, {});
        }
        return {};
    }

    template <class Field, size_t kCount>
    std::array<Field, kCount> DeclareArray(std::string_view pattern, std::array<Field, kCount>* array,
                                           std::string_view list) {
        for (size_t index = 0; _declaredColumns && index < kCount; ++index) {
            Report(pattern, index + 1, TableColumn::TypeOf<Field>(), array->data() + index, list);
        }
        return {};
    }

private:
    void Report(std::string_view pattern, size_t number, TableColumn::Type type, void* field, std::string_view list);
};

}  // namespace ff
