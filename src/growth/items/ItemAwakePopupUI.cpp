/*
 * Shows one item with its awakenings and raises the one the player picks. The position of an
 * ItemAwakeSlot in the row is its awakening type, and that number selects the texts, the field of
 * the item and the value sent to the server. A slot asks for confirmation and sends the request
 * itself, but the answer comes to the pop-up, which binds the item again so that every slot is
 * redrawn.
 */
#include "growth/items/ItemAwakePopupUI.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "engine/text/Format.h"
#include "net/Requests.h"
#include "net/protocol/messages/Item.h"
#include "screens/items/ItemPages.h"
#include "screens/items/ItemRules.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

// The effect text takes two arguments, the name of the item's main option and the bonus in points;
// the type text takes none.
struct AwakeTexts {
    std::string_view type;
    std::string_view effect;
};

// By ItemAwakeType.
constexpr AwakeTexts kAwakeTexts[] = {
    {"ItemAwakePopupUI_WorldBossAwake", "ItemAwakePopupUI_WorldBoss"},
    {"ItemAwakePopupUI_ArenaAwake", "ItemAwakePopupUI_Arena"},
    {"ItemAwakePopupUI_GuildRaidAwake", "ItemAwakePopupUI_GuildRaid"},
    {"ItemAwakePopupUI_AdventureAwake", "ItemAwakePopupUI_Adventure"},
};

// Too low a grade and too low an enchant level are told to the player with the same text.
constexpr ResultText kAwakeRefusals[] = {
    {kItemAwakeResult_NotEnoughAwakeStone, "ItemAwakePopupUI_NotEnoughAwakeStone_Message"},
    {kItemAwakeResult_LowwerGrade, "ItemAwakePopupUI_CanNotAwake_Message"},
    {kItemAwakeResult_LowwerEnchant, "ItemAwakePopupUI_CanNotAwake_Message"},
    {kItemAwakeResult_Max, "ItemAwakePopupUI_MaxAwake_Message"},
};

// Guards each use of an awakening type as an index, both into kAwakeTexts and into
// kItemAwakeFields, including the type that arrives in the server's answer.
bool IsAwakeType(int awakeType) {
    return awakeType >= 0 && awakeType < std::ssize(kAwakeTexts);
}

}  // namespace

REGISTER_COMPONENT(ItemAwakeSlot);
REGISTER_COMPONENT(ItemAwakePopupUI);

// --- A kind of battle

void ItemAwakeSlot::SetInfo(ItemInfoPtr info, int awakeType) {
    _itemAwakeType = awakeType;
    _info = std::move(info);
    if (!_info) {
        return;
    }
    // Reads the field for this awakening through a pointer to member; a type out of range counts
    // as 0.
    const int value = IsAwakeType(awakeType) ? (*_info).*kItemAwakeFields[awakeType] : 0;
    _itemData = Table<ItemData>::GetProperty(_info->tableID);
    if (!_itemData) {
        return;
    }
    _awakePoint = value;
    const std::string pointName = MainOptionName(_itemData->Type);
    const float enchanted = static_cast<float>(CardInven::GetItemPointWithEnchant(*_info));
    if (IsAwakeType(awakeType)) {
        // The value is a percentage of the item's points with its enchant level counted in, cut
        // down to a whole number: 15 percent of 250 is 37.5 and shows as 37.
        const auto bonus = static_cast<int>(static_cast<float>(value) / 100.0f * enchanted);
        Label_ItemAwakeType->SetText(GameText(kAwakeTexts[awakeType].type));
        Label_ItemAwakeEffect->SetText(GameText(kAwakeTexts[awakeType].effect, pointName, bonus));
    }
    Label_ItemAwakePoint->SetText(Format("{0}%", value));
}

void ItemAwakeSlot::OnItemAwakeButtonClick() {
    MessageBoxUI::Instance->PushMessageBox(GameText("ItemAwakeQuestion"), &Owner(), "Send_ItemAwake",
                                           GameText("ItemAwakePopupUI_SlotButton"));
}

void ItemAwakeSlot::Send_ItemAwake() {
    if (_info) {
        // Only the item's slot and the type are sent; the new value comes back with the answer.
        SendQueued<C2S_ItemAwake>(_info->slot, static_cast<uint8_t>(_itemAwakeType));
    }
}

// --- The pop-up

void ItemAwakePopupUI::OnCreated() {
    JoinPage(LobbyPage::kItemAwakePopupUI, *this);
    // The item arrives through this signal of ItemPages, so whoever opens the pop-up needs no
    // pointer to it.
    Service<ItemPages>().awakeningChosen.Connect(*this, &ItemAwakePopupUI::SetInfo);
    AddHandler(this, &ItemAwakePopupUI::Recv_S2C_ItemAwake);
}

std::string ItemAwakePopupUI::GetAwakeText(int awakeType) {
    return IsAwakeType(awakeType) ? GameText(kAwakeTexts[awakeType].type) : "";
}

void ItemAwakePopupUI::SetInfo(ItemInfoPtr info) {
    _info = std::move(info);
    _itemData = _info ? Table<ItemData>::GetProperty(_info->tableID) : nullptr;
    if (!_itemData) {
        return;
    }
    for (size_t kind = 0; kind < _awakeSlots.size(); ++kind) {
        // The index becomes the awakening type, so the order of the cells in the layout must
        // follow kAwakeTexts and kItemAwakeFields.
        _awakeSlots[kind]->SetInfo(_info, static_cast<int>(kind));
    }
    _itemIconUI->SetInfo(_info);
    Label_ItemName->SetText(_itemData->Name);
    _options->Show(*_itemData, *_info,
                   Format("{0}({1})", Thousands(CardInven::GetItemPointWithEnchant(*_info)), _info->point), "#,##0");
}

void ItemAwakePopupUI::OnCloseButtonClick() {
    GoBack();
}

// The item list ahead of the answer holds the awakened item as a new record, which the pop-up takes.
void ItemAwakePopupUI::Recv_S2C_ItemAwake(const S2C_ItemAwake& reply) {
    if (reply.result != kItemAwakeResult_Success) {
        ShowResultText(kAwakeRefusals, reply.result);
        return;
    }
    // Uses the values of the answer and not the item, so the message is shown even when no item is
    // bound.
    ShowGameText("ItemAwakePopupUI_AwakeResult_Message", GetAwakeText(reply.awakeslot), reply.before, reply.after);
    if (!_info) {
        return;
    }
    ItemInfoPtr fresh = CardInven::Instance->GetItemInfoFromSlot(_info->slot);
    // Without a new record in the inventory, a copy of the bound item takes the value from the
    // answer. The copy leaves the record shared with the inventory unchanged.
    if (!fresh || fresh == _info) {
        fresh = std::make_shared<ItemInfo>(*_info);
        if (IsAwakeType(reply.awakeslot)) {
            (*fresh).*kItemAwakeFields[reply.awakeslot] = reply.after;
        }
    }
    SetInfo(fresh);
}

}  // namespace ff
