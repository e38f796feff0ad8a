/*
 * Gives the rest of the program short ways to the one shared TableSet, which the templates of the
 * header go through as well.
 */
#include "core/data/Table.h"

#include "engine/base/Log.h"
#include "engine/scene/Services.h"

namespace ff {

TableSet& GameTables() {
    return Service<TableSet>();
}

int32_t GlobalValue(std::string_view name) {
    return GameTables().Constant(name);
}

// Takes base pointers, so that one compiled function serves Table<T>::Log for every row type; the
// caller copies its list into this form.
void LogRows(const std::vector<std::shared_ptr<const BaseProperty>>& rows) {
    for (const auto& row : rows) {
        Log::Debug("ID : {} Name : {}", row->ID, row->Name);
    }
    Log::Debug("TotalCount : {}", rows.size());
}

}  // namespace ff
