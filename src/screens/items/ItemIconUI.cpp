/*
 * Draws an item record in an icon, or shows its place as empty or closed. The ways of setting an
 * item all pass through Draw, which looks up the table row and resets the lock; the callers then
 * decide on the enchant and rate labels. An icon used as enchant material also works out its worth
 * against the target slot in ItemPages and adds its points to the total kept there, which other
 * icons share.
 */
#include "screens/items/ItemIconUI.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "core/util/CardLook.h"
#include "engine/text/Format.h"
#include "screens/items/ItemPages.h"
#include "screens/items/ItemRules.h"

namespace ff {
namespace {

void AddEnchantPoints(int points) {
    ItemPages& pages = Service<ItemPages>();
    // The total stops at zero: 30 with -50 added becomes 0, not -20. Listeners are told after the
    // new total is stored.
    pages.addEnchantPoint = std::max(0, pages.addEnchantPoint + points);
    pages.enchantPointChanged.Emit();
}

}  // namespace

REGISTER_COMPONENT(ItemIconUI);

void ItemIconUI::SetInfo(ItemInfoPtr info) {
    if (!Draw(std::move(info))) {
        return;
    }
    isLock = false;
    // Draw has already written the text, so an item at enchant 0 hides its "+0" here.
    if (_label_Enchant) {
        _label_Enchant->Owner().SetActive(Info->enchant > 0);
    }
    // The rate belongs to enchant materials, so an icon that served as one must not keep it.
    if (_label_EnchantRate) {
        _label_EnchantRate->Owner().SetActive(false);
    }
}

void ItemIconUI::SetInfo(int64_t uid) {
    ShowPosition(uid, CardInven::Instance->GetItemInfoFromUID(uid));
}

void ItemIconUI::SetOtherUserInfo(int64_t uid) {
    // The other player's items must be in ItemPages before this call. An id that is not among them
    // gives a null record and so an empty place.
    const std::vector<ItemInfoPtr>& items = Service<ItemPages>().otherUserItems;
    const auto item = std::ranges::find(items, uid, &ItemInfo::uid);
    ShowPosition(uid, item == items.end() ? nullptr : *item);
}

void ItemIconUI::SetInfoFromUID(int64_t uid) {
    // Going round ShowPosition means that kClosedUID shows no lock here.
    SetInfo(CardInven::Instance->GetItemInfoFromUID(uid));
}

// This does not hide the face. ShowPosition calls it after SetInfo, where Draw has hidden the face
// for a null record.
void ItemIconUI::SetLock() {
    Info = nullptr;
    isLock = true;
    if (_lockIcon) {
        _lockIcon->SetActive(true);
    }
}

void ItemIconUI::SetEmpty() {
    Info = nullptr;
    _face->SetActive(false);
    if (_lockIcon) {
        _lockIcon->SetActive(false);
        isLock = false;
    }
    if (_enchantPoint > 0) {
        AddEnchantPoints(-_enchantPoint);
    }
}

void ItemIconUI::SetEnchantSrcInfo(ItemInfoPtr info) {
    // Cleared before the early returns, so that SetEmpty has no points of an earlier material to
    // take off when this one adds none.
    _enchantPoint = 0;
    if (!Draw(std::move(info))) {
        return;
    }
    if (_label_EnchantRate) {
        _label_EnchantRate->Owner().SetActive(true);
    }
    // The target must be set before its materials. Without one the material is drawn, but it gets
    // no rate and adds no points.
    const Handle<ItemIconUI> target = Service<ItemPages>()._destItemSlot;
    if (!target || !target->Info || !target->_itemData) {
        return;
    }
    // For weapons and armour the worth depends on the grades of target and material, and brings
    // both a rate and points. For an accessory the rate depends on the target's enchant level
    // alone, and no points are added.
    if (HasMainOption(target->_itemData->Type)) {
        const EnchantWorth worth = MaterialWorth(target->_itemData->Grade, _itemData->Grade);
        _enchantPoint = worth.points;
        ShowRate(Format("{0:F1}%", worth.ratePercent));
        AddEnchantPoints(worth.points);
    } else if (target->_itemData->Type == ItemType::eIT_Accessory) {
        ShowRate(Format("{0:F1}%", AccessoryRatePercent(target->Info->enchant)));
        if (target->Info->enchant >= kMaxAccessoryEnchant) {
            _enchantPoint = 0;
        }
    }
}

void ItemIconUI::SetEnchantRate(float rate) {
    // Two decimals and no percent sign, unlike the rates of materials: 12.5 reads 12.50.
    ShowRate(FormatNumber(rate, "F2"));
}

// Keeps the record. False, with the place left empty, when it has no row.
bool ItemIconUI::Draw(ItemInfoPtr info) {
    Info = std::move(info);
    _itemData = Info ? Table<ItemData>::GetProperty(Info->tableID) : nullptr;
    if (!_itemData) {
        _face->SetActive(false);
        if (_lockIcon) {
            _lockIcon->SetActive(false);
        }
        isLock = false;
        return false;
    }
    _face->SetActive(true);
    _gradeBG->SetSpriteName(CardString::GetCardBG(_itemData->Grade));
    _icon->SetSpriteName(_itemData->Icon);
    _stars->Show(_itemData->Grade);
    if (_lockIcon) {
        _lockIcon->SetActive(false);
    }
    if (_label_Enchant) {
        _label_Enchant->SetText(Format("+{0}", Info->enchant));
    }
    return true;
}

void ItemIconUI::ShowPosition(int64_t uid, ItemInfoPtr info) {
    // SetInfo must run first, because Draw hides the lock icon and clears isLock. For -2 it
    // empties the place, and SetLock then puts the lock on; in the other order the lock would be
    // lost.
    SetInfo(std::move(info));
    if (uid == kClosedUID) {
        SetLock();
    } else if (uid == kEmptyUID) {
        SetEmpty();
    }
}

void ItemIconUI::ShowRate(const std::string& text) {
    if (_label_EnchantRate) {
        _label_EnchantRate->Owner().SetActive(true);
        _label_EnchantRate->SetText(text);
    }
}

}  // namespace ff
