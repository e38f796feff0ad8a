// The rows of the shop: its tabs, entries, packages and purchase bonus.
#pragma once

#include "core/tables/BaseProperty.h"
#include "core/tables/Enums.h"
#include "core/tables/Language.h"

namespace ff {

// A tab of the shop.
struct ShopGroupData : BaseProperty {
    static constexpr TableId kTable = TableId::ShopGroupTable;
};

struct ShopItemData : BaseProperty {
    static constexpr TableId kTable = TableId::ShopItemTable;

    COLUMN(int32_t, GroupID);
    COLUMN_AS(ShopPackageType, PackageType, "ShopPackageType");
    COLUMN_AS(ShopItemType, ItemType, "ShopItemType");
    COLUMN(int32_t, RandomGroup);
    COLUMN(int32_t, Count);  // For a package, the ID of its ShopPackageData.
    COLUMN(TableText, InfoString);
    COLUMN(ShopItemPayType, PayType);
    COLUMN(int32_t, Price);
    COLUMN(TableText, Dollar);
    COLUMN(int32_t, AddGrade);
    COLUMN(int32_t, Popup);
    COLUMN(bool, ShowPopup);
    COLUMN(TableText, Icon);
    COLUMN(int32_t, IconAtlas);
    COLUMN(TableText, IconBG);
    COLUMN(TableText, PopupBG);
    COLUMN(int32_t, PopupAtlas);
    COLUMN(int32_t, PackageGroup);
    COLUMN(int32_t, Limit);      // 0 or less for none.
    COLUMN(int32_t, LimitType);  // 1 for each day; 2 or 3 in total.

    // The sprite of the price's currency; empty where there is none.
    std::string_view PriceIconName(Language gameLanguage) const;
};

struct ShopPackageData : BaseProperty {
    static constexpr TableId kTable = TableId::ShopPackageTable;

    COLUMN_AS(ShopPackageType, PackageType, "ShopPackageType");
    COLUMN(int32_t, GrowthImmItemCount);
    COLUMN_ARRAY(int32_t, GrowthLevels, 10, "GrowthLevel_#");
    COLUMN_LIST(int32_t, GrowthItemCount, 10, "GrowthLevel_#_ItemCount");
};

struct PurchaseBonusData : BaseProperty {
    static constexpr TableId kTable = TableId::PurchaseBonusTable;

    COLUMN(int32_t, CheckMileage);
    COLUMN_ARRAY(int32_t, PresentItemID, 3, "PresentItemID_#");  // -1 for none.
    COLUMN_LIST(int32_t, PresentItemCount, 3, "PresentItemCount_#");
};

}  // namespace ff
