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

    // These append cells in the stored form of BinaryDataTable to a stream, which must outlive the writing.
    void WriteInfo(std::string& writer) { _writer = &writer; }
    void BinaryWrite(std::string_view value);
    void BinaryWrite(const char* value) { BinaryWrite(std::string_view(value)); }
    void BinaryWrite(int value);
    void BinaryWrite(float value);
    void BinaryWrite(bool value);

    std::string* _writer = nullptr;
};

using SlangTextInfo = TableInfo;
using CommanderChatInfo = TableInfo;

class InfoTable {
public:
    virtual ~InfoTable() = default;

    // The rows read, in line order. After a sheet error they end with the failing row, as far as it was read, and
    // the lines after it have no row: Length still counts them, and At gives null for them.
    const std::vector<TableInfo>& Table() const { return _infoes; }
    int Length() const { return _length; }

    // Take the rows from the stored form instead. Both throw when it is missing or has no row count.
    void ReadBinary(std::string_view binaryFile);
    void ReadBinaryAsset(std::string_view binaryFile);

    std::string InfoFileName;

protected:
    // Reads the packaged "DataTable/<infoFileName>".
    virtual void Load(std::string_view infoFileName);
    virtual void Done() {}
    // Null for a position out of range, and for a line after a sheet error.
    const TableInfo* At(int position) const;

private:
    void ReadRows(const DataTable& table);

    std::vector<TableInfo> _infoes;
    int _length = 0;
};

// A table that lies in the package's "Language" folder.
class TextInfoTableBase : public InfoTable {
protected:
    void Load(std::string_view infoFileName) override;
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
    bool NeedBinaryUpdate = false;
    Language CurLanguage = Language::kKorean;

    std::string_view GetGameLanguage() const { return CurLanguage == Language::kKorean ? "Korean" : "English"; }

private:
    void OnCreated() override;
};

using DataTableManager = DataTables;

}  // namespace ff
