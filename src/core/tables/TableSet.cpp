#include "core/tables/TableSet.h"

#include "core/tables/GlobalRows.h"
#include "core/tables/Lexical.h"
#include "core/tables/TableSchema.h"
#include "engine/base/Log.h"

#include <pugixml.hpp>

#include <cstring>

namespace ff {
namespace {

template <class Value>
bool Store(void* field, const std::optional<Value>& value) {
    if (value) {
        std::memcpy(field, &*value, sizeof(Value));
    }
    return value.has_value();
}

bool Assign(BaseProperty& row, const TableColumn& column, std::string_view text) {
    void* field = reinterpret_cast<char*>(&row) + column.offset;
    switch (column.type.kind) {
        case TableColumn::Kind::kInt:
            return Store(field, Lexical::ParseInt(text));
        case TableColumn::Kind::kByte:
            return Store(field, Lexical::ParseByte(text));
        case TableColumn::Kind::kFlag:
            return Store(field, Lexical::ParseFlag(text));
        case TableColumn::Kind::kFloat:
            return Store(field, Lexical::ParseFloat(text));
        case TableColumn::Kind::kEnum:
            return Store(field, column.type.members->ValueOf(text));
        case TableColumn::Kind::kText:
            static_cast<std::string*>(field)->assign(text);
            return true;
    }
    return false;
}

class RowReader {
public:
    RowReader(const TableSchema& schema, TableSet& tables) : _schema(schema), _tables(tables) {}

    bool ReadTable(pugi::xml_node array) {
        std::vector<pugi::xml_node> elements;
        for (pugi::xml_node element = array.first_child(); element; element = element.next_sibling()) {
            if (element.name() == _schema.rowElement) {
                elements.push_back(element);
            }
        }
        _sink = _schema.makeSink(elements.size());
        for (_rowIndex = 0; _rowIndex < elements.size(); ++_rowIndex) {
            if (!ReadRow(elements[_rowIndex])) {
                return false;
            }
        }
        _sink->ReplaceTable(_tables);
        return true;
    }

private:
    bool ReadRow(pugi::xml_node element) {
        BaseProperty& row = _sink->Row(_rowIndex);
        RowSource source{_tables, _schema, row};
        size_t position = 0;
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const TableColumn* column = ColumnAt(position++, attribute.name());
            if (!column) {
                continue;
            }
            const size_t index = column - _schema.columns.data();
            if (source.stated.test(index) || !Assign(row, *column, attribute.value())) {
                return Refuse(*column, attribute.value());
            }
            source.stated.set(index);
        }
        _sink->Link(_rowIndex, source);

        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element && !ReadList(row, child)) {
                return false;
            }
        }
        return true;
    }

    // Rows nearly always list their attributes alike, so the row before says which column to try first.
    const TableColumn* ColumnAt(size_t position, const char* name) {
        if (position == _previousOrder.size()) {
            _previousOrder.push_back(nullptr);
        }
        const TableColumn*& column = _previousOrder[position];
        if (!column || std::strcmp(column->name.c_str(), name) != 0) {
            column = _schema.FindColumn(name);
        }
        return column;
    }

    bool ReadList(BaseProperty& row, pugi::xml_node list) {
        const char* entryName = nullptr;
        pugi::xml_node entry;
        for (const TableColumn& column : _schema.columns) {
            if (column.list != list.name()) {
                continue;
            }
            const bool isText = column.type.kind == TableColumn::Kind::kText;
            if (entryName) {
                entry = entry.next_sibling(entryName);
            } else {
                entryName = isText ? "string" : "int";
                entry = list.child(entryName);
            }
            const char* value = entry.text().get();
            if (!Assign(row, column, entry || isText ? value : "0")) {
                return Refuse(column, value);
            }
        }
        return true;
    }

    bool Refuse(const TableColumn& column, std::string_view value) const {
        Log::Error("{}: row {} cannot take {}=\"{}\"", _schema.name, _rowIndex + 1, column.name, value);
        return false;
    }

    const TableSchema& _schema;
    TableSet& _tables;
    std::unique_ptr<RowSink> _sink;
    std::vector<const TableColumn*> _previousOrder;
    size_t _rowIndex = 0;
};

}  // namespace

bool TableSet::LoadDownloaded(const DocumentSource& source) {
    for (const TableSchema& schema : TableSchemas().first(kDownloadedTableCount)) {
        std::optional<std::string> document = source(schema.name);
        if (!document) {
            Log::Error("{}: the document is missing", schema.name);
            return false;
        }
        if (!Load(schema.name, std::move(*document))) {
            return false;
        }
    }
    return true;
}

bool TableSet::Load(std::string_view tableName, std::string document) {
    const TableSchema* schema = FindTableSchema(tableName);
    if (!schema) {
        Log::Error("{}: there is no such table", tableName);
        return false;
    }

    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer_inplace(
        document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed) {
        Log::Error("{}: {} at byte {}", tableName, parsed.description(), parsed.offset);
        return false;
    }
    const pugi::xml_node root = xml.document_element();
    if (root.name() != tableName || root.next_sibling()) {
        Log::Error("{}: the document needs exactly one root element, named like the table", tableName);
        return false;
    }

    const pugi::xml_node array = root.child(std::string(schema->arrayElement).c_str());
    return !array || RowReader(*schema, *this).ReadTable(array);
}

int32_t TableSet::Constant(std::string_view name) const {
    const RowPtr<GlobalTableData> row = Find<GlobalTableData>(name);
    if (!row) {
        Log::Fault("GlobalTable has no constant \"{}\"", name);
    }
    return row ? row->Note : 0;
}

}  // namespace ff
