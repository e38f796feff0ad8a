// The equipment page's answers to what its rows ask for: combining items, and the magic and craft that reroll one.
#include <algorithm>

#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "growth/acquisition/GetItemUI.h"
#include "growth/items/ItemBeforeAfterUI.h"
#include "growth/items/ItemInvenUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Item.h"

namespace ff {
namespace {

constexpr ResultText kSynthesisRefusals[] = {
    {kItemSynthesizeResult_NotEnoughGold, "ItemInvenUI_BecauseNotEnoughGold_Message"},
    {kItemSynthesizeResult_NotCondition, "ItemInvenUI_BecauseIsNotMaxEnchant_Message"},
    {kItemSynthesizeResult_MaxGrade, "ItemInvenUI_BecauseGrade_Message"},
    {kItemSynthesizeResult_NotFoundItem, "ItemInvenUI_BecauseIsNotExist"},
    {kItemSynthesizeResult_Equip, "ItemInvenUI_BecauseEquip_Message"},
};

constexpr ResultText kMagicRefusals[] = {
    {kItemMagicResult_NotGrade, "kItemMagicResult_NotGrade"},
    {kItemMagicResult_NotEnoughRuby, "kItemMagicResult_NotEnoughRuby"},
    {kItemMagicResult_Equip, "kItemMagicResult_Equip"},
};

constexpr ResultText kCraftRefusals[] = {
    {kItemCraftResult_NotGrade, "kItemCraftResult_NotGrade"},
    {kItemCraftResult_NotEnoughRuby, "kItemCraftResult_NotEnoughRuby"},
};

}  // namespace

void ItemInvenUI::Recv_S2C_ItemSynthesize(const S2C_ItemSynthesize& reply) {
    if (reply.result == kItemSynthesizeResult_Success) {
        UpdateInfoList();
    } else {
        ShowResultText(kSynthesisRefusals, reply.result);
    }
}

void ItemInvenUI::Recv_S2C_GetItemSynthesize(const S2C_GetItemSynthesize& reply) {
    if (GetItemUI::Instance) {
        GetItemUI::Instance->Show(std::make_shared<ItemInfo>(reply.itemInfo));
    }
    UpdateInfoList();
}

void ItemInvenUI::SendItemMagic(ItemListSlot& row) {
    _magicSent = SentOperation{&row, *row.Info};
    SendQueued<C2S_ItemMagic>(row.Info->slot);
}

void ItemInvenUI::SendItemCraft(ItemListSlot& row) {
    _craftSent = SentOperation{&row, *row.Info};
    SendQueued<C2S_ItemCraft>(row.Info->slot);
}

void ItemInvenUI::Recv_S2C_ItemMagic(const S2C_ItemMagic& reply) {
    if (!_magicSent) {
        return;
    }
    if (reply.result == kItemMagicResult_Success) {
        ShowRerolled(ItemBeforeAfterUI::kMagic, reply.itemInfo);
    } else {
        ShowResultText(kMagicRefusals, reply.result);
    }
    _magicSent.reset();
}

void ItemInvenUI::Recv_S2C_ItemCraft(const S2C_ItemCraft& reply) {
    if (!_craftSent) {
        return;
    }
    if (reply.result == kItemCraftResult_Success) {
        ShowRerolled(ItemBeforeAfterUI::kCraft, reply.itemInfo);
        // The wearer's details may show this very item.
        UpdateInfo();
        UpdateSelectItemInfo();
    } else {
        ShowResultText(kCraftRefusals, reply.result);
    }
    _craftSent.reset();
}

// The item list that came ahead of the answer holds the changed item as a new record; the row takes that one.
void ItemInvenUI::ShowRerolled(int uiType, const ItemInfo& after) {
    const SentOperation& sent = uiType == ItemBeforeAfterUI::kMagic ? *_magicSent : *_craftSent;
    const ItemInfo& before = sent.before;
    if (ItemBeforeAfterUI::Instance) {
        ItemBeforeAfterUI::Instance->Show(static_cast<ItemBeforeAfterUI::ItemBeforeAfterType>(uiType), after.tableID,
                                          after.point, after.subPoint, before.tableID, before.point, before.subPoint);
    }
    ItemInfoPtr record = CardInven::Instance->GetItemInfoFromSlot(before.slot);
    if (!record) {
        record = std::make_shared<ItemInfo>(after);
    }
    // In its place, so that the list keeps its order and a row made again while scrolling shows it too.
    std::ranges::replace_if(
        _infoList, [&before](const ItemInfoPtr& item) { return item->slot == before.slot; }, record);
    if (sent.row) {
        sent.row->SetInfo(record);
    }
}

}  // namespace ff
