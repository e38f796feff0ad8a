/*
 * Writes the game's data tables as XML documents, and a few text tables as tab-separated files.
 * WriteTables first checks that each table in the data is known, then goes through the schemas,
 * with RowsOf finding the rows for each and WriteRow checking values against column types. A
 * downloaded table gets one document per language, a packaged one a single document that holds all
 * three. Problems from all of these steps gather in one list, which is thrown at the end.
 */
#include "tools/content/tables/TableDocuments.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

#include "core/tables/Lexical.h"
#include "core/tables/TableSchema.h"

namespace ff::builder {

namespace {

// Sheets name their tables without it: [Skill] fills SkillTable.
constexpr std::string_view kTableSuffix = "Table";

struct TextTable {
    std::string_view table;
    size_t language;
    std::string_view path;
};

// A table gets one file for each entry here, so CommanderChat is written three times and SlangText
// only in English.
constexpr TextTable kTextTables[] = {
    {"SlangText", kEnglish, "DataTable/Game/SlangText.txt"},
    {"CommanderChat", kKorean, "DataTable/Game/CommanderChat.txt"},
    {"CommanderChat", kEnglish, "DataTable/Game/eng/CommanderChat.txt"},
    {"CommanderChat", kIndonesian, "DataTable/Game/ind/CommanderChat.txt"},
};

// Tells whether the client's own parsing rules accept the value. Text always fits, and an enum's
// value must be one of its members.
bool Fits(const TableColumn::Type& type, const std::string& value) {
    switch (type.kind) {
        case TableColumn::Kind::kInt:
            return Lexical::ParseInt(value).has_value();
        case TableColumn::Kind::kByte:
            return Lexical::ParseByte(value).has_value();
        case TableColumn::Kind::kFlag:
            return Lexical::ParseFlag(value).has_value();
        case TableColumn::Kind::kFloat:
            return Lexical::ParseFloat(value).has_value();
        case TableColumn::Kind::kEnum:
            return type.members->ValueOf(value).has_value();
        case TableColumn::Kind::kText:
            break;
    }
    return true;
}

// A skill's icon is written with the skill, but the client reads it from the rows of the heroes that look it up.
bool IsOnlyForLookups(const TableSchema& schema, std::string_view column) {
    return schema.id == TableId::SkillTable && column == "Icon";
}

// The key is the same in all languages, but WriteRow picks a cell by language, so it has to fill
// all three.
std::vector<DataRow> MessageRows(const Texts& texts, const std::string& column) {
    std::vector<DataRow> rows;
    for (const auto& [key, entry] : texts) {
        DataRow& row = rows.emplace_back(DataRow{entry.place});
        row.cells["Name"].fill(key);
        row.cells[column] = entry.translations;
    }
    return rows;
}

// The two message tables come from their own maps of texts, and their text columns differ in case.
// Other tables are looked up by the schema's name without its suffix.
std::vector<DataRow> RowsOf(const TableSchema& schema, const GameData& data) {
    if (schema.id == TableId::InGameMessageTable) {
        return MessageRows(data.messages, "text");
    }
    if (schema.id == TableId::InGameSystemMessageTable) {
        return MessageRows(data.systemMessages, "Text");
    }
    return data.Rows(std::string(schema.name.substr(0, schema.name.size() - kTableSuffix.size())));
}

void WriteRow(const TableSchema& schema, const DataRow& row, size_t language, pugi::xml_node element,
              Problems& problems) {
    // The order of the branches matters: a Text cell is spread over the language columns only if
    // the schema has no column of that name itself, and a column counts as unknown only after
    // that.
    for (const auto& [name, values] : row.cells) {
        const TableColumn* column = schema.FindColumn(name);
        if (column && Fits(column->type, values[language])) {
            element.append_attribute(name.c_str()) = values[language].c_str();
        } else if (column) {
            problems.Add(row.place, fmt::format("{} cannot be '{}'", name, values[language]));
        } else if (name == "Text" && !schema.IsDownloaded()) {
            // A packaged table has one document, with a column for each language.
            for (size_t index = 0; index < kLanguages.size(); ++index) {
                // pugixml copies both strings, so the temporary name may go at once.
                element.append_attribute(std::string(kLanguages[index]).c_str()) = values[index].c_str();
            }
        } else if (!IsOnlyForLookups(schema, name)) {
            problems.Add(row.place, fmt::format("{} has no column {}", schema.name, name));
        }
    }
}

// A table without rows still gets its root and an empty array element.
std::string Document(const TableSchema& schema, const std::vector<DataRow>& rows, size_t language, Problems& problems) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(std::string(schema.name).c_str());
    pugi::xml_node array = root.append_child(std::string(schema.arrayElement).c_str());
    for (const DataRow& row : rows) {
        WriteRow(schema, row, language, array.append_child(std::string(schema.rowElement).c_str()), problems);
    }
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

std::string TabSeparated(const std::vector<DataRow>& rows, size_t language, Problems& problems) {
    std::string text = "uid\tText\n";
    int uid = 0;
    for (const DataRow& row : rows) {
        // Tabs and line breaks separate the fields and rows of this format, so a text that held
        // one would shift what follows.
        if (row.Text("Text").empty() || row.cells.at("Text")[language].find_first_of("\t\n") != std::string::npos) {
            problems.Add(row.place, "Text must be a single line");
            continue;
        }
        // Numbered from 1 in row order. A refused row takes no number, but it also makes
        // WriteTables throw, so finished files agree on the numbers in all languages.
        text += fmt::format("{}\t{}\n", ++uid, row.cells.at("Text")[language]);
    }
    return text;
}

}  // namespace

void WriteTables(const GameData& data, Output& output) {
    Problems problems;
    for (const auto& [table, rows] : data.tables) {
        const bool isText = std::ranges::count(kTextTables, table, &TextTable::table) > 0;
        // A table is known if it is one of the text tables or has a schema. Without this check a
        // misspelt name would be dropped silently, as the loops below only ask for names they
        // know.
        if (!isText && !FindTableSchema(table + std::string(kTableSuffix))) {
            // Relies on each table in the data having at least one row.
            problems.Add(rows.front().place, fmt::format("there is no table [{}]", table));
        }
    }

    for (const TableSchema& schema : TableSchemas()) {
        const std::vector<DataRow> rows = RowsOf(schema, data);
        if (schema.IsDownloaded()) {
            for (size_t language = 0; language < kLanguages.size(); ++language) {
                const std::string path = fmt::format("{}/{}.xml", kLanguages[language], schema.name);
                const std::string document = Document(schema, rows, language, problems);
                // The bundle and the server's folder get the same document, so the two cannot
                // differ.
                output.AddToBundle("BundleData/XML/" + path, document);
                output.Add(std::string(kServerTablesFolder) + path, document);
            }
        } else if (schema.id != TableId::BundleTable) {
            // English applies to the ordinary columns; WriteRow adds the text of all languages by
            // itself.
            output.AddToPackage(fmt::format("XMLInPackage/{}.xml", schema.name),
                                Document(schema, rows, kEnglish, problems));
        }
    }
    for (const auto& [table, language, path] : kTextTables) {
        output.AddToPackage(path, TabSeparated(data.Rows(std::string(table)), language, problems));
    }
    // Waits until all tables are done, so one run reports the problems of them all. By now
    // `output` has already been given documents, even if this throws.
    problems.ThrowIfAny();
}

}  // namespace ff::builder
