// The rows of the two text tables. A text's key is its row's Name.
#pragma once

#include "core/tables/BaseProperty.h"

namespace ff {

// Each language has its own document, so only `text` is shown.
struct GameMessage : BaseProperty {
    static constexpr TableId kTable = TableId::InGameMessageTable;

    COLUMN(TableText, text);
    COLUMN_AS(TableText, koreanText, "Korean");
    COLUMN_AS(TableText, englishText, "English");
    COLUMN_AS(TableText, chineseText, "Chinese");
    COLUMN_AS(TableText, japaneseText, "Japanese");
};

// One packaged document holds every language.
struct InGameSystemMessageData : BaseProperty {
    static constexpr TableId kTable = TableId::InGameSystemMessageTable;

    COLUMN(TableText, text);
    COLUMN_AS(TableText, koreanText, "Korean");
    COLUMN_AS(TableText, englishText, "English");
    COLUMN_AS(TableText, indonesianText, "Indonesia");
    COLUMN_AS(TableText, chineseText, "Chinese");
    COLUMN_AS(TableText, japaneseText, "Japanese");
};

}  // namespace ff
