// The shop's rules, which need no scene: where a cell goes, how a price reads, which rows a tab lists, and what the
// player is told before anything is sent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/ShopRows.h"
#include "engine/base/Math.h"

namespace ff {

inline constexpr int kFirstSpecialEditionID = 5020;
inline constexpr int kLastSpecialEditionID = 5030;

// Cells fill columns of two, top first.
Vec3 ShopCellPosition(int index);

// In Korean, and in the Movo store build, the price in won; elsewhere the dollar text.
std::string ShopPriceText(const ShopItemData& row, Language language, bool isMovo);
// The same in the game's language and store build.
std::string ShopPriceText(const ShopItemData& row);

// The rows of a tab in table order. The special edition is on sale only once the lobby knows that it runs.
std::vector<RowPtr<ShopItemData>> ShopRowsOfGroup(const std::vector<RowPtr<ShopItemData>>& rows, int groupID,
                                                  int32_t specialEditionEndSeconds);

struct Balances {
    int64_t ruby = 0;
    int64_t topaz = 0;
    int64_t mileage = 0;
};

// Whether the balance of the row's currency covers its price. Nothing else can be paid for here.
bool CoversPrice(const ShopItemData& row, const Balances& balances);

// The message shown at a row's purchase limit, if its limit type has one.
std::optional<std::string_view> PurchaseLimitKey(int limitType);

// Whether the row's purchase limit is used up by that many purchases. Packages keep no count here.
bool IsAtPurchaseLimit(const ShopItemData& row, int buyCount);

}  // namespace ff
