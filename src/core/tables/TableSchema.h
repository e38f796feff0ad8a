// What each table's document looks like, for the reader and for tools that write documents.
#pragma once

#include "core/tables/BaseProperty.h"

#include <bitset>
#include <span>

namespace ff {

class TableSet;

// Collects the rows of one document without the reader knowing their type.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual BaseProperty& Row(size_t index) = 0;
    virtual void Link(size_t index, const RowSource& source) = 0;
    virtual void ReplaceTable(TableSet& tables) = 0;
};

struct TableSchema {
    TableId id{};
    std::string_view name;  // Of the document and of its root element.
    std::string_view arrayElement;
    std::string_view rowElement;
    std::vector<TableColumn> columns;
    // The rows keep `text`, in which their texts lie, for as long as any of them is held.
    std::unique_ptr<RowSink> (*makeSink)(size_t rowCount, std::shared_ptr<const std::string> text) = nullptr;

    bool IsDownloaded() const { return static_cast<size_t>(id) < kDownloadedTableCount; }
    const TableColumn* FindColumn(std::string_view attribute) const;
};

// All the tables, the downloaded ones first and in load order.
std::span<const TableSchema> TableSchemas();
const TableSchema* FindTableSchema(std::string_view name);

// What a row's Link may consult, once its attributes are read, to work out the fields that are not columns.
struct RowSource {
    static constexpr size_t kMaxColumns = 64;

    const TableSet& tables;
    const TableSchema& schema;
    const BaseProperty& row;
    std::bitset<kMaxColumns> stated;

    // Whether the element has an attribute for this field of the row.
    bool States(const void* field) const;
};

}  // namespace ff
