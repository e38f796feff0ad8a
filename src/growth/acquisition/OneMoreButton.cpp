/*
 * Keeps the last shop entry that may be bought again and shows its price on the button. Offer
 * stores the entry, and Buy sends a purchase request with its ID. Both acquisition screens hold
 * such a button.
 */
#include "growth/acquisition/OneMoreButton.h"

#include <algorithm>

#include "core/platform/PlatformHelper.h"
#include "engine/text/Format.h"
#include "growth/acquisition/GetCardUI.h"
#include "growth/acquisition/GetItemUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Shop.h"

namespace ff {

namespace {

// Real money, and any pay type that this build does not know, is never spent by a single tap.
constexpr ShopItemPayType kOfferedAgain[] = {ShopItemPayType::ePayType_None, ShopItemPayType::ePayType_Ruby,
                                             ShopItemPayType::ePayType_Topaz, ShopItemPayType::ePayType_Mileage};

}  // namespace

REGISTER_COMPONENT(OneMoreButton);

void OneMoreButton::Offer(RowPtr<ShopItemData> entry) {
    if (std::ranges::find(kOfferedAgain, entry->PayType) == std::end(kOfferedAgain)) {
        Hide();
        return;
    }
    Sprite_OneMorePrice->SetSpriteName(entry->PriceIconName(PlatformHelper::GetGameLanguage()));
    Label_OneMorePrice->SetText(Thousands(entry->Price));
    // Moved only now, because the icon and the price above are still read from `entry`.
    _oneMoreItemData = std::move(entry);
    SetShown(true);
}

void OneMoreButton::Buy() const {
    // Needs an earlier Offer that was accepted; without one there is no entry to read the ID from.
    SendQueued<C2S_BuyItem>(_oneMoreItemData->ID);
}

void OneMoreButton::SetShown(bool shown) {
    Obj_OneMoreButton->SetActive(shown);
    _buttonTable->Reposition();
}

void HideOneMoreButtons() {
    // Either screen may not exist yet, and then it has no button to hide.
    if (GetCardUI::Instance) {
        GetCardUI::Instance->HideOneMoreButton();
    }
    if (GetItemUI::Instance) {
        GetItemUI::Instance->HideOneMoreButton();
    }
}

}  // namespace ff
