#include "core/text/PackagedTables.h"

#include "core/platform/PlatformHelper.h"
#include "core/text/BinaryDataTable.h"
#include "engine/assets/Asset.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace ff {
namespace {

struct CommanderChatFile {
    Language language;
    std::string_view file;
};

constexpr CommanderChatFile kCommanderChatFiles[] = {
    {Language::kKorean, "Game/CommanderChat"},
    {Language::kIndonesian, "Game/ind/CommanderChat"},
};

constexpr std::string_view kEnglishCommanderChat = "Game/eng/CommanderChat";

}  // namespace

REGISTER_COMPONENT(DataTables);

void TableInfo::ReadInfo(const DataTable& table, int index) {
    _uid = table.GetInt(index, "uid");
    _text = table.GetString(index, "Text");
}

void TableInfo::BinaryWrite(std::string_view value) {
    if (!_writer) {
        throw std::logic_error("BinaryWrite needs WriteInfo first");
    }
    AppendStoredText(*_writer, value);
}

void TableInfo::BinaryWrite(int value) {
    BinaryWrite(fmt::to_string(value));
}

void TableInfo::BinaryWrite(float value) {
    BinaryWrite(fmt::to_string(value));
}

void TableInfo::BinaryWrite(bool value) {
    BinaryWrite(value ? "True" : "False");
}

void InfoTable::Load(std::string_view infoFileName) {
    InfoFileName = infoFileName;
    const double startTime = Time::RealNow();
    Log::Debug("Start Load Info Table {}", infoFileName);
    const Asset file = PackagedAsset(fmt::format("DataTable/{}.txt", infoFileName));
    const std::optional<std::string> text = file ? file.Read() : std::nullopt;
    if (!text) {
        Log::Fault("The package has no table {}", infoFileName);
        return;
    }

    ReadRows(DataTable(*text, file.Stem()));
    Log::Debug("{}loadedtime{}", infoFileName, Time::RealNow() - startTime);
    Done();
}

void InfoTable::ReadBinary(std::string_view binaryFile) {
    ReadRows(BinaryDataTable(binaryFile));
}

void InfoTable::ReadBinaryAsset(std::string_view binaryFile) {
    ReadRows(BinaryAssetDataTable(binaryFile));
}

void InfoTable::ReadRows(const DataTable& table) {
    _length = table.Length();
    _infoes.clear();
    _infoes.reserve(_length);
    Log::Debug("Load InfoTable Length {}", _length);
    try {
        for (int index = 0; index < _length; ++index) {
            _infoes.emplace_back().ReadInfo(table, index);
        }
    } catch (const std::logic_error& error) {
        Log::Error("[{}] Sheet Error\n{}", InfoFileName, error.what());
    }
}

const TableInfo* InfoTable::At(int position) const {
    return position >= 0 && position < static_cast<int>(_infoes.size()) ? &_infoes[position] : nullptr;
}

void TextInfoTableBase::Load(std::string_view infoFileName) {
    InfoTable::Load(fmt::format("Language/{}", infoFileName));
}

void SlangTextTable::OnCreated() {
    Load("Game/SlangText");
}

bool SlangTextTable::ContainsSlang(std::string_view text) const {
    return std::ranges::any_of(Table(), [&](const SlangTextInfo& word) {
        return !word._text.empty() && text.find(word._text) != std::string_view::npos;
    });
}

std::string SlangTextTable::MaskSlang(std::string text) const {
    for (const SlangTextInfo& word : Table()) {
        if (!word._text.empty()) {
            text = ReplaceAll(text, word._text, "**");
        }
    }
    return text;
}

void CommanderChatInfoTable::OnCreated() {
    // The commander speaks the language that the game is played in, which need not be the device's.
    const Language language = PlatformHelper::GetGameLanguage();
    const auto found = std::ranges::find(kCommanderChatFiles, language, &CommanderChatFile::language);
    Load(found != std::end(kCommanderChatFiles) ? found->file : kEnglishCommanderChat);
}

void DataTables::OnCreated() {
    if (!ClaimInstance()) {
        Owner().Destroy();
        return;
    }
    Owner().KeepAcrossScenes();
    Owner().Add<SlangTextTable>();
    Owner().Add<CommanderChatInfoTable>();
}

}  // namespace ff
