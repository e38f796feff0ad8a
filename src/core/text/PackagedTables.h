// The two tab-separated tables that ship with the app: the word filter and the commander's chatter.
#pragma once

#include "core/tables/Language.h"
#include "core/util/Instances.h"

#include <string>
#include <vector>

namespace ff {

class DataTable;

// A row of either table.
struct TableInfo {
    int32_t _uid = 0;
    std::string _text;

    void ReadInfo(const DataTable& table, int index);
};

using SlangTextInfo = TableInfo;
using CommanderChatInfo = TableInfo;

class InfoTable {
public:
    // After a sheet error the rows from the failing one on are there, but empty.
    const std::vector<TableInfo>& Table() const { return _infoes; }
    int Length() const { return static_cast<int>(_infoes.size()); }

protected:
    // Reads the packaged "DataTable/<infoFileName>".
    void Load(std::string_view infoFileName);
    // Null for a position out of range.
    const TableInfo* At(int position) const;

private:
    std::vector<TableInfo> _infoes;
};

class SlangTextTable : public Single<SlangTextTable>, public InfoTable {
public:
    const SlangTextInfo* GetSlangText(int position) const { return At(position); }

    // Both match letter case, and pass over empty entries, which would match everything.
    bool ContainsSlang(std::string_view text) const;
    std::string MaskSlang(std::string text) const;

private:
    void OnCreated() override;
};

class CommanderChatInfoTable : public Single<CommanderChatInfoTable>, public InfoTable {
public:
    const CommanderChatInfo* GetCommanderChatInfo(int position) const { return At(position); }

private:
    void OnCreated() override;
};

// Carries both tables for the whole run.
class DataTables : public FirstOfKind<DataTables> {
public:
    Language CurLanguage = Language::kKorean;

    std::string_view GetGameLanguage() const { return CurLanguage == Language::kKorean ? "Korean" : "English"; }

private:
    void OnCreated() override;
};

using DataTableManager = DataTables;

}  // namespace ff
