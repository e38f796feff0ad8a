// Everything in content/tables and content/texts, with ranges unrolled and formulas worked out.
#pragma once

#include "tools/content/pipeline/Step.h"
#include "tools/content/sheets/Texts.h"

namespace ff::builder {

struct DataRow {
    Place place;
    // By column. A value that is not a text is the same in every language.
    std::map<std::string, Translations> cells;

    // In English; empty when the row omits the column.
    const std::string& Text(const std::string& column) const;
    // 0 when the row omits the column.
    double Number(const std::string& column) const;
    int Int(const std::string& column) const { return static_cast<int>(Number(column)); }
};

struct GameData {
    // By the section's name, which is the document's without "Table": "Hero", "Skill".
    std::map<std::string, std::vector<DataRow>> tables;
    Texts messages;
    Texts systemMessages;
    // What table cells refer to as @Key.
    Texts words;

    const std::vector<DataRow>& Rows(const std::string& table) const;
    // The first row with that ID, or null.
    const DataRow* Find(const std::string& table, int id) const;
};

// Throws ContentError with every problem found. A step that calls it has the inputs "tables" and "texts", and the
// code "tools/content/sheets/".
GameData LoadGameData(const Sources& sources);

}  // namespace ff::builder
