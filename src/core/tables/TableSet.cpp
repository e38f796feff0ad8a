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

// Element and attribute names are short: comparing them here costs less than measuring them first, or a call.
bool IsNamed(std::string_view expected, const char* name) {
    for (const char letter : expected) {
        if (*name != letter) {
            return false;
        }
        ++name;
    }
    return *name == '\0';
}

// Nearly every number in a table is a short run of digits, perhaps after a minus. Those are read here, without
// measuring the text first; nine digits cannot overflow. Anything else takes the general way.
std::optional<int32_t> ParseInt(const char* text) {
    constexpr int kMostDigits = 9;
    const char* letter = text + (*text == '-' ? 1 : 0);
    int32_t value = 0;
    int digits = 0;
    for (; digits < kMostDigits && *letter >= '0' && *letter <= '9'; ++letter, ++digits) {
        value = value * 10 + (*letter - '0');
    }
    if (digits > 0 && *letter == '\0') {
        return *text == '-' ? -value : value;
    }
    return Lexical::ParseInt(text);
}

bool Assign(BaseProperty& row, const TableColumn& column, const char* text) {
    void* field = reinterpret_cast<char*>(&row) + column.offset;
    switch (column.type.kind) {
        case TableColumn::Kind::kInt:
            return Store(field, ParseInt(text));
        case TableColumn::Kind::kByte:
            return Store(field, Lexical::ParseByte(text));
        case TableColumn::Kind::kFlag:
            return Store(field, Lexical::ParseFlag(text));
        case TableColumn::Kind::kFloat:
            return Store(field, Lexical::ParseFloat(text));
        case TableColumn::Kind::kEnum:
            return Store(field, column.type.members->ValueOf(text));
        case TableColumn::Kind::kText:
            *static_cast<TableText*>(field) = TableText(text);
            return true;
    }
    return false;
}

class RowReader {
public:
    RowReader(const TableSchema& schema, TableSet& tables, std::shared_ptr<const std::string> document)
        : _schema(schema), _tables(tables), _document(std::move(document)), _successors(schema.columns.size() + 1) {}

    bool ReadTable(pugi::xml_node array) {
        std::vector<pugi::xml_node> elements;
        for (pugi::xml_node element = array.first_child(); element; element = element.next_sibling()) {
            if (IsNamed(_schema.rowElement, element.name())) {
                elements.push_back(element);
            }
        }
        _sink = _schema.makeSink(elements.size(), std::move(_document));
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
        const TableColumn* previous = nullptr;
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const TableColumn* column = ColumnAfter(previous, attribute.name());
            if (!column) {
                continue;
            }
            previous = column;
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

    // Rows nearly always list their attributes alike, so the column that came next in the row before is tried
    // first. A row that leaves one out costs a search there, and none after it.
    const TableColumn* ColumnAfter(const TableColumn* previous, const char* name) {
        const size_t slot = previous ? static_cast<size_t>(previous - _schema.columns.data()) + 1 : 0;
        const TableColumn*& guess = _successors[slot];
        if (!guess || !IsNamed(guess->name, name)) {
            guess = _schema.FindColumn(name);
        }
        return guess;
    }

    bool ReadList(BaseProperty& row, pugi::xml_node list) {
        const char* entryName = nullptr;
        pugi::xml_node entry;
        for (const TableColumn& column : _schema.columns) {
            if (!IsNamed(column.list, list.name())) {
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
    // Parsed in place: the rows' texts are views of it.
    std::shared_ptr<const std::string> _document;
    std::unique_ptr<RowSink> _sink;
    // By the index of a column, plus one; the first is for the first attribute.
    std::vector<const TableColumn*> _successors;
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

    // The rows keep the document, which the parser leaves holding each attribute's value, decoded and ended by a nul.
    auto text = std::make_shared<std::string>(std::move(document));
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer_inplace(
        text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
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
    return !array || RowReader(*schema, *this, std::move(text)).ReadTable(array);
}

int32_t TableSet::Constant(std::string_view name) const {
    const RowPtr<GlobalTableData> row = Find<GlobalTableData>(name);
    if (!row) {
        Log::Fault("GlobalTable has no constant \"{}\"", name);
    }
    return row ? row->Note : 0;
}

}  // namespace ff
