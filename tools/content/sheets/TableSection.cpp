/*
 * Sorts a section's lines into settings and a grid, then makes rows from them. Each grid line is
 * merged with the settings, unrolled over its ranges, and worked out cell by cell. A RowScope
 * expands one cell's source in one language: it hands formulas to EvaluateFormula, which calls
 * back into the scope for names and lookups, so the two recurse into each other. A finished row
 * joins the data at once, where later rows can look it up.
 */
#include "tools/content/sheets/TableSection.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "tools/content/sheets/Formula.h"

namespace ff::builder {

namespace {

// Stops cells or words that refer to each other in a circle, such as a = $b with b = $a.
constexpr int kDeepestReference = 32;

struct Cell {
    std::string name;
    std::string source;
};

using Cells = std::vector<Cell>;

template <class Range>
auto FindCell(Range& cells, const std::string& name) {
    return std::ranges::find(cells, name, &Cell::name);
}

// Works out the cells of one row in one language.
class RowScope : public FormulaScope {
public:
    RowScope(const Cells& cells, const GameData& data, size_t language)
        : _cells(cells), _data(data), _language(language) {}

    std::string Variable(const std::string& name) override {
        const auto cell = FindCell(_cells, name);
        if (cell == _cells.end()) {
            throw ContentError(fmt::format("the row has no '{}'", name));
        }
        // Expanded anew at each use, so a cell may refer to others on either side of it.
        return Expand(cell->source);
    }

    std::string Lookup(const std::string& table, const std::string& id, const std::string& column) override {
        const DataRow* row = _data.Find(table, static_cast<int>(ToNumber(id)));
        if (!row || !row->cells.contains(column)) {
            throw ContentError(fmt::format("there is no {}[{}].{} above this row", table, id, column));
        }
        // Already worked out when its row was made, so it is not expanded again.
        return row->cells.at(column)[_language];
    }

    bool UsedLanguage() const { return _usedLanguage; }

private:
    // Formulas go first, because they may spell a word's key.
    std::string Expand(std::string_view source) {
        if (++_depth > kDeepestReference) {
            throw ContentError(fmt::format("'{}' refers to itself", source));
        }
        // With id = 3, `@Hero_$id` first becomes `@Hero_3`, and then that word's text.
        std::string text = Replace(Replace(source, '$', &RowScope::TakeFormula), '@', &RowScope::TakeWord);
        --_depth;
        return text;
    }

    // `take` consumes what follows the mark and returns what stands for it.
    std::string Replace(std::string_view rest, char mark, std::string (RowScope::*take)(std::string_view&)) {
        std::string text;
        for (size_t at = rest.find(mark); at != rest.npos; at = rest.find(mark)) {
            text += rest.substr(0, at);
            rest.remove_prefix(at + 1);
            // A mark before anything but a letter or an opening bracket is plain text, so `$5`
            // stays. The takers rely on this check to find at least one character.
            const bool opens = !rest.empty() && (rest[0] == '(' || std::isalpha(static_cast<unsigned char>(rest[0])));
            text += opens ? (this->*take)(rest) : std::string(1, mark);
        }
        return text.append(rest);
    }

    std::string TakeFormula(std::string_view& rest) {
        if (rest[0] != '(') {
            return Variable(TakeName(rest, ""));
        }
        size_t length = 0;
        int open = 0;
        do {
            // Counts brackets up to the one that closes the first: from `(1+(2))x` it takes
            // `(1+(2))`. Without a closer it takes all the rest, and the parser reports the
            // formula.
            open += (rest[length] == '(') - (rest[length] == ')');
        } while (++length < rest.size() && open > 0);
        const std::string_view formula = rest.substr(0, length);
        rest.remove_prefix(length);
        // A looked-up cell may differ between languages. Testing for the bracket alone can also
        // set this for a branch not taken, which costs time but changes no value.
        _usedLanguage |= formula.find('[') != formula.npos;
        return EvaluateFormula(formula, *this);
    }

    std::string TakeWord(std::string_view& rest) {
        std::string key = TakeName(rest, "_");
        // No name was found, so the key stands in brackets and may hold spaces. For `(Some key)!`
        // the key has 8 characters and 10 are removed; the min covers a missing closer.
        if (key.empty()) {
            key = rest.substr(1, rest.find(')') - 1);
            rest.remove_prefix(std::min(key.size() + 2, rest.size()));
        }
        const auto word = _data.words.find(key);
        if (word == _data.words.end()) {
            throw ContentError(fmt::format("there is no word '{}'", key));
        }
        _usedLanguage = true;
        // A word's text may itself hold formulas and words, which see the cells of this row.
        return Expand(word->second.translations[_language]);
    }

    static std::string TakeName(std::string_view& rest, std::string_view alsoAllowed) {
        const auto belongs = [=](unsigned char c) {
            return std::isalnum(c) || alsoAllowed.find(c) != alsoAllowed.npos;
        };
        std::string name(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(name.size());
        return name;
    }

    const Cells& _cells;
    const GameData& _data;
    size_t _language;
    int _depth = 0;
    bool _usedLanguage = false;
};

Translations WorkOut(const std::string& name, const Cells& cells, const GameData& data) {
    Translations values;
    RowScope english(cells, data, kEnglish);
    values.fill(english.Variable(name));
    // The English value already fills every language. The others are worked out only if the cell
    // used a word or a lookup, each with a scope of its own.
    for (size_t language = kEnglish + 1; english.UsedLanguage() && language < values.size(); ++language) {
        values[language] = RowScope(cells, data, language).Variable(name);
    }
    return values;
}

DataRow MakeRow(const Place& place, const Cells& cells, const GameData& data) {
    DataRow row{place};
    for (const auto& [name, source] : cells) {
        // Names in lower case only serve formulas.
        if (!std::isupper(static_cast<unsigned char>(name[0]))) {
            continue;
        }
        const Translations values = WorkOut(name, cells, data);
        const size_t number = name.find('#');
        if (number == name.npos) {
            row.cells[name] = values;
            continue;
        }
        int count = 0;
        // Spreads a list over numbered columns, counted from 1: `Skill#` with "10 20" becomes
        // Skill1 = 10 and Skill2 = 20. The English words serve all languages.
        for (const std::string& word : SplitWords(values[kEnglish])) {
            row.cells[std::string(name).replace(number, 1, std::to_string(++count))].fill(word);
        }
    }
    return row;
}

// Makes one row for each value of each range; the first range changes slowest.
void Unroll(const Place& place, Cells cells, const std::string& table, GameData& data) {
    for (Cell& cell : cells) {
        int first = 0;
        int last = 0;
        char more = 0;
        // The extra %c makes the count 3 when anything follows, so `1..3x` stays a text. Only a
        // cell that is a range as written counts, as formulas are worked out later.
        if (std::sscanf(cell.source.c_str(), "%d..%d%c", &first, &last, &more) == 2) {
            for (int value = first; value <= last; ++value) {
                cell.source = std::to_string(value);
                // Each call gets its own copy with this range replaced by a number, so it goes on
                // to the next range. A range that runs backwards makes no rows.
                Unroll(place, cells, table, data);
            }
            return;
        }
    }
    // Finished before it is added, so a row can look up earlier rows of its own table, even from
    // the same range, and a failing row adds nothing.
    DataRow row = MakeRow(place, cells, data);
    data.tables[table].push_back(std::move(row));
}

Cells GridCells(const std::vector<std::string>& header, const std::vector<std::string>& values) {
    if (values.size() > header.size()) {
        throw ContentError("the row has more cells than the heading");
    }
    Cells cells;
    for (size_t index = 0; index < values.size(); ++index) {
        // An empty cell is left out, so that a setting can fill it.
        if (!values[index].empty()) {
            cells.push_back({header[index], values[index]});
        }
    }
    return cells;
}

}  // namespace

void AddTableRows(const Section& section, GameData& data, Problems& problems) {
    Cells settings;
    std::vector<SheetLine> grid;
    for (const SheetLine& line : section.lines) {
        const size_t equals = line.text.find('=');
        // Tested first, because a grid line may hold an equals sign in its cells.
        if (line.text.starts_with('|')) {
            grid.push_back({line.place, line.text.substr(1)});
        } else if (equals != line.text.npos && equals > 0) {
            const std::string_view text = line.text;
            settings.push_back({std::string(Trimmed(text.substr(0, equals))), SplitCells(text.substr(equals + 1))[0]});
        } else {
            problems.Add(line.place, "expected 'Column = value', or a row that begins with a bar");
        }
    }
    if (grid.empty()) {
        // An empty heading and one empty row, so that a section of settings alone still makes a
        // row.
        grid.assign(2, {section.place, ""});
    }

    const std::vector<std::string> header = SplitCells(grid[0].text);
    for (size_t index = 1; index < grid.size(); ++index) {
        try {
            Cells cells = GridCells(header, SplitCells(grid[index].text));
            for (const Cell& setting : settings) {
                // The grid wins over a setting, and the first of two equal settings over the
                // second. Settings come after the grid's cells, so their ranges change fastest.
                if (FindCell(cells, setting.name) == cells.end()) {
                    cells.push_back(setting);
                }
            }
            Unroll(grid[index].place, std::move(cells), section.name, data);
        } catch (const ContentError& error) {
            // Rows that a range made before the failure stay in the data; the rest of this line is
            // dropped and the next line goes on.
            problems.Add(grid[index].place, error.what());
        }
    }
}

}  // namespace ff::builder
