#include "core/text/DataTable.h"

#include "core/tables/Lexical.h"
#include "engine/text/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace ff {
namespace {

// A carriage return ends a cell as a tab does, so either kind of line ending reads the same.
std::vector<std::string> CellsOf(std::string_view line) {
    const std::string tabbed = ReplaceAll(line, "\r", "\t");
    const std::vector<std::string_view> cells = Split(tabbed, '\t');
    return {cells.begin(), cells.end()};
}

std::optional<bool> ParseWord(std::string_view cell) {
    const std::string word = ToLower(Trim(cell));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

}  // namespace

DataTable::DataTable(std::string_view text, std::string_view name) : _name(name) {
    for (char& letter : _name) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.empty()) {
            _lines.push_back(CellsOf(line));
        }
    }
    if (!_lines.empty()) {
        _cellNameList = std::move(_lines.front());
        std::erase(_cellNameList, "");
        _lines.erase(_lines.begin());
    }
}

std::string DataTable::GetString(int line, std::string_view cellName) const {
    const auto column = std::ranges::find_if(
        _cellNameList, [&](const std::string& name) { return EqualsIgnoringCase(name, cellName); });
    if (column == _cellNameList.end()) {
        throw std::invalid_argument(fmt::format("Can't Find Cell [{}] at :0 ", cellName));
    }
    return _lines.at(line).at(column - _cellNameList.begin());
}

template <class Parser>
auto DataTable::ParseCell(int line, std::string_view cellName, Parser parse) const {
    const std::string cell = GetString(line, cellName);
    const auto value = parse(cell);
    if (!value && !cell.empty()) {
        throw std::invalid_argument(
            fmt::format("Error In Cell [{}] Line {} : \"{}\" is not a value of this column", cellName, line + 2, cell));
    }
    return value.value_or(0);
}

int32_t DataTable::GetInt(int line, std::string_view cellName) const {
    return ParseCell(line, cellName, Lexical::ParseInt);
}

float DataTable::GetFloat(int line, std::string_view cellName) const {
    return ParseCell(line, cellName, Lexical::ParseFloat);
}

bool DataTable::GetBool(int line, std::string_view cellName) const {
    return ParseCell(line, cellName, ParseWord);
}

int32_t DataTable::GetMember(int line, std::string_view cellName, const EnumNames& names) const {
    return ParseCell(line, cellName, [&](std::string_view cell) {
        const std::optional<int32_t> member = names.ValueOf(cell);
        return member ? member : Lexical::ParseInt(cell);
    });
}

}  // namespace ff
