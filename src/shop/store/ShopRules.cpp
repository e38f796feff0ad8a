/*
 * Works out cell positions, price texts, tab contents and purchase checks from its arguments
 * alone, apart from the short ShopPriceText, which looks up the language and store build. ShopUI
 * uses it to fill the grid, ShopSlot to decide what a click may do.
 */
#include "shop/store/ShopRules.h"

#include "core/platform/PlatformHelper.h"
#include "engine/text/Format.h"

namespace ff {
namespace {

constexpr float kCellWidth = 305.0f;
constexpr float kCellHeight = 265.0f;
constexpr float kFirstCellX = 145.0f;
constexpr float kFirstCellY = -124.0f;

struct LimitText {
    int limitType;
    std::string_view key;
};

// Types 2 and 3 share a message. A type missing here gives no key, and ShopSlot::BuyItem then
// stops without a word.
constexpr LimitText kLimitTexts[] = {
    {1, "Label_PurchaseLimitDay"},
    {2, "Label_PurchaseLimit"},
    {3, "Label_PurchaseLimit"},
};

bool IsSpecialEdition(int id) {
    return id >= kFirstSpecialEditionID && id <= kLastSpecialEditionID;
}

}  // namespace

Vec3 ShopCellPosition(int index) {
    const int column = index / 2;
    const int row = index % 2;
    // The second row lies below the first, hence the negative height. Index 3 is column 1, row 1:
    // x = 305 + 145 = 450 and y = -265 - 124 = -389.
    return {static_cast<float>(column) * kCellWidth + kFirstCellX, static_cast<float>(row) * -kCellHeight + kFirstCellY,
            0.0f};
}

std::string ShopPriceText(const ShopItemData& row, Language language, bool isMovo) {
    if (language == Language::kKorean || isMovo) {
        return Thousands(row.Price);
    }
    return "$" + row.Dollar.String();
}

std::string ShopPriceText(const ShopItemData& row) {
    const bool movo = PlatformHelper::Instance && PlatformHelper::Instance->_isMovo;
    return ShopPriceText(row, PlatformHelper::GetGameLanguage(), movo);
}

std::vector<RowPtr<ShopItemData>> ShopRowsOfGroup(const std::vector<RowPtr<ShopItemData>>& rows, int groupID,
                                                  int32_t specialEditionEndSeconds) {
    std::vector<RowPtr<ShopItemData>> listed;
    for (const RowPtr<ShopItemData>& row : rows) {
        if (row->GroupID != groupID) {
            continue;
        }
        // Only a negative end time holds these rows back; zero still lists them.
        if (IsSpecialEdition(row->ID) && specialEditionEndSeconds < 0) {
            continue;
        }
        listed.push_back(row);
    }
    return listed;
}

// An exact balance is enough: 300 rubies cover a price of 300. Cash rows fall to the default and
// give false, so a caller has to deal with them first.
bool CoversPrice(const ShopItemData& row, const Balances& balances) {
    switch (row.PayType) {
        case ShopItemPayType::ePayType_Ruby:
            return balances.ruby >= row.Price;
        case ShopItemPayType::ePayType_Topaz:
            return balances.topaz >= row.Price;
        case ShopItemPayType::ePayType_Mileage:
            return balances.mileage >= row.Price;
        default:
            return false;
    }
}

std::optional<std::string_view> PurchaseLimitKey(int limitType) {
    for (const LimitText& text : kLimitTexts) {
        if (text.limitType == limitType) {
            return text.key;
        }
    }
    return std::nullopt;
}

bool IsAtPurchaseLimit(const ShopItemData& row, int buyCount) {
    // A limit of 0 means none. With a limit of 3, two purchases leave room and the third uses it
    // up.
    return row.Limit > 0 && row.ItemType != ShopItemType::kShop_Package && buyCount >= row.Limit;
}

}  // namespace ff
