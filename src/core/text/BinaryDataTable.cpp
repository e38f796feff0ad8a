#include "core/text/BinaryDataTable.h"

#include "core/tables/Lexical.h"
#include "engine/assets/Asset.h"
#include "engine/base/Files.h"

#include <stdexcept>

namespace ff {
namespace {

constexpr int kGroupBits = 7;
constexpr uint8_t kMoreFollows = 0x80;
constexpr int kMaxLengthBits = 35;

}  // namespace

void AppendStoredText(std::string& stream, std::string_view text) {
    size_t length = text.size();
    for (; length >= kMoreFollows; length >>= kGroupBits) {
        stream.push_back(static_cast<char>(length | kMoreFollows));
    }
    stream.push_back(static_cast<char>(length));
    stream.append(text);
}

BinaryDataTable::BinaryDataTable(const std::filesystem::path& binaryFile) {
    Open(ReadFile(binaryFile));
}

BinaryAssetDataTable::BinaryAssetDataTable(std::string_view binaryFile) {
    Open(PackagedAsset(binaryFile).Read());
}

void BinaryDataTable::Open(std::optional<std::string> stream) {
    if (!stream) {
        throw std::invalid_argument("The stored table cannot be read");
    }
    _stream = std::move(*stream);
    NextText();  // The header.
    _length = Lexical::ParseInt(NextText()).value_or(-1);
    // A row takes at least a byte, which keeps a damaged count from asking for gigabytes.
    if (_length < 0 || static_cast<size_t>(_length) > _stream.size()) {
        throw std::invalid_argument("The stored table has a wrong row count");
    }
}

std::string BinaryDataTable::GetString(int, std::string_view) const {
    return NextText();
}

void BinaryDataTable::Close() {
    _stream.clear();
    _position = 0;
}

std::string BinaryDataTable::NextText() const {
    uint64_t length = 0;
    uint8_t group = kMoreFollows;
    for (int shift = 0; (group & kMoreFollows) && shift < kMaxLengthBits; shift += kGroupBits) {
        group = static_cast<uint8_t>(_stream.at(_position));
        ++_position;
        length |= static_cast<uint64_t>(group & ~kMoreFollows) << shift;
    }
    if ((group & kMoreFollows) || length > _stream.size() - _position) {
        throw std::out_of_range("A text passes the end of the stored table");
    }
    _position += length;
    return _stream.substr(_position - length, length);
}

}  // namespace ff
