// The stored form of a packaged table: a header, the row count and then every cell in reading order, each as a text
// behind its length. The length takes seven bits a byte, low bits first, with the top bit set while more follow.
#pragma once

#include "core/text/DataTable.h"

#include <filesystem>

namespace ff {

void AppendStoredText(std::string& stream, std::string_view text);

// Every getter takes the next cell, whichever line and column it names. A missing or damaged stream throws.
class BinaryDataTable : public DataTable {
public:
    explicit BinaryDataTable(const std::filesystem::path& binaryFile);

    int Length() const override { return _length; }
    std::string GetString(int line, std::string_view cellName) const override;
    void Close();

protected:
    BinaryDataTable() = default;
    void Open(std::optional<std::string> stream);

private:
    std::string NextText() const;

    std::string _stream;
    mutable size_t _position = 0;
    int _length = 0;
};

// The same, from a file of the package.
class BinaryAssetDataTable : public BinaryDataTable {
public:
    explicit BinaryAssetDataTable(std::string_view binaryFile);
};

}  // namespace ff
