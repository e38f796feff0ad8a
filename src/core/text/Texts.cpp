#include "core/text/Texts.h"

#include "core/data/Table.h"
#include "core/tables/Language.h"
#include "core/tables/TextRows.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Services.h"

namespace ff {
namespace {

template <class T>
RowPtr<T> FindText(std::string_view key) {
    if (key.empty()) {
        return nullptr;
    }
    RowPtr<T> row = Table<T>::GetProperty(key);
    if (!row) {
        Log::Fault("GameMessageError : {}", key);
    }
    return row;
}

}  // namespace

std::string InGameMessageTable::GetPropertyFromLanguage(std::string_view key) {
    const auto row = FindText<GameMessage>(key);
    return row ? row->text.String() : "";
}

std::string InGameSystemMessageTable::GetPropertyFromLanguage(std::string_view key) {
    const auto row = FindText<InGameSystemMessageData>(key);
    if (!row) {
        return "";
    }
    switch (Language{Service<Settings>().GetInt(kLanguageSetting, -1)}) {
        case Language::kEnglish:
            return row->englishText.String();
        case Language::kIndonesian:
            return row->indonesianText.String();
        default:
            return row->koreanText.String();
    }
}

}  // namespace ff
