// Enchanting, synthesising and awakening items, and their magic and craft.
#include <algorithm>

#include "core/tables/EnchantRules.h"
#include "core/tables/Formulas.h"
#include "core/tables/GlobalRows.h"
#include "core/tables/HeroRows.h"
#include "net/protocol/messages/Chat.h"
#include "net/protocol/messages/Item.h"
#include "server/game/Chatter.h"
#include "server/game/Enchanting.h"
#include "server/game/Items.h"
#include "server/game/Missions.h"
#include "server/game/Request.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// A weapon's or an armour's chance and points follow from the two grades.
bool EnchantWithPoints(Request& request, ItemInfo& target, const ItemData& targetRow, const ItemData& materialRow) {
    // The second argument, an EnchantWorth, picks the overload that works on a bare level and its
    // points; this one only turns the two rows into that worth.
    const EnchantWorth worth = MaterialWorth(targetRow.Grade, materialRow.Grade);
    return EnchantWithPoints(request, worth, target.enchant, target.enchantPoint);
}

// An accessory's failure from the penalty level up costs it a level.
bool EnchantAccessory(Request& request, ItemInfo& target) {
    // The chance follows from the level before this try. The level's cap is not tested here:
    // Enchant has already refused a target at its maximum, so the step up stays within it.
    const bool success = Rolls(request, AccessoryRatePercent(target.enchant));
    if (success) {
        ++target.enchant;
    } else if (target.enchant >= ItemInfoEnum::kAccessoryEnchantPenaltyLevel) {
        // A failure at exactly kAccessoryEnchantPenaltyLevel leaves the accessory one below it,
        // where further failures cost no level.
        --target.enchant;
    }
    return success;
}

// Every refusal comes before anything changes. Once the gold is spent the try is final: it either
// succeeds or fails, and the material goes in both cases.
ItemEnchantResult Enchant(Request& request, int16_t targetSlot, int16_t materialSlot) {
    Account& account = request.account;
    ItemInfo* target = account.FindItem(targetSlot);
    const ItemInfo* material = account.FindItem(materialSlot);
    // One item may not be both target and material, since the material is consumed at the end and
    // would take the enchanted item with it.
    if (!target || !material || targetSlot == materialSlot) {
        return eItemEnchantNotFoundItem;
    }
    const ItemData& targetRow = Require(request.tables.Find<ItemData>(target->tableID));
    const ItemData& materialRow = Require(request.tables.Find<ItemData>(material->tableID));
    const bool isAccessory = targetRow.Type == ItemType::eIT_Accessory;
    // An accessory takes copies of itself; a weapon or an armour any weapon or armour.
    const bool fits =
        isAccessory ? material->tableID == target->tableID : MaxItemEnchant(materialRow.Type) == kMaxWeaponEnchant;
    // A material of the wrong kind gets the same answer as one that is not there.
    if (!fits) {
        return eItemEnchantNotFoundItem;
    }
    if (target->enchant >= MaxItemEnchant(targetRow.Type)) {
        return eItemEnchantMax;
    }
    // The price is that of the level the target has now, before the roll moves it, and it is
    // charged only after all other conditions have passed.
    if (!Spend(account.wallet.gold, EnchantGold(targetRow.Grade, target->enchant))) {
        return eItemEnchantGoldLess;
    }
    const bool success =
        isAccessory ? EnchantAccessory(request, *target) : EnchantWithPoints(request, *target, targetRow, materialRow);
    // This tests the level after the roll, so an accessory going from kAnnouncedEnchant - 1 to
    // kAnnouncedEnchant is already announced, and so is each later success above it.
    if (success && target->enchant >= kAnnouncedEnchant) {
        Announce(request,
                 S2C_ItemEnchantBroadCast{account.nickname, static_cast<int16_t>(targetRow.ID), target->enchant});
    }
    // The target's pointer goes stale once the material leaves the list.
    Consume(account, materialSlot);
    return success ? eItemEnchantSuccess : eItemEnchantFail;
}

// New values within the ranges of the item's row.
void Reroll(Request& request, ItemInfo& item, const ItemData& row) {
    // Range leaves out its upper bound, hence the + 1: a row from 10 to 12 asks for Range(10, 13)
    // and gets 10, 11 or 12.
    item.point = static_cast<int16_t>(request.random.Range(row.PointStart, row.PointEnd + 1));
    item.subPoint = static_cast<int16_t>(request.random.Range(row.SubPointStart, row.SubPointEnd + 1));
}

// The price in ruby under that name, or nothing when the name is empty.
bool PayRuby(Request& request, std::string_view priceName) {
    // The empty name is tested first, so it never reaches the lookup of the constant. False
    // therefore means either no price or too little ruby; Magic and Craft rule out the first
    // before they call.
    return !priceName.empty() && Spend(request.account.wallet.ruby, request.tables.Constant(priceName));
}

// Rows of the grade and kind given.
std::vector<RowPtr<ItemData>> RowsLike(const TableSet& tables, int grade, ItemType type) {
    // This walks the whole item table and keeps its order. The result is empty when no row has
    // that grade and kind.
    std::vector<RowPtr<ItemData>> alike;
    for (const RowPtr<ItemData>& row : tables.Rows<ItemData>()) {
        if (row->Grade == grade && row->Type == type) {
            alike.push_back(row);
        }
    }
    return alike;
}

// Magic may make the item another one of its kind and grade.
ItemMagicResult Magic(Request& request, ItemInfo& item) {
    // The row belongs to the tables and not to the item, so it stays good when the item's tableID
    // changes further down.
    const ItemData& row = Require(request.tables.Find<ItemData>(item.tableID));
    // An empty price name marks a grade that magic does not serve. The enchant cap tells weapons
    // and armours from other kinds, which get the same refusal.
    if (MagicPriceName(row.Grade).empty() || MaxItemEnchant(row.Type) != kMaxWeaponEnchant) {
        return kItemMagicResult_NotGrade;
    }
    // Only an item that no hero wears can turn into another. Craft, which keeps the item's row,
    // has no such condition.
    if (item.equipHeroUID != kNotWorn) {
        return kItemMagicResult_Equip;
    }
    if (!PayRuby(request, MagicPriceName(row.Grade))) {
        return kItemMagicResult_NotEnoughRuby;
    }
    // The item's own row is always among these, so the list is never empty and the draw may land
    // on the same row again. With four rows alike the index runs from 0 to 3.
    const std::vector<RowPtr<ItemData>> alike = RowsLike(request.tables, row.Grade, row.Type);
    const ItemData& chosen = *alike[request.random.Range(0, static_cast<int>(alike.size()))];
    // Only the row and the two rolled values change; the item keeps its uid, enchant level and
    // awakenings.
    item.tableID = chosen.ID;
    // The ranges must come from the chosen row, as the old row's may differ.
    Reroll(request, item, chosen);
    return kItemMagicResult_Success;
}

// Success here also means that the gold has been taken, so the caller must go on to consume both
// items and give the new one. Other results leave the account as it was.
ItemSynthesizeResult CheckSynthesis(Request& request, int16_t chosenSlot, int16_t materialSlot) {
    Account& account = request.account;
    const ItemInfo* chosen = account.FindItem(chosenSlot);
    const ItemInfo* material = account.FindItem(materialSlot);
    // The same slot twice would let one item count as both halves of the pair.
    if (!chosen || !material || chosenSlot == materialSlot) {
        return kItemSynthesizeResult_NotFoundItem;
    }
    if (chosen->equipHeroUID != kNotWorn || material->equipHeroUID != kNotWorn) {
        return kItemSynthesizeResult_Equip;
    }
    const ItemData& row = Require(request.tables.Find<ItemData>(chosen->tableID));
    const ItemData& materialRow = Require(request.tables.Find<ItemData>(material->tableID));
    // A negative price marks a grade that cannot go higher. It is tested ahead of the enchant
    // levels, so such an item gets this answer whatever its level.
    if (SynthesisGold(row.Grade) < 0) {
        return kItemSynthesizeResult_MaxGrade;
    }
    // Both items must be at kMaxWeaponEnchant and of one grade, but their kinds are not compared:
    // an armour can serve as material for a weapon, and the result follows the chosen item.
    const bool full = chosen->enchant == kMaxWeaponEnchant && material->enchant == kMaxWeaponEnchant;
    if (!full || materialRow.Grade != row.Grade) {
        return kItemSynthesizeResult_NotCondition;
    }
    if (!Spend(account.wallet.gold, SynthesisGold(row.Grade))) {
        return kItemSynthesizeResult_NotEnoughGold;
    }
    return kItemSynthesizeResult_Success;
}

// Unlike Magic this keeps the item's row and draws only the two values again, on a worn item too.
// The new values may be lower than the old ones.
ItemCraftResult Craft(Request& request, ItemInfo& item) {
    const ItemData& row = Require(request.tables.Find<ItemData>(item.tableID));
    if (CraftPriceName(row.Grade).empty() || MaxItemEnchant(row.Type) != kMaxWeaponEnchant) {
        return kItemCraftResult_NotGrade;
    }
    if (!PayRuby(request, CraftPriceName(row.Grade))) {
        return kItemCraftResult_NotEnoughRuby;
    }
    Reroll(request, item, row);
    return kItemCraftResult_Success;
}

}  // namespace

// destSlot names the item to improve and srcSlot the material that is used up.
HANDLER(C2S_ItemEnchant) {
    const ItemEnchantResult result = Enchant(request, message.destSlot, message.srcSlot);
    // A failed try used its material all the same, so it counts.
    if (result == eItemEnchantSuccess || result == eItemEnchantFail) {
        AdvanceMissions(request, MissionGoal::kItemEnchants);
    }
    request.Reply(S2C_ItemEnchant{result});
}

// Refusals carry the item as it stands too.
HANDLER(C2S_ItemMagic) {
    // The item is held by reference, so after a success the reply shows the values that Magic has
    // just written.
    ItemInfo& item = Require(request.account.FindItem(message.slot));
    const ItemMagicResult result = Magic(request, item);
    request.Reply(S2C_ItemMagic{result, item});
}

HANDLER(C2S_ItemCraft) {
    ItemInfo& item = Require(request.account.FindItem(message.slot));
    const ItemCraftResult result = Craft(request, item);
    request.Reply(S2C_ItemCraft{result, item});
}

// Both items go, and one of the chosen item's kind and the next grade comes.
HANDLER(C2S_ItemSynthesize) {
    const ItemSynthesizeResult result = CheckSynthesis(request, message.destSlot, message.srcSlot);
    if (result != kItemSynthesizeResult_Success) {
        request.Reply(S2C_ItemSynthesize{result});
        return;
    }
    // The row has to be found while the chosen item still exists, because its slot leads nowhere
    // once it is consumed. The reference itself points into the tables and outlives the item.
    const ItemData& row =
        Require(request.tables.Find<ItemData>(Require(request.account.FindItem(message.destSlot)).tableID));
    // Both items are named by slot, so the second call relies on a slot still meaning the same
    // item after another has left the list.
    Consume(request.account, message.destSlot);
    Consume(request.account, message.srcSlot);
    // A weapon of grade 3, for example, draws from all weapon rows of grade 4, each with the same
    // chance.
    const std::vector<RowPtr<ItemData>> next = RowsLike(request.tables, row.Grade + 1, row.Type);
    const ItemInfo made = AddItem(request, *next.at(request.random.Range(0, static_cast<int>(next.size()))));
    request.Reply(S2C_ItemSynthesize{result});
    request.Push(S2C_GetItemSynthesize{made});
}

// Each awakening costs stones and adds a few points to the value of one content, up to the kind's ceiling.
HANDLER(C2S_ItemAwake) {
    constexpr int kAwakeStonePrice = 10;
    constexpr int kFirstStep = 5;
    constexpr int kLastStep = 20;
    Account& account = request.account;
    ItemInfo& item = Require(account.FindItem(message.slot));
    // The slot comes from the message and indexes an array of member pointers just below, so it
    // has to be checked first.
    if (message.awakeSlot >= std::size(kItemAwakeFields)) {
        throw BadRequest("it names no kind of awakening");
    }
    // This is a reference to the one field that the slot selects, so writing to value changes the
    // item itself.
    int16_t& value = item.*kItemAwakeFields[message.awakeSlot];
    // The old value is copied before anything is added, as the reply carries both. After a refusal
    // the two are equal.
    const int16_t before = value;
    const ItemData& row = Require(request.tables.Find<ItemData>(item.tableID));
    // All kinds but weapons get the armour ceiling here; those that are neither weapon nor armour
    // are refused by the next test anyway.
    const int ceiling = row.Type == ItemType::eIT_Weapon ? MaxEnum::eMaxItemAwake_Weapon : MaxEnum::eMaxItemAwake_Armor;
    ItemAwakeResult result = kItemAwakeResult_Success;
    if (row.Grade != CardInfoEnum::eMaxGrade || MaxItemEnchant(row.Type) != kMaxWeaponEnchant) {
        result = kItemAwakeResult_LowwerGrade;
    } else if (item.enchant < kMaxWeaponEnchant) {
        result = kItemAwakeResult_LowwerEnchant;
    } else if (value >= ceiling) {
        // The ceiling is tested before the stones are spent, so a finished value costs nothing.
        result = kItemAwakeResult_Max;
    } else if (!Spend(account.wallet.awakeStones, kAwakeStonePrice)) {
        result = kItemAwakeResult_NotEnoughAwakeStone;
    } else {
        // The step is from 5 to 20, both included. Were the ceiling 100, a value of 95 with a step
        // of 12 would come to 107 and be cut to 100, at the full price in stones.
        value = static_cast<int16_t>(std::min(ceiling, value + request.random.Range(kFirstStep, kLastStep + 1)));
    }
    request.Reply(S2C_ItemAwake{result, message.slot, message.awakeSlot, before, value});
}

}  // namespace ff::server
