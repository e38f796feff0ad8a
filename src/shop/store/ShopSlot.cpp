/*
 * Shows one shop row in a grid cell and takes the player from a click to a purchase request.
 * SetInfo draws the row and can be called again with another one. A click on a row priced in ruby,
 * topaz or mileage checks the balance and asks for confirmation; BuyItem then checks the limit and
 * the balance before it sends anything. Purchase counts and mileage come from ShopUI, the other
 * balances from UserInfo.
 */
#include "shop/store/ShopSlot.h"

#include "core/account/UserInfo.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/display/LinkObjects.h"
#include "core/platform/PlatformHelper.h"
#include "core/text/Texts.h"
#include "lobby/LobbySignals.h"
#include "lobby/LobbyUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Shop.h"
#include "shop/store/ShopRules.h"
#include "shop/store/ShopUI.h"

namespace ff {
namespace {

// A cash row earns this share of its price in mileage.
constexpr int32_t kMileageDivisor = 11;

// The kinds whose information names the row.
constexpr ShopItemType kNamedInInfo[] = {
    ShopItemType::kShop_Ruby,           ShopItemType::kShop_Key,
    ShopItemType::kShop_Gold,           ShopItemType::kShop_SKey,
    ShopItemType::kShop_ItemAwakeStone, ShopItemType::kShop_SoulStone,
    ShopItemType::kShop_GoldBuff,       ShopItemType::kShop_ExpBuff,
    ShopItemType::kShop_LuminsBless,
};

// Gathered anew at each call, so the click and the later confirmation each see the amounts of
// their moment. Without a shop page the mileage counts as 0.
Balances AccountBalances() {
    return {.ruby = UserInfo::Instance->_ruby,
            .topaz = UserInfo::Instance->_topaz,
            .mileage = ShopUI::Instance ? ShopUI::Instance->Mileage() : 0};
}

int BuyCountOf(int shopItemID) {
    return ShopUI::Instance ? ShopUI::Instance->GetShopBuyItemCount(shopItemID) : 0;
}

}  // namespace

REGISTER_COMPONENT(ShopSlot);

void ShopSlot::SetInfo(RowPtr<ShopItemData> info) {
    _info = std::move(info);
    // Cells are reused from tab to tab and ShowRubyBonus can only switch the mark on. Without this
    // reset, a ruby row's mark would stay on the row that follows it in the cell.
    Obj_BonusEvent->SetActive(false);
    const bool cash = _info->PayType == ShopItemPayType::ePayType_Cash;
    Obj_Mileage->SetActive(cash);
    // Whole-number division drops the rest: a price of 11000 gives 1000 and 10990 gives 999. The
    // text is written for other rows too, but its object is active for cash rows only.
    Label_Mileage->SetText(Format("+{0} Mileage", Thousands(_info->Price / kMileageDivisor)));
    ShowRubyBonus();
    Label_Name->SetText(_info->Name);
    Sprite_IconBG->SetSpriteName(_info->IconBG);
    ShowIcon();
    const Language language = PlatformHelper::GetGameLanguage();
    // Language and store build matter only to cash prices; an amount in a game currency is a plain
    // number.
    Label_Price->SetText(cash ? ShopPriceText(*_info) : Thousands(_info->Price));
    Sprite_PayType->SetSpriteName(_info->PriceIconName(language));
    Sprite_PayType->Owner().SetActive(!_info->PriceIconName(language).empty());
    UpdateBuyCount();
    // Comes last, once the price is written and its icon shown or hidden, so that the layout is
    // made from the final state.
    Table_PriceInfo->Reposition();
}

void ShopSlot::ShowRubyBonus() {
    const int bonus = LobbyUI::Instance ? LobbyUI::Instance->_shopRubyBonus : 0;
    // The bonus is a multiplier, so 1 or less adds nothing. Ruby rows with a purchase limit are
    // left out.
    if (_info->ItemType == ShopItemType::kShop_Ruby && bonus > 1 && _info->Limit == 0) {
        Obj_BonusEvent->SetActive(true);
        // Shows only the extra part: 100 rubies at a bonus of 3 read 200, since the row's own 100
        // are not counted.
        Label_BonusCount->SetText(GameText("Label_ShopBonusRuby", Thousands(_info->Count * (bonus - 1))));
    }
}

void ShopSlot::ShowIcon() {
    const LinkObjects& links = *LinkObjects::Instance;
    // An item row takes the item atlas whatever its IconAtlas says.
    if (_info->ItemType == ShopItemType::kShop_Item) {
        Sprite_Icon->SetAtlas(links.ItemIconAtlas);
    } else if (_info->IconAtlas == 0) {
        Sprite_Icon->SetAtlas(links.ShopUIAtlas);
    } else if (_info->IconAtlas == 1) {
        Sprite_Icon->SetAtlas(links.ShopUI2Atlas);
    }
    Sprite_Icon->SetSpriteName(_info->Icon);
}

// Runs when a row is set and again when ShopUI receives new counts, which may be long after the
// cell was drawn. A limit of 5 with two purchases reads 2/5; without a limit the counter is
// hidden.
void ShopSlot::UpdateBuyCount() {
    if (!_info) {
        return;
    }
    if (_info->ItemType == ShopItemType::kShop_Package) {
        Obj_BuyCount->SetActive(false);
        return;
    }
    Obj_BuyCount->SetActive(_info->Limit > 0);
    Label_BuyCount->SetText(Format("{0}/{1}", BuyCountOf(_info->ID), _info->Limit));
}

void ShopSlot::OnSlotClick() {
    if (!_info) {
        return;
    }
    switch (_info->PayType) {
        case ShopItemPayType::ePayType_Cash:
            // Nothing is sold for real money here: a package shows what it holds, and any other row only its price.
            if (_info->ItemType == ShopItemType::kShop_Package) {
                Service<LobbySignals>().openPackagePopup.Emit(_info);
            }
            return;
        case ShopItemPayType::ePayType_Ruby:
            if (!CoversPrice(*_info, AccountBalances())) {
                // The button's action is given as text, so ShopUI::ShowCashShop and this string
                // have to be renamed together.
                MessageBoxUI::Instance->PushMessageBox(GameText("Label_NotEnoughRuby", _info->Name),
                                                       &ShopUI::Instance->Owner(), "ShowCashShop",
                                                       GameText("Label_Buy"));
                return;
            }
            break;
        case ShopItemPayType::ePayType_Topaz:
            if (!CoversPrice(*_info, AccountBalances())) {
                ShowGameText("Label_NotEnoughTopaz");
                return;
            }
            break;
        case ShopItemPayType::ePayType_Mileage:
            if (!CoversPrice(*_info, AccountBalances())) {
                ShowGameText("Label_NotEnoughMileage");
                return;
            }
            break;
        default:
            return;
    }
    // Reached only by a row whose currency covers its price; the other cases have returned. The
    // purchase limit is not looked at until BuyItem.
    AskToBuy();
}

void ShopSlot::AskToBuy() {
    // Confirming leads to BuyItem on this cell, again by name.
    MessageBoxUI::Instance->PushMessageBox(GameText("Label_BuyQuestion", _info->Name), &Owner(), "BuyItem",
                                           GameText("Label_Buy"));
}

void ShopSlot::BuyItem() {
    MessageBoxUI::Instance->Hide();
    if (!_info || _info->PayType == ShopItemPayType::ePayType_None) {
        return;
    }
    // The count is the one ShopUI last received, so a purchase made since then is not in it until
    // new counts arrive.
    if (IsAtPurchaseLimit(*_info, BuyCountOf(_info->ID))) {
        if (const auto key = PurchaseLimitKey(_info->LimitType)) {
            ShowGameText(*key);
        }
        return;
    }
    // The balance may have changed while the question was open; then nothing is sent and nothing is said.
    if (CoversPrice(*_info, AccountBalances())) {
        SendQueued<C2S_BuyItem>(_info->ID);
    }
}

void ShopSlot::OnDetailInfoClick() {
    if (!_info) {
        return;
    }
    const ShopItemType type = _info->ItemType;
    std::string text;
    // InfoString is a format pattern, and the row's kind decides what fills it: the name for the
    // kinds listed above, the grade for a random hero or item that has one, and nothing for the
    // rest.
    if (std::ranges::find(kNamedInInfo, type) != std::end(kNamedInInfo)) {
        text = Format(_info->InfoString, _info->Name);
    } else if ((type == ShopItemType::kShop_RandomHero || type == ShopItemType::kShop_RandomItem) &&
               _info->AddGrade != 0) {
        text = Format(_info->InfoString, _info->AddGrade);
    } else {
        text = Format(_info->InfoString);
    }
    ShowMessage(text);
}

}  // namespace ff
