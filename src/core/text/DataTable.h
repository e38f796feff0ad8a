// A tab-separated text: a line of column names, in any letter case, then one line for each row.
#pragma once

#include "core/tables/NamedEnum.h"

#include <string>

namespace ff {

// A missing column, a missing cell or a cell that does not parse throws. An empty cell reads as zero.
class DataTable {
public:
    DataTable(std::string_view text, std::string_view name);
    virtual ~DataTable() = default;

    const std::string& Name() const { return _name; }
    virtual int Length() const { return static_cast<int>(_lines.size()); }

    virtual std::string GetString(int line, std::string_view cellName) const;
    int32_t GetInt(int line, std::string_view cellName) const;
    float GetFloat(int line, std::string_view cellName) const;
    bool GetBool(int line, std::string_view cellName) const;

    // By a member's name or its value.
    template <class Enum>
    Enum GetEnum(int line, std::string_view cellName) const {
        return static_cast<Enum>(GetMember(line, cellName, NamesOf(Enum{})));
    }

protected:
    DataTable() = default;

private:
    int32_t GetMember(int line, std::string_view cellName, const EnumNames& names) const;

    template <class Parser>
    auto ParseCell(int line, std::string_view cellName, Parser parse) const;

    std::string _name;
    std::vector<std::string> _cellNameList;
    std::vector<std::vector<std::string>> _lines;
};

}  // namespace ff
