// The shop's packages: which the account owns, and the growth package's level rewards, which go to the mail. No
// package is sold here; the starting accounts own theirs.
#include <algorithm>

#include "core/tables/ShopRows.h"
#include "net/protocol/messages/Shop.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// The server's reward index of the growth package's first level reward, and of its last.
constexpr int kFirstLevelReward = 2;
constexpr int kLastLevelReward = 11;

bool Owns(const Account& account, int32_t shopItemID) {
    return std::ranges::find(account.purchases.packages, shopItemID) != account.purchases.packages.end();
}

// The package row of the first owned shop item whose package is of that kind.
RowPtr<ShopPackageData> OwnedPackage(Request& request, ShopPackageType type) {
    for (const int32_t shopItemID : request.account.purchases.packages) {
        const RowPtr<ShopItemData> row = request.tables.Find<ShopItemData>(shopItemID);
        const RowPtr<ShopPackageData> package = row ? request.tables.Find<ShopPackageData>(row->Count) : nullptr;
        if (package && package->PackageType == type) {
            return package;
        }
    }
    return nullptr;
}

GetGrowthPackageRewardResult TakeGrowthReward(Request& request, int slotIdx) {
    Purchases& purchases = request.account.purchases;
    const RowPtr<ShopPackageData> package = OwnedPackage(request, ShopPackageType::kGrowthPackage);
    if (!package || purchases.growthInfo == 0) {
        return kGetGrowthPackageRewardResult_NotFoundPackage;
    }
    if (slotIdx < kFirstLevelReward || slotIdx > kLastLevelReward) {
        throw BadRequest("the growth package has no reward of that index");
    }
    if (slotIdx <= purchases.growthInfo) {
        return kGetGrowthPackageRewardResult_AlreadyGet;
    }
    // They are taken in order; the first is taken from a growth state of 1, when none has been.
    if (slotIdx > std::max<int>(purchases.growthInfo, kFirstLevelReward - 1) + 1) {
        return kGetGrowthPackageRewardResult_PrevLevelRewardGet;
    }
    const size_t level = static_cast<size_t>(slotIdx - kFirstLevelReward);
    if (request.account.level < package->GrowthLevels[level]) {
        return kGetGrowthPackageRewardResult_LowrLevel;
    }
    purchases.growthInfo = static_cast<uint8_t>(slotIdx);
    SendMail(request, ePresent_GrowthPackage,
             RewardOf(request.tables, PresentItemType::ePresent_Ruby, package->GrowthItemCount[level]));
    return kGetGrowthPackageRewardResult_Success;
}

}  // namespace

HANDLER(C2S_MonthlyPackageInfo) {
    const Purchases& purchases = request.account.purchases;
    const bool owned = OwnedPackage(request, ShopPackageType::kMonthPackage) && purchases.monthlyEndsAt > request.now;
    const auto secondsLeft = static_cast<int32_t>(owned ? request.SecondsUntil(purchases.monthlyEndsAt) : 0);
    request.Reply(S2C_MonthlyPackageInfo{static_cast<uint8_t>(owned ? 1 : 0), secondsLeft});
}

HANDLER(C2S_GrowthPackageInfo) {
    const bool owned = OwnedPackage(request, ShopPackageType::kGrowthPackage) != nullptr;
    request.Reply(S2C_GrowthPackageInfo{owned ? request.account.purchases.growthInfo : uint8_t{0}});
}

HANDLER(C2S_CheckPackageBuy) {
    const RowPtr<ShopItemData> row = request.tables.Find<ShopItemData>(message.shopItemID);
    CheckPackageBuyResult result = kCheckPackageBuyResult_Success;
    if (!row || row->ItemType != ShopItemType::kShop_Package) {
        result = kCheckPackageBuyResult_NotFoundShopItem;
    } else if (Owns(request.account, row->ID)) {
        result = kCheckPackageBuyResult_AlreadyPurchasedGoods;
    }
    request.Reply(S2C_CheckPackageBuy{result, message.shopItemID});
}

HANDLER(C2S_GetGrowthPackageReward) {
    const GetGrowthPackageRewardResult result = TakeGrowthReward(request, message.slotIdx);
    request.Reply(S2C_GetGrowthPackageReward{result, request.account.purchases.growthInfo});
}

}  // namespace ff::server
