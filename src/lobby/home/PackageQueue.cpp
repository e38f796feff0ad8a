// What the main lobby does once it is calm after an arrival: the guide's tip for beginners, and once a run the
// pop-ups of the packages that the account does not own yet, one at a time. The guide also points to a level gift.
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/inventory/CardInven.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/LoadCDNConfigJSON.h"
#include "core/platform/PlatformHelper.h"
#include "core/text/Texts.h"
#include "engine/base/Random.h"
#include "engine/scene/Services.h"
#include "lobby/LobbySignals.h"
#include "lobby/LobbyUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Advert.h"
#include "net/protocol/messages/Shop.h"
#include "shop/growthbox/GrowthSupportBoxUI.h"

namespace ff {
namespace {

// Beyond this level the guide gives no more beginner's tips.
constexpr int kHighestTipLevel = 5;
// From this level a player is asked for a review.
constexpr int kReviewLevel = 5;
constexpr int kFullDeck = 4;
constexpr float kTipMarginWidth = 25.0f;
constexpr float kTipMarginHeight = 30.0f;

enum Tip { kTipSmallDeck, kTipEquipOwned, kTipEquipNone };

bool IsTutorialOverlayActive() {
    const Handle<Object>& overlay = Service<LobbySignals>().tutorialOverlay;
    return overlay && overlay->IsActiveInHierarchy();
}

}  // namespace

void LobbyUI::StartCalmArrival() {
    UpdateTip();
    ShowPackagePopup();
}

void LobbyUI::UpdateTip() {
    if (IsTutorialOverlayActive() || UserInfo::Instance->_level > kHighestTipLevel) {
        return;
    }
    const CardInven& inventory = *CardInven::Instance;
    _showTipList.clear();
    if (inventory.GetSelectDeckHeroCount() <= kFullDeck) {
        _showTipList.push_back(kTipSmallDeck);
    }
    if (!inventory.IsTeamHeroEquipItem()) {
        _showTipList.push_back(inventory._itemList.empty() ? kTipEquipNone : kTipEquipOwned);
    }
    if (_showTipList.empty()) {
        return;
    }
    const int tip = _showTipList[Service<Random>().Range(0, static_cast<int>(_showTipList.size()))];
    if (tip == kTipSmallDeck) {
        ShowTip(GameText("LobbyUI_NpcTip_0", inventory.GetSelectDeckHeroCount()));
    } else {
        ShowTip(GameText(tip == kTipEquipOwned ? "LobbyUI_NpcTip_1" : "LobbyUI_NpcTip_2"));
    }
}

void LobbyUI::ShowTip(const std::string& text) {
    Obj_Tip->SetActive(true);
    Label_Tip->SetText(text);
    const Vec2 printed = Label_Tip->PrintedSize();
    Sprite_TipLabelBG->SetSize({std::floor(printed.x + kTipMarginWidth), std::floor(printed.y + kTipMarginHeight)});
}

void LobbyUI::CheckGrowthSupportBoxTip() {
    Obj_Tip->SetActive(false);
    // The answer may come while a tutorial step is up, over which the lobby shows no tip.
    if (IsTutorialOverlayActive()) {
        return;
    }
    if (GrowthSupportBoxUI::Instance && GrowthSupportBoxUI::Instance->IsEnableReward) {
        ShowTip(GameText("LobbyUI_NpcTip_3"));
    }
}

void LobbyUI::HideTipUnderTutorial() {
    if (Obj_Tip->IsActiveSelf() && IsTutorialOverlayActive()) {
        Obj_Tip->SetActive(false);
    }
}

void LobbyUI::OnCloseTip() {
    Obj_Tip->SetActive(false);
}

void LobbyUI::ShowPackagePopup() {
    // One walk at a time: two would share the item asked about and the wait. Hiding the lobby ends a walk.
    if (_isShowPackagePopup || IsTutorialOverlayActive() || _packageWalk.IsRunning()) {
        return;
    }
    _packageWalk = StartRoutine("ShowPackagePopupPorcess", ShowPackagePopupPorcess());
}

Routine LobbyUI::ShowPackagePopupPorcess() {
    _isShowPackagePopup = false;
    _showPackageGroup.clear();
    for (const RowPtr<ShopItemData>& row : Table<ShopItemData>::TableList()) {
        if (row->ItemType != ShopItemType::kShop_Package || !row->ShowPopup) {
            continue;
        }
        const RowPtr<ShopPackageData> package = Table<ShopPackageData>::GetProperty(row->Count);
        if (!package) {
            continue;
        }
        _sendPackageID = row->ID;
        if (std::ranges::find(_showPackageGroup, row->PackageGroup) != _showPackageGroup.end()) {
            continue;
        }
        if (package->PackageType == ShopPackageType::kGrowthPackage) {
            SendQueued<C2S_GrowthPackageInfo>();
        } else if (package->PackageType == ShopPackageType::kMonthPackage) {
            SendQueued<C2S_MonthlyPackageInfo>();
        } else {
            SendQueued<C2S_CheckPackageBuy>(_sendPackageID);
        }
        _waitPackageClose = true;
        while (_waitPackageClose) {
            co_await EndOfFrame();
        }
    }
    _isShowPackagePopup = true;

    const UserInfo* user = UserInfo::Instance.Get();
    if (user && !user->_gReward && user->_level >= kReviewLevel) {
        MessageBoxUI::Instance->PushMessageBox(GameText("LobbyUI_Review_Message"), &Owner(), "GoGoogleReview",
                                               GameText("LobbyUI_Review_Button"));
    }
}

void LobbyUI::GoGoogleReview() {
    if (!PlatformHelper::Instance) {
        return;
    }
    UserInfo::Instance->_gReward = true;
    Send<C2S_GReward>();
    PlatformHelper& platform = *PlatformHelper::Instance;
    const CDNConfig* config = LoadCDNConfigJSON::Instance ? LoadCDNConfigJSON::Instance->GetData() : nullptr;
    if (platform._isMovo) {
        if (config) {
            PlatformHelper::OpenPage(config->marketDravoGoogleUrl);
        }
    } else if (platform._isVarnoStore) {
        PlatformHelper::OpenPage(Service<BuildConfig>().pages.varnoStore);
    } else if (config) {
        platform.OpenGoogleUrl(config->marketUrl);
    }
}

}  // namespace ff
