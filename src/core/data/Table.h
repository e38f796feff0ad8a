// The client's view of the loaded tables: `Table<Hero>::GetProperty(id)`. Include the row's own header beside this one.
#pragma once

#include "core/tables/TableSet.h"

namespace ff {

// The world's tables. They outlast a restart: each keeps its rows until its document is read again.
TableSet& GameTables();

// The value of a named game constant. A missing one is a fault and reads as 0.
int32_t GlobalValue(std::string_view name);

template <class T>
struct Table {
    // The first row with this ID or Name, or none.
    static RowPtr<T> GetProperty(int32_t id) { return GameTables().Find<T>(id); }
    static RowPtr<T> GetProperty(std::string_view name) { return GameTables().Find<T>(name); }

    // The live list, valid until the table is loaded again.
    static const std::vector<RowPtr<T>>& TableList() { return GameTables().Rows<T>(); }
    static std::vector<RowPtr<T>> DataList() { return TableList(); }
    static void SetDataList(std::vector<RowPtr<T>> rows) { GameTables().Replace<T>(std::move(rows)); }
    static int Count() { return static_cast<int>(TableList().size()); }
    static void RemoveAll() { SetDataList({}); }
    static void Log();
};

void LogRows(const std::vector<std::shared_ptr<const BaseProperty>>& rows);

template <class T>
void Table<T>::Log() {
    LogRows({TableList().begin(), TableList().end()});
}

}  // namespace ff
