// The rows of the two text tables. A text's key is its row's Name.
#pragma once

#include "core/tables/BaseProperty.h"

namespace ff {

// Each language has its own document, so only `text` is shown.
struct GameMessage : BaseProperty {
    static constexpr TableId kTable = TableId::InGameMessageTable;

    COLUMN(std::string, text);
    COLUMN_AS(std::string, koreanText, "Korean");
    COLUMN_AS(std::string, englishText, "English");
    COLUMN_AS(std::string, chineseText, "Chinese");
    COLUMN_AS(std::string, japaneseText, "Japanese");
};

// One packaged document holds every language.
struct InGameSystemMessageData : BaseProperty {
    static constexpr TableId kTable = TableId::InGameSystemMessageTable;

    COLUMN(std::string, text);
    COLUMN_AS(std::string, koreanText, "Korean");
    COLUMN_AS(std::string, englishText, "English");
    COLUMN_AS(std::string, indonesianText, "Indonesia");
    COLUMN_AS(std::string, chineseText, "Chinese");
    COLUMN_AS(std::string, japaneseText, "Japanese");
};

}  // namespace ff
