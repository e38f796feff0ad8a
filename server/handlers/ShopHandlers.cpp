// The shop: purchases for rubies, topazes and mileage, their counts, the mileage box and the purchase bonus. Nothing
// is sold for real money; the packages that an account owns come with it.
#include <algorithm>

#include "core/tables/RewardRows.h"
#include "core/tables/ShopRows.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Shop.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// The shop's goods that are a plain amount of a reward.
struct AmountGoods {
    // The key that kAmountGoods is searched by: Give compares it with the row's ItemType.
    ShopItemType goods;
    PresentItemType reward;
};

// Give searches this list for each kind of goods that its switch does not handle, and grants the
// row's Count of the matching reward. Goods found in neither place make Give return false, so a
// new plain amount needs only a line here.
constexpr AmountGoods kAmountGoods[] = {
    {ShopItemType::kShop_Ruby, PresentItemType::ePresent_Ruby},
    {ShopItemType::kShop_Key, PresentItemType::ePresent_PP},
    {ShopItemType::kShop_SKey, PresentItemType::ePresent_SP},
    {ShopItemType::kShop_Gold, PresentItemType::ePresent_Gold},
    {ShopItemType::kShop_ItemAwakeStone, PresentItemType::ePresent_ItemAwakeStone},
    {ShopItemType::kShop_SoulStone, PresentItemType::ePresent_Soulstone},
    {ShopItemType::kShop_GoldBuff, PresentItemType::ePresent_AdvGoldBuff},
    {ShopItemType::kShop_ExpBuff, PresentItemType::ePresent_AdvExpBuff},
    {ShopItemType::kShop_LuminsBless, PresentItemType::ePresent_LuminsBless},
    {ShopItemType::kShop_NickNameTicket, PresentItemType::ePresent_NickNameTicket},
};

// The LimitType of rows whose counts start again each day. Counts of rows with another LimitType
// survive the change of day.
constexpr int kDailyLimit = 1;
// What the mileage box costs.
constexpr int64_t kMileageBoxPrice = 500;

// Daily-limited rows start again each day.
std::vector<ShopBuyCountInfo>& BuyCounts(Request& request) {
    // The clean-up is lazy: it runs when the counts are first looked at on a new day, whether by a
    // purchase or by a query. Days are whole multiples of kSecondsPerDay in the server's time, not
    // the player's local midnight.
    Purchases& purchases = request.account.purchases;
    const int64_t today = request.now / kSecondsPerDay;
    if (purchases.buyCountsDay != today) {
        purchases.buyCountsDay = today;
        // Besides the daily rows, this drops the counts of items that the tables no longer hold,
        // as their limit type can no longer be looked up.
        std::erase_if(purchases.buyCounts, [&](const ShopBuyCountInfo& entry) {
            const RowPtr<ShopItemData> row = request.tables.Find<ShopItemData>(entry.shopItemID);
            return !row || row->LimitType == kDailyLimit;
        });
    }
    return purchases.buyCounts;
}

// The reference points into the account's vector, so it holds only until that vector grows or is
// cleaned up. An item without a count gets one of 0, which stays even if the purchase is then
// refused.
int32_t& BuyCountOf(Request& request, int32_t shopItemID) {
    std::vector<ShopBuyCountInfo>& counts = BuyCounts(request);
    const auto entry = std::ranges::find(counts, shopItemID, &ShopBuyCountInfo::shopItemID);
    if (entry != counts.end()) {
        return entry->buyCount;
    }
    return counts.emplace_back(ShopBuyCountInfo{shopItemID, 0}).buyCount;
}

// Points at the account's own balance, so that Spend changes the wallet directly. Null means that
// the shop does not take this way of paying, and Buy refuses the row.
int64_t* BalanceFor(Wallet& wallet, ShopItemPayType payType) {
    switch (payType) {
        case ShopItemPayType::ePayType_Ruby:
            return &wallet.ruby;
        case ShopItemPayType::ePayType_Topaz:
            return &wallet.topaz;
        case ShopItemPayType::ePayType_Mileage:
            return &wallet.mileage;
        default:
            return nullptr;
    }
}

// The default stands for mileage: Buy has already turned away every way of paying that BalanceFor
// does not know.
BuyItemResult ShortageOf(ShopItemPayType payType) {
    switch (payType) {
        case ShopItemPayType::ePayType_Ruby:
            return eShortageRuby;
        case ShopItemPayType::ePayType_Topaz:
            return eShortageTopaz;
        default:
            return eShortageMileage;
    }
}

// A grade from the row's lowest (RandomGroup) to its highest (AddGrade).
int DrawnGrade(Request& request, const ShopItemData& row) {
    // The upper end of Range is exclusive, hence the + 1. A RandomGroup of 3 and an AddGrade of 5
    // draw 3, 4 or 5; with an AddGrade of 0 the highest is raised to 3, so the grade is 3.
    const int lowest = std::max(1, row.RandomGroup);
    const int highest = std::max(lowest, row.AddGrade);
    return request.random.Range(lowest, highest + 1);
}

void GiveHeroes(Request& request, const ShopItemData& row) {
    std::vector<int32_t> drawn;
    // A Count below 1 still gives one hero. Buy works out the room needed by the same rule, so the
    // two must change together.
    for (int i = 0; i < std::max(1, row.Count); ++i) {
        drawn.push_back(request.account.AddHero(RandomHero(request, DrawnGrade(request, row)).ID)._baseUID);
    }
    if (drawn.size() == 1) {
        request.Push(S2C_GetCard{drawn.front()});
    } else {
        request.Push(S2C_GetCards{drawn});
    }
}

void GiveItem(Request& request, const ShopItemData& row) {
    request.Push(S2C_GetItemInShop{AddItem(request, RandomItem(request, DrawnGrade(request, row)))});
}

// False for goods that this server cannot give.
bool Give(Request& request, const ShopItemData& row) {
    switch (row.ItemType) {
        case ShopItemType::kShop_RandomHero:
            GiveHeroes(request, row);
            return true;
        case ShopItemType::kShop_RandomItem:
            GiveItem(request, row);
            return true;
        default:
            break;
    }
    const auto amount = std::ranges::find(kAmountGoods, row.ItemType, &AmountGoods::goods);
    if (amount == std::end(kAmountGoods)) {
        return false;
    }
    Grant(request, RewardOf(request.tables, amount->reward, row.Count));
    return true;
}

BuyItemResult Buy(Request& request, const ShopItemData& row) {
    Account& account = request.account;
    int64_t* balance = BalanceFor(account.wallet, row.PayType);
    // Packages are refused here, before anything is counted or spent.
    if (!balance || row.ItemType == ShopItemType::kShop_Package) {
        return eWrongApproachShop;
    }
    int32_t& bought = BuyCountOf(request, row.ID);
    // A Limit of 0 or less means no limit. With a Limit of 3, counts of 0, 1 and 2 pass and a
    // count of 3 is refused.
    if (row.Limit > 0 && bought >= row.Limit) {
        return eNotBuyAnymore;
    }
    const int heroes = row.ItemType == ShopItemType::kShop_RandomHero ? std::max(1, row.Count) : 0;
    // All the heroes of a row must fit, or none is sold. With a capacity of 100, ten heroes fit
    // beside 90 but not beside 95. The room is checked before paying, so a full box costs nothing.
    if (heroes > 0 && std::ssize(account.heroes) + heroes > account.heroCapacity) {
        return eFullCardInven;
    }
    if (row.ItemType == ShopItemType::kShop_RandomItem && account.IsItemBoxFull()) {
        return eFullItemInven;
    }
    if (!Spend(*balance, row.Price)) {
        return ShortageOf(row.PayType);
    }
    if (!Give(request, row)) {
        // The price is already spent here. Throwing, rather than returning a result, keeps the
        // changed account from being committed.
        throw BadRequest("the shop cannot give these goods");
    }
    // Counted only once the goods are given, so refused purchases do not use up the limit.
    ++bought;
    if (row.PayType == ShopItemPayType::ePayType_Mileage) {
        request.Push(S2C_MileageInfo{account.wallet.mileage});
    }
    return eBuyItemSuccess;
}

}  // namespace

HANDLER(C2S_ServerwDay) {
    request.Reply(S2C_ServerwDay{Weekday(request.now)});
}

HANDLER(C2S_MileageInfo) {
    request.Reply(S2C_MileageInfo{request.account.wallet.mileage});
}

HANDLER(C2S_ShopItemBuyCount) {
    request.Reply(S2C_ShopItemBuyCount{BuyCounts(request)});
}

HANDLER(C2S_BuyItem) {
    // The id comes from the client, so an unknown one is answered with a result like any other
    // refusal.
    const RowPtr<ShopItemData> row = request.tables.Find<ShopItemData>(message.itemID);
    if (!row) {
        request.Reply(S2C_BuyItem{eWrongApproachShop, message.itemID});
        return;
    }
    request.Reply(S2C_BuyItem{Buy(request, *row), message.itemID});
}

HANDLER(C2S_GetMileageBox) {
    const std::vector<RowPtr<MileageBoxData>> boxes = request.tables.Rows<MileageBoxData>();
    // Checked before the mileage is spent, since a draw needs at least one row.
    if (boxes.empty()) {
        throw BadRequest("the tables hold no mileage box");
    }
    if (!Spend(request.account.wallet.mileage, kMileageBoxPrice)) {
        request.Reply(S2C_GetMileageBox{kGetMileageBoxResult_NotEnoughMileage, 0});
        return;
    }
    // The row is drawn by its index alone; no weight is read from the table. The prize goes out by
    // mail, so no room in the boxes is checked.
    const MileageBoxData& box = *boxes[request.random.Range(0, static_cast<int>(boxes.size()))];
    SendMail(request, ePresent_MileageBox, {box.PresentItemID, box.PresentItemCount});
    request.Reply(S2C_GetMileageBox{kGetMileageBoxResult_Success, box.ID});
}

HANDLER(C2S_PurchaseBonusInfo) {
    // The total is kept in 64 bits but sent in 32: 3,000,000,000 would go out as 2,147,483,647
    // instead of wrapping to a negative number.
    const int64_t earned = std::min<int64_t>(request.account.purchases.mileageEarned, INT32_MAX);
    request.Reply(S2C_PurchaseBonusInfo{static_cast<int32_t>(earned)});
}

}  // namespace ff::server
