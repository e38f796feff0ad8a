// Putting items on heroes and taking them off, selling them, and the size of the item box.
#include <algorithm>

#include "core/tables/Formulas.h"
#include "net/protocol/messages/Item.h"
#include "server/game/Items.h"
#include "server/game/Request.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

constexpr int kMaxItemBox = 300;

// Which positions take an item of each kind.
constexpr struct {
    ItemType type;
    ItemEquipSlot first, second;
} kPositionsByKind[] = {
    {ItemType::eIT_Weapon, eItemEquipSlot_Weapon, eItemEquipSlot_Weapon2},
    {ItemType::eIT_Armor, eItemEquipSlot_Armor, eItemEquipSlot_Armor2},
    {ItemType::eIT_Accessory, eItemEquipSlot_Accessory, eItemEquipSlot_Accessory},
};

bool Fits(ItemType type, int position) {
    for (const auto& kind : kPositionsByKind) {
        if (kind.type == type) {
            return position == kind.first || position == kind.second;
        }
    }
    return false;
}

ItemInfo* FindItemByUid(Account& account, int64_t uid) {
    const auto found = std::ranges::find(account.items, uid, &ItemInfo::uid);
    return found == account.items.end() ? nullptr : &*found;
}

}  // namespace

// A position that holds an item already gives that one back to the box.
HANDLER(C2S_EquipItem) {
    Account& account = request.account;
    CardInfo& hero = Require(account.FindHero(message.cardSlot));
    ItemInfo& item = Require(account.FindItem(message.itemSlot));
    int64_t& position = Require(EquipField(hero, message.equipSlot));
    if (position < kEmptyPosition ||
        !Fits(Require(request.tables.Find<ItemData>(item.tableID)).Type, message.equipSlot)) {
        throw BadRequest("the position is closed or takes another kind of item");
    }
    if (ItemInfo* worn = FindItemByUid(account, position)) {
        TakeOff(account, *worn);
    }
    TakeOff(account, item);
    position = item.uid;
    item.equipHeroUID = hero._slot;
    request.Reply(S2C_EquipItem{});
}

HANDLER(C2S_ItemEquipRelease) {
    Account& account = request.account;
    CardInfo& hero = Require(account.FindHero(message.cardSlot));
    const int64_t* position = EquipField(hero, message.itemEquipSlot);
    ItemInfo* item = position ? FindItemByUid(account, *position) : nullptr;
    ItemEquipReleaseResult result = eItemEquipReleaseSuccess;
    if (!item) {
        result = eItemEquipReleaseNotEquip;
    } else if (std::ssize(account.items) > account.itemCapacity) {
        result = eItemEquipReleaseInvenFull;
    } else if (!Spend(account.wallet.gold,
                      ItemReleaseGold(Require(request.tables.Find<ItemData>(item->tableID)).Grade))) {
        result = eItemEquipReleaseGoldLess;
    } else {
        TakeOff(account, *item);
    }
    request.Reply(S2C_ItemEquipRelease{result});
}

// Each item pays its row's price; a worn one leaves its hero first. An item named twice is sold once.
HANDLER(C2S_SellItem) {
    Account& account = request.account;
    for (const int16_t slot : message.slots) {
        // An item without a row has no price: it stays, and the rest are sold.
        const ItemInfo* item = account.FindItem(slot);
        const RowPtr<ItemData> row = item ? request.tables.Find<ItemData>(item->tableID) : nullptr;
        if (row) {
            account.wallet.gold += row->SellGold;
            Consume(account, slot);
        }
    }
    request.Reply(S2C_SellItem{});
}

HANDLER(C2S_ItemInvenExtend) {
    Account& account = request.account;
    ItemInvenExtendResult result = eItemInvenExtend_Success;
    if (account.itemCapacity >= kMaxItemBox) {
        result = eItemInvenExtend_Max;
    } else if (!Spend(account.wallet.gold, BoxExtensionCost(account.itemCapacity))) {
        result = eItemInvenExtend_Goldless;
    } else {
        ++account.itemCapacity;
    }
    request.Reply(S2C_ItemInvenExtend{result, account.itemCapacity});
}

}  // namespace ff::server
