/*
 * Fills the pop-up for a shop row and asks the server whether the account owns it. Show picks the
 * layout, lists the rows on display in _itemList and sends the layout's requests with the owned
 * marks off; the Recv handlers turn the marks on when the answers come. The same handlers serve a
 * second path: while the pop-up is hidden, an answer goes to SettleWalk, which either tells the
 * lobby to move on or opens the package the lobby has noted.
 */
#include "shop/packages/PackagePopupUI.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "core/display/LinkObjects.h"
#include "core/platform/PlatformHelper.h"
#include "core/text/Texts.h"
#include "lobby/LobbySignals.h"
#include "lobby/LobbyUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Shop.h"
#include "screens/navigation/Navigation.h"
#include "shop/store/ShopRules.h"

namespace ff {
namespace {

// The growth layout's places: the gift paid at once, then ten level rewards.
constexpr size_t kGrowthPlaces = 11;
// The server's reward index of the first level reward; index 1 is never a place.
constexpr int kFirstLevelRewardIndex = 2;

// Holds pointers to members rather than the names themselves, so the table can be constexpr while
// the strings are read from LinkObjects::Instance at the time of use.
struct BackgroundAtlases {
    Language language;
    std::string LinkObjects::*first;
    std::string LinkObjects::*second;
};

// A language without an entry here leaves the sprite's atlas unchanged.
constexpr BackgroundAtlases kBackgroundAtlases[] = {
    {Language::kKorean, &LinkObjects::PopupPackageAtlas, &LinkObjects::PopupPackageAtlas2},
    {Language::kEnglish, &LinkObjects::PopupPackageEngAtlas, &LinkObjects::PopupPackageEngAtlas2},
    {Language::kIndonesian, &LinkObjects::PopupPackageIndonesiaAtlas, &LinkObjects::PopupPackageIndonesiaAtlas2},
};

// Refusals only; Recv_S2C_GetGrowthPackageReward handles success before it turns to this table.
constexpr ResultText kGrowthRewardRefusals[] = {
    {kGetGrowthPackageRewardResult_NotFoundPackage, "PackagePopupUI_PackageIsNotExist_Message"},
    {kGetGrowthPackageRewardResult_LowrLevel, "PackagePopupUI_IsNotReachConditionLevel_Message"},
    {kGetGrowthPackageRewardResult_AlreadyGet, "PackagePopupUI_AlreadyGetReward_Message"},
    {kGetGrowthPackageRewardResult_PrevLevelRewardGet, "PackagePopupUI_ReceivePreviousLevelReward_Message"},
};

}  // namespace

REGISTER_COMPONENT(PackagePopupUI);

void PackagePopupUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kPackagePopup, *this);
    AddHandler(this, &PackagePopupUI::Recv_S2C_MonthlyPackageInfo);
    AddHandler(this, &PackagePopupUI::Recv_S2C_GrowthPackageInfo);
    AddHandler(this, &PackagePopupUI::Recv_S2C_CheckPackageBuy);
    AddHandler(this, &PackagePopupUI::Recv_S2C_GetGrowthPackageReward);
    Service<LobbySignals>().openPackagePopup.Connect(*this, [this](RowPtr<ShopItemData> row) { Show(row); });
}

void PackagePopupUI::OnStarted() {
    for (Label* label : staticLabel_BuyComplete) {
        label->SetText(GameText("PackagePopupUI_BuyComplete"));
    }
}

void PackagePopupUI::Show(const RowPtr<ShopItemData>& shopItemData) {
    if (!shopItemData) {
        return;
    }
    const ShopItemData& row = *shopItemData;
    _uiObj->SetActive(true);
    Screen::Show();
    // Emptied before the layout is chosen, so a reply is never matched against the rows of the
    // package shown before.
    _itemList.clear();
    for (size_t j = 0; j < Obj_Type.size(); ++j) {
        const int index = static_cast<int>(j);
        // Popup 1 turns on object 0 alone and Popup 2 object 1 alone. Popup 3 and 4 are both group
        // layouts and turn on all objects from index 2 up.
        Obj_Type[j]->SetActive(index == row.Popup - 1 || (index >= 2 && row.Popup > 2));
    }
    ShowBackground(row);
    // Must be set before ShowWords, which reads it to decide whether the shared name and
    // description are shown.
    _showPopupType = static_cast<PackagePopupType>(row.Popup);
    ShowWords(row);
    switch (_showPopupType) {
        case PackagePopupType::kTriple:
        case PackagePopupType::kTriple_NoneAuto:
            ShowTriple(row);
            break;
        case PackagePopupType::kSingle:
            _itemList.push_back(shopItemData);
            ShowSingle(row);
            break;
        case PackagePopupType::kGorwth:
            _itemList.push_back(shopItemData);
            ShowGrowth(row);
            break;
        // Such a row gets only its picture and words: nothing is listed and no request is sent.
        default:
            break;
    }
}

void PackagePopupUI::ShowBackground(const ShopItemData& row) {
    const Language language = PlatformHelper::GetGameLanguage();
    const auto atlases = std::ranges::find(kBackgroundAtlases, language, &BackgroundAtlases::language);
    // Only 1 and 2 choose an atlas. With another value the sprite name below is looked for in the
    // atlas already set.
    if (atlases != std::end(kBackgroundAtlases) && (row.PopupAtlas == 1 || row.PopupAtlas == 2)) {
        const LinkObjects& links = *LinkObjects::Instance;
        Sprite_BG->SetAtlas(links.*(row.PopupAtlas == 1 ? atlases->first : atlases->second));
    }
    Sprite_BG->SetSpriteName(row.PopupBG);
}

void PackagePopupUI::ShowWords(const ShopItemData& row) {
    const bool group =
        _showPopupType == PackagePopupType::kTriple || _showPopupType == PackagePopupType::kTriple_NoneAuto;
    Label_PackageName->Owner().SetActive(!group);
    Label_PackageInfo->Owner().SetActive(!group);
    Label_PackageName->SetText(row.Name);
    Label_PackageInfo->SetText(row.InfoString);
}

// The whole group, in table order. Only as many rows as there are places are shown and asked about.
void PackagePopupUI::ShowTriple(const ShopItemData& row) {
    for (const RowPtr<ShopItemData>& member : Table<ShopItemData>::TableList()) {
        // The price labels set the limit: with three of them, a fourth member of the group is left
        // out. This also keeps the index into Label_TriplePrice in range below.
        if (member->PackageGroup == row.PackageGroup && _itemList.size() < Label_TriplePrice.size()) {
            _itemList.push_back(member);
        }
    }
    for (size_t i = 0; i < _itemList.size(); ++i) {
        Label_TriplePrice[i]->SetText(ShopPriceText(*_itemList[i]));
        // The layout may have fewer name, description or mark objects than prices, so these are
        // checked apart.
        if (i < Label_TripleName.size() && i < Label_TripleInfo.size()) {
            Label_TripleName[i]->SetText(_itemList[i]->Name);
            Label_TripleInfo[i]->SetText(_itemList[i]->InfoString);
        }
        if (i < Obj_TripleBuyComplete.size()) {
            Obj_TripleBuyComplete[i]->SetActive(false);
        }
        // One question for each member; the reply names the shop item, which is how its mark is
        // found again.
        SendQueued<C2S_CheckPackageBuy>(_itemList[i]->ID);
    }
}

// On a missing row the pop-up is already closed when this returns null, so callers must stop there
// and draw nothing more.
RowPtr<ShopPackageData> PackagePopupUI::PackageOrClose(int packageID) {
    RowPtr<ShopPackageData> package = Table<ShopPackageData>::GetProperty(packageID);
    if (!package) {
        Hide();
    }
    return package;
}

RowPtr<ShopPackageData> PackagePopupUI::ShowPrice(const ShopItemData& row, Label& price, Object& ownedMark) {
    price.SetText(ShopPriceText(row));
    ownedMark.SetActive(false);
    // For a package row, Count holds the package's ID in ShopPackageData, not an amount.
    return PackageOrClose(row.Count);
}

void PackagePopupUI::ShowSingle(const ShopItemData& row) {
    const RowPtr<ShopPackageData> package = ShowPrice(row, *Label_SiglePrice, *Obj_SigleBuyComplete);
    if (!package) {
        return;
    }
    // A monthly package has its own request and reply, but both replies end at the same owned
    // mark.
    if (package->PackageType == ShopPackageType::kMonthPackage) {
        SendQueued<C2S_MonthlyPackageInfo>();
    } else {
        SendQueued<C2S_CheckPackageBuy>(row.ID);
    }
}

void PackagePopupUI::ShowGrowth(const ShopItemData& row) {
    const RowPtr<ShopPackageData> package = ShowPrice(row, *Label_GrowthPrice, *Obj_GrowthBuyComplete);
    if (!package || package->PackageType != ShopPackageType::kGrowthPackage) {
        return;
    }
    // Draws the places as not owned, without buttons or taken marks, until the reply tells how far
    // the account has claimed.
    FillGrowthPlaces(*package, false, 0);
    SendQueued<C2S_GrowthPackageInfo>();
}

// growthInfo is the highest reward index claimed so far. With 3, the level rewards of index 2 and
// 3 show as taken, and those from 4 up show the claim button. A button says nothing of the level
// being reached; the server checks that and may refuse.
void PackagePopupUI::FillGrowthPlaces(const ShopPackageData& package, bool owned, int growthInfo) {
    if (!_growthPackageSlots.empty()) {
        _growthPackageSlots[0]->SlotInfo(GameText("PackagePopupUI_DirectPaymentsGiftbox"), package.GrowthImmItemCount,
                                         0, false, !owned);
    }
    // Level reward i goes to place i + 1, because place 0 is the gift, and carries server index i
    // + 2: the first sits at place 1 with index 2. The loop ends with the shorter of rewards and
    // places, and GrowthLevels must be at least as long as GrowthItemCount.
    for (size_t i = 0; i < package.GrowthItemCount.size() && i + 1 < _growthPackageSlots.size(); ++i) {
        const int slotIdx = static_cast<int>(i) + kFirstLevelRewardIndex;
        _growthPackageSlots[i + 1]->SlotInfo(GameText("PackagePopupUI_LevelAchieve", package.GrowthLevels[i]),
                                             package.GrowthItemCount[i], slotIdx, owned && growthInfo < slotIdx,
                                             !owned);
    }
}

RowPtr<ShopPackageData> PackagePopupUI::PackageOfFirstItem() {
    // A reply can come when nothing is listed, as after a picture alone.
    return PackageOrClose(_itemList.empty() ? 0 : _itemList.front()->Count);
}

// Owned means there is nothing to offer, so the lobby is told to close this step at once.
// Otherwise the package is shown, and Show asks the server again; that second answer finds the
// pop-up open and sets its marks instead of coming back here.
void PackagePopupUI::SettleWalk(bool owned) {
    LobbyUI* lobby = LobbyUI::Instance.Get();
    if (!lobby) {
        return;
    }
    if (owned) {
        lobby->ClosePackagePopup();
        return;
    }
    const RowPtr<ShopItemData> row = Table<ShopItemData>::GetProperty(lobby->_sendPackageID);
    if (!row || row->ItemType != ShopItemType::kShop_Package) {
        // Nothing to show, and so nothing that could close: the walk goes on.
        lobby->ClosePackagePopup();
        return;
    }
    Show(row);
    // Group 0 means the package belongs to no group, so there is none to report to the lobby.
    if (row->PackageGroup != 0) {
        lobby->AddShowPackageGroup(row->PackageGroup);
    }
}

void PackagePopupUI::Recv_S2C_MonthlyPackageInfo(const S2C_MonthlyPackageInfo& reply) {
    if (!IsShown()) {
        SettleWalk(reply.monthlyInfo != 0);
        return;
    }
    Obj_SigleBuyComplete->SetActive(reply.monthlyInfo != 0);
}

void PackagePopupUI::Recv_S2C_GrowthPackageInfo(const S2C_GrowthPackageInfo& reply) {
    if (!IsShown()) {
        SettleWalk(reply.growthInfo != 0);
        return;
    }
    // Not owned: ShowGrowth has already drawn the places that way, so only the mark is set.
    if (reply.growthInfo == 0) {
        Obj_GrowthBuyComplete->SetActive(false);
        return;
    }
    if (const RowPtr<ShopPackageData> package = PackageOfFirstItem()) {
        FillGrowthPlaces(*package, true, reply.growthInfo);
        Obj_GrowthBuyComplete->SetActive(true);
    }
}

void PackagePopupUI::Recv_S2C_CheckPackageBuy(const S2C_CheckPackageBuy& reply) {
    // Success here means that the package can still be bought, so every other result counts as
    // owned.
    const bool owned = reply.result != kCheckPackageBuyResult_Success;
    if (!IsShown()) {
        SettleWalk(owned);
        return;
    }
    if (_showPopupType == PackagePopupType::kSingle) {
        Obj_SigleBuyComplete->SetActive(owned);
        return;
    }
    for (size_t i = 0; i < _itemList.size() && i < Obj_TripleBuyComplete.size(); ++i) {
        // Matching by ID lets the replies come in any order, and a reply for a row no longer
        // listed changes nothing.
        if (_itemList[i]->ID == reply.shopItemID) {
            Obj_TripleBuyComplete[i]->SetActive(owned);
        }
    }
}

void PackagePopupUI::Recv_S2C_GetGrowthPackageReward(const S2C_GetGrowthPackageReward& reply) {
    // A refusal only shows its message; the places stay as drawn, since nothing was claimed.
    if (reply.result != kGetGrowthPackageRewardResult_Success) {
        ShowResultText(kGrowthRewardRefusals, reply.result);
        return;
    }
    ShowGameText("PackagePopupUI_RubyPaidGiftbox_Message");
    if (const RowPtr<ShopPackageData> package = PackageOfFirstItem()) {
        // The reply carries the new progress, so the claimed place turns from button to taken mark
        // without another C2S_GrowthPackageInfo.
        FillGrowthPlaces(*package, true, reply.growthInfo);
        Obj_GrowthBuyComplete->SetActive(true);
    }
}

void PackagePopupUI::Hide() {
    // The screen goes down before the lobby is told, so that anything the lobby opens in response
    // is not hidden by this same call.
    Screen::Hide();
    if (LobbyUI::Instance) {
        LobbyUI::Instance->ClosePackagePopup();
    }
}

void PackagePopupUI::OnCloseButtonClick() {
    Hide();
}

}  // namespace ff
