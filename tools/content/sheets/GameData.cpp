/*
 * Loads all sheets into one GameData and answers lookups in it. LoadGameData first reads every
 * file, storing texts at once and holding table sections back, and only then turns those into
 * rows, so that all words are known before a cell asks for one. Rows are worked out against the
 * data gathered so far, which makes the order of sections matter.
 */
#include "tools/content/sheets/GameData.h"

#include <algorithm>

#include "core/tables/TableSchema.h"
#include "tools/content/sheets/Formula.h"
#include "tools/content/sheets/TableSection.h"

namespace ff::builder {

const std::string& DataRow::Text(const std::string& column) const {
    static const std::string kOmitted;
    const auto found = cells.find(column);
    return found == cells.end() ? kOmitted : found->second[kEnglish];
}

double DataRow::Number(const std::string& column) const {
    try {
        // A cell that is present but worked out to an empty text also counts as 0.
        return Text(column).empty() ? 0 : ToNumber(Text(column));
    } catch (const ContentError& error) {
        throw ContentError(place, column + ": " + error.what());
    }
}

const std::vector<DataRow>& GameData::Rows(const std::string& table) const {
    static const std::vector<DataRow> kNoRows;
    const auto found = tables.find(table);
    return found == tables.end() ? kNoRows : found->second;
}

// Searches from the top and converts each ID on the way; a row without an ID matches 0. The
// pointer goes into the table's vector, so adding a row to that table may invalidate it.
const DataRow* GameData::Find(const std::string& table, int id) const {
    const std::vector<DataRow>& rows = Rows(table);
    const auto found = std::ranges::find(rows, id, [](const DataRow& row) { return row.Int("ID"); });
    return found == rows.end() ? nullptr : &*found;
}

GameData LoadGameData(const Sources& sources) {
    GameData data;
    Problems problems;
    const std::map<std::string, Texts*> textSections = {
        {"message", &data.messages}, {"system", &data.systemMessages}, {"words", &data.words}};

    std::vector<Section> tableSections;
    for (const std::string_view folder : {"texts", "tables"}) {
        for (const std::string& file : sources.List(folder)) {
            for (Section& section : ReadSheet(file, sources.Read(file), "message")) {
                if (const auto texts = textSections.find(section.name); texts != textSections.end()) {
                    AddTexts(section, *texts->second, problems);
                } else {
                    tableSections.push_back(std::move(section));
                }
            }
        }
    }
    // In the client's load order, so that a hero can look up its skills whichever file holds them.
    std::ranges::stable_sort(tableSections, {}, [](const Section& section) {
        const TableSchema* schema = FindTableSchema(section.name + "Table");
        // The stable sort keeps sections of one table in the order they were read.
        return schema ? static_cast<size_t>(schema->id) : kTableCount;
    });
    for (const Section& section : tableSections) {
        AddTableRows(section, data, problems);
    }
    problems.ThrowIfAny();
    return data;
}

}  // namespace ff::builder
