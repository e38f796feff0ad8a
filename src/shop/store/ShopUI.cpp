/*
 * Runs the shop page: its tabs, the grid of cells, the mileage box and the replies to purchases. A
 * tab passes its group to OnToggleClick, which filters the shop table and reuses the cells. Show
 * asks the server for the weekday, the mileage and the purchase counts; the handlers keep the last
 * two, and ShopSlot reads them back when it draws or checks a row. Two message boxes call back
 * into this page by method name.
 */
#include "shop/store/ShopUI.h"

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/platform/LoadCDNConfigJSON.h"
#include "core/platform/PlatformHelper.h"
#include "core/tables/RewardRows.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/DragCamera.h"
#include "growth/acquisition/GetCardUI.h"
#include "growth/acquisition/GetItemUI.h"
#include "lobby/LobbySignals.h"
#include "lobby/LobbyUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Shop.h"
#include "screens/navigation/Navigation.h"
#include "shop/rewards/MileageBoxListUI.h"
#include "shop/store/PurchaseBonusUI.h"
#include "shop/store/ShopRules.h"

namespace ff {
namespace {

// Where the grid's camera sees the first column; the layout's camera starts there too.
constexpr Vec3 kListStart{5590.0f, 0.0f, 0.0f};
constexpr float kBuyEventMargin = 10.0f;
// From the band's end to the middle of its close button.
constexpr float kBuyEventCloseGap = 32.0f;
constexpr int32_t kSunday = 0;
constexpr int32_t kSaturday = 6;

// Results 5, 6, 7 and 11 pass in silence.
constexpr ResultText kBuyRefusals[] = {
    {eShortageRuby, "ShopUI_NotEnoughRuby_Message"},
    {eShortageTopaz, "ShopUI_NotEnoughTopaz_Message"},
    {eFullCardInven, "ShopUI_FullHero_Message"},
    {eFullItemInven, "ShopUI_FullEquip_Message"},
    {eFullCardInven_SendPresent, "eFullCardInven_SendPresent"},
    {eFullItemInven_SendPresent, "eFullItemInven_SendPresent"},
    {eFullItemInven_SendPresent_Item, "eFullItemInven_SendPresent_Item"},
};

}  // namespace

REGISTER_COMPONENT(ShopUI);

void ShopUI::OnCreated() {
    JoinPage(LobbyPage::kShop, *this);
    const auto& groups = Table<ShopGroupData>::TableList();
    // Tabs and groups are paired by position, so the table's order decides what each tab lists.
    // The shorter of the two ends the loop: spare tabs stay without a group and spare groups
    // without a tab.
    for (size_t i = 0; i < groups.size() && i < _tabButtons.size(); ++i) {
        _tabButtons[i]->SetShopTabInfo(groups[i]);
    }
    AddHandler(this, &ShopUI::Recv_S2C_ServerwDay);
    AddHandler(this, &ShopUI::Recv_S2C_MileageInfo);
    AddHandler(this, &ShopUI::Recv_S2C_GetMileageBox);
    AddHandler(this, &ShopUI::Recv_S2C_ShopItemBuyCount);
    AddHandler(this, &ShopUI::BuyItemRecv);
}

void ShopUI::OnStarted() {
    _percentUpLabel->SetText(GameText("ShopUI_PercentUp"));
    Label_MileageBoxOpen->SetText(GameText("Label_MileageBoxOpen"));
    Label_MileageBoxReward->SetText(GameText("Label_MileageBoxReward"));
    Label_SaveMileageInfo->SetText(GameText("Label_SaveMileageInfo"));
    StaticLabe_PurchaseBonus->SetText(GameText("StaticLabe_PurchaseBonus"));
}

void ShopUI::Show() {
    Screen::Show();
    _uiObj->SetActive(true);
    // This object is meant to be up only between press and release, so a showing starts with it
    // off.
    Obj_TodayHero->SetActive(false);
    if (!_tabButtons.empty()) {
        // The listing is left to the tab, whose click handler calls OnToggleClick here with its
        // group.
        _tabButtons[0]->GetToggle().SetValue(true);
    }
    ShowBuyEvent();
    SendQueued<C2S_ServerwDay>();
    Send_C2S_MileageInfo();
    // The replies come later; until then the cells show the counts already held, or 0 when there
    // are none.
    Send_C2S_ShopItemBuyCount();
    // The same threshold as in ShopSlot::ShowRubyBonus: a multiplier of 1 is no event.
    Obj_RubyEvent->SetActive(LobbyUI::Instance && LobbyUI::Instance->_shopRubyBonus > 1);
}

// Once closed, the banner stays closed for as long as the page lives.
void ShopUI::ShowBuyEvent() {
    if (UserInfo::Instance->_buyEvent) {
        _buyEventPanel->SetActive(false);
        return;
    }
    // The panel's own active flag is the record of its closing: HideBuyEventPanel clears it and
    // nothing here sets it again.
    if (!_buyEventPanel->IsActiveSelf()) {
        return;
    }
    const CDNConfig* config = LoadCDNConfigJSON::Instance ? LoadCDNConfigJSON::Instance->GetData() : nullptr;
    _buyEventLabel->SetText(config ? config->buyEventText : "");
    // The order matters: the text gives the band's width, and the width gives the button's place.
    // A text 200 wide makes a band of 210 and puts the button at 105 + 32 = 137.
    _buyEventBG->SetWidth(_buyEventLabel->PrintedSize().x + kBuyEventMargin);
    Vec3 close = _buyEventClose->LocalPosition();
    close.x = _buyEventBG->Width() / 2.0f + kBuyEventCloseGap;
    _buyEventClose->SetLocalPosition(close);
}

void ShopUI::Hide() {
    if (LobbyUI::Instance) {
        LobbyUI::Instance->ShowLobbyButtonPanel();
    }
    Screen::Hide();
}

void ShopUI::OnToggleClick(int groupID) {
    // The fallback is -1 and not 0, because ShopRowsOfGroup hides the special edition only for a
    // negative time. Without a lobby it is therefore not listed.
    const int32_t specialEditionEnd = LobbyUI::Instance ? LobbyUI::Instance->_specilEditionEndTimeSec : -1;
    const auto rows = ShopRowsOfGroup(Table<ShopItemData>::TableList(), groupID, specialEditionEnd);
    // Cells are added when a tab needs more than there are and are not destroyed when it needs
    // fewer. Going from a tab of ten rows to one of seven refills the first seven and hides three.
    while (_slots.size() < rows.size()) {
        auto* slot = InstantiateAs<ShopSlot>(Res_ShopSlot, _slotListPanel.Get());
        if (!slot) {
            // Without a new cell the size would not grow and the loop would not end. The rows
            // beyond the cells at hand are then not shown.
            break;
        }
        // The position depends only on the cell's index, so it is set once. It has to come before
        // the cell is added, while the size still equals that index.
        slot->Owner().SetLocalPosition(ShopCellPosition(static_cast<int>(_slots.size())));
        if (auto* forwarder = slot->Owner().Get<DragForwarder>()) {
            forwarder->SetCamera(_draggableCamera.Get());
        }
        _slots.emplace_back(slot);
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        const bool listed = i < rows.size();
        if (listed) {
            // A hidden cell keeps its former row until a tab needs the cell again.
            _slots[i]->SetInfo(rows[i]);
        }
        _slots[i]->Owner().SetActive(listed);
    }
    // Stopped before it is placed, so that movement left over from the former tab does not carry
    // it away from the start.
    _draggableCamera->Stop();
    _draggableCamera->SetLocalPosition(kListStart);
}

// Gives 0 both for a row without purchases and before any counts have arrived.
int ShopUI::GetShopBuyItemCount(int shopItemID) const {
    const auto entry = _shopBuyItemCount.find(shopItemID);
    return entry == _shopBuyItemCount.end() ? 0 : entry->second;
}

// Called by name from ShopSlot's box about missing rubies. It relies on the second tab being the
// one for cash, and so on the order of the group table.
void ShopUI::ShowCashShop() {
    if (_tabButtons.size() > 1) {
        _tabButtons[1]->GetToggle().SetValue(true);
    }
}

void ShopUI::Send_C2S_MileageInfo() {
    SendQueued<C2S_MileageInfo>();
}

void ShopUI::Send_C2S_ShopItemBuyCount() {
    SendQueued<C2S_ShopItemBuyCount>();
}

// Sent after the player confirms the box opened by OnGetMileageBoxButtonClick, which refers to
// this method by name. The mileage is not compared here; a shortage comes back as a result.
void ShopUI::Send_C2S_GetMileageBox() {
    SendQueued<C2S_GetMileageBox>();
}

void ShopUI::Recv_S2C_ServerwDay(const S2C_ServerwDay& reply) {
    // There is a picture for each day from Sunday (0) to Saturday (6), and none for any other number.
    if (reply.wDay < kSunday || reply.wDay > kSaturday) {
        Log::Error("The server's weekday {} is not one of the week's", reply.wDay);
        return;
    }
    const bool korean = PlatformHelper::GetGameLanguage() == Language::kKorean;
    // The pattern has a fixed 0 before the day, so day 3 gives Probability03 in Korean and
    // Probability_eng03 otherwise.
    const std::string name = Format(korean ? "Probability0{0}" : "Probability_eng0{0}", reply.wDay);
    Sprite_RandomHeroRateUp->SetSpriteName(name);
}

void ShopUI::Recv_S2C_MileageInfo(const S2C_MileageInfo& reply) {
    Label_MileagePoint->SetText(GameText("Label_SaveMileage", Thousands(reply.mileage)));
    // The number is kept beside its text because ShopSlot compares mileage prices with it.
    _mileage = reply.mileage;
}

void ShopUI::Recv_S2C_GetMileageBox(const S2C_GetMileageBox& reply) {
    if (reply.result == kGetMileageBoxResult_NotEnoughMileage) {
        ShowGameText("NotEoughMileage");
        return;
    }
    if (reply.result != kGetMileageBoxResult_Success) {
        return;
    }
    if (const RowPtr<MileageBoxData> box = Table<MileageBoxData>::GetProperty(reply.mileageBoxID)) {
        ShowGameText("GetMileageBoxItem", box->Name);
        // The reply is read only for its result and box id, so the total after the opening has to
        // be asked for.
        Send_C2S_MileageInfo();
    }
}

void ShopUI::Recv_S2C_ShopItemBuyCount(const S2C_ShopItemBuyCount& reply) {
    // The reply replaces the whole record: a row that it does not name goes back to 0.
    _shopBuyItemCount.clear();
    for (const ShopBuyCountInfo& entry : reply.buyCountList) {
        _shopBuyItemCount[entry.shopItemID] = entry.buyCount;
    }
    // Has to follow the refill, since each cell reads its count back through GetShopBuyItemCount.
    // Hidden cells are updated as well.
    for (const Handle<ShopSlot>& slot : _slots) {
        if (slot) {
            slot->UpdateBuyCount();
        }
    }
}

// The counts and balances are left as they are: the account's own messages bring the new ones.
void ShopUI::BuyItemRecv(const S2C_BuyItem& reply) {
    if (reply.BuyItemResult != eBuyItemSuccess) {
        ShowResultText(kBuyRefusals, reply.BuyItemResult);
        return;
    }
    const RowPtr<ShopItemData> row = Table<ShopItemData>::GetProperty(reply.itemID);
    if (!row) {
        return;
    }
    switch (row->ItemType) {
        case ShopItemType::kShop_Item:
        case ShopItemType::kShop_RandomItem:
            // Items and random heroes get no completion text here; their own screens are handed
            // the row for the button that buys it once more.
            if (GetItemUI::Instance) {
                GetItemUI::Instance->SetOneMoreButton(row);
            }
            break;
        case ShopItemType::kShop_RandomHero:
            if (GetCardUI::Instance) {
                GetCardUI::Instance->SetOneMoreButton(row);
            }
            break;
        default:
            ShowGameText("ShopUI_PurchaseComplete_Message");
            if (row->ItemType == ShopItemType::kShop_Package) {
                // The same signal that a click on a cash package sends, so a bought package opens
                // the same pop-up.
                Service<LobbySignals>().openPackagePopup.Emit(row);
            }
            break;
    }
}

void ShopUI::HideBuyEventPanel() {
    _buyEventPanel->SetActive(false);
}

void ShopUI::OnGetMileageBoxButtonClick() {
    MessageBoxUI::Instance->PushMessageBox(GameText("Label_MileageBoxBuyQuestion"), &Owner(), "Send_C2S_GetMileageBox",
                                           GameText("OpenMilegeBox"));
}

void ShopUI::OnGetMileageBoxItemListButtonClick() {
    if (MileageBoxListUI::Instance) {
        MileageBoxListUI::Instance->Show(MileageBoxListUI::ShowType::kMileageBox);
    }
}

void ShopUI::OnOfwADClick() {
    PlatformHelper::Instance->ShowOfwAdList();
}

void ShopUI::OnPressTodayHero() {
    Obj_TodayHero->SetActive(true);
}

void ShopUI::OnReleaseTodayHero() {
    Obj_TodayHero->SetActive(false);
}

void ShopUI::OnPurchaseBonusClick() {
    if (PurchaseBonusUI::Instance) {
        PurchaseBonusUI::Instance->Show();
    }
}

}  // namespace ff
