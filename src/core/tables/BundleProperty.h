// A row of the bundle table. The first row describes the content as a whole, and each further row one bundle.
#pragma once

#include "core/tables/BaseProperty.h"

namespace ff {

struct BundleProperty : BaseProperty {
    static constexpr TableId kTable = TableId::BundleTable;

    COLUMN_AS(TableText, _resourcePath, "ResourcePath");
    COLUMN_AS(TableText, _bundleFileName, "BundleFileName");
    COLUMN_AS(int32_t, _version, "Version");
    COLUMN_AS(TableText, _url, "Url");
};

}  // namespace ff
