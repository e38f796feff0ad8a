/*
 * Fills one list row from an item and turns its buttons into checks, then a question box, a
 * request or another page. SetInfo looks up the table row that the controls and several handlers
 * depend on, and the Show methods draw from it. Equip, magic and craft ask first: the message box
 * gets the name of a Send method on this row's owner and reaches it later. Magic and craft then go
 * through ItemInvenUI, while enchant, synthesis and awakening hand Info over before the other page
 * opens.
 */
#include "growth/items/ItemListSlot.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/tables/EnchantRules.h"
#include "core/util/CardLook.h"
#include "engine/text/Format.h"
#include "growth/items/EquipmentRules.h"
#include "growth/items/ItemInvenUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Item.h"
#include "screens/items/ItemPages.h"
#include "screens/items/ItemRules.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(ItemListSlot);

// A null item and an item whose tableID has no row both end in the blank state, but in the second
// case Info still holds the item. Handlers that need table values therefore test _itemData, not
// Info. The old wearer is dropped first, because ShowEquipHero sets a new one only when it finds
// it.
void ItemListSlot::SetInfo(ItemInfoPtr info) {
    Info = std::move(info);
    _equipHeroInfo = nullptr;
    _itemData = Info ? Table<ItemData>::GetProperty(Info->tableID) : nullptr;
    if (_itemData) {
        ShowOptions();
        ShowControls();
        return;
    }
    _label_ItemName->SetText("");
    _options->Clear();
    _iconSlot->SetEmpty();
    Obj_EquipHero->SetActive(false);
}

void ItemListSlot::ShowOptions() {
    _label_ItemName->SetText(_itemData->Name);
    // With its enchant, in thousands, and without; a plain sub option is written with its thousands here too.
    std::string mainValue;
    // An item of 1000 points that is worth 1250 with its enchant reads "1,250(1000)". With no
    // points the text stays empty and is passed on that way.
    if (Info->point > 0) {
        mainValue = Format("{0}({1})", Thousands(CardInven::GetItemPointWithEnchant(*Info)), Info->point);
    }
    _options->Show(*_itemData, *Info, mainValue, "#,##0");
    _iconSlot->SetInfo(Info);
}

void ItemListSlot::ShowControls() {
    // An equipHeroUID of -1 means that nobody wears the item.
    const bool worn = Info->equipHeroUID != -1;
    _equipButton->SetActive(!worn);
    // ShowEquipHero returns without touching the badge when it finds no hero, so the badge must be
    // off beforehand. A worn item whose hero is not found shows neither the badge nor the equip
    // button.
    Obj_EquipHero->SetActive(false);
    if (worn) {
        ShowEquipHero();
    }
    // An accessory gets neither magic nor craft, and a type with a main option gets both.
    if (HasMainOption(_itemData->Type) || _itemData->Type == ItemType::eIT_Accessory) {
        Obj_ItemMagicButton->SetActive(HasMainOption(_itemData->Type));
        Obj_ItemCraftButton->SetActive(HasMainOption(_itemData->Type));
    }
    const ItemControls controls = RowControls(*_itemData, *Info);
    ShowIfGiven(Obj_SynthesizeButton, controls.synthesize);
    ShowIfGiven(Obj_EnchantButton, controls.enchant);
    ShowIfGiven(Obj_ItemAwakeButton, controls.awake);
    // Comes after the switches above, so that the table is laid out with the buttons in their
    // final state.
    Table_Actions->Reposition();
}

// Finds the wearer by the item's uid, not by equipHeroUID, and needs both the card and its Hero
// row. _equipHeroInfo is set only when both exist, which is what OnEquipHeroClick tests.
void ItemListSlot::ShowEquipHero() {
    const CardInfoPtr wearer = Info ? CardInven::Instance->GetCardInfoFromEquipItemUID(Info->uid) : nullptr;
    const RowPtr<Hero> hero = wearer ? Table<Hero>::GetProperty(wearer->_baseUID) : nullptr;
    if (!hero) {
        return;
    }
    _equipHeroInfo = wearer;
    Obj_EquipHero->SetActive(true);
    Sprite_HeroIcon->SetSpriteName(hero->Icon);
    Label_EquipHeroLevel->SetText(Format("Lv{0}", wearer->_level));
    Label_EquipHeroEnchant->SetText(Format("Lv{0}", wearer->_enchant));
    Sprite_EquipHeroType->SetSpriteName(CardString::GetTypeIcon(hero->Type));
    Obj_GradeStars->Show(hero->Grade);
}

void ItemListSlot::OnEquipButtonClick() {
    ItemInvenUI* page = ItemInvenUI::Instance.Get();
    if (!page || !_itemData) {
        return;
    }
    // The lock is tested before the type, so a locked position gives the lock message even for an
    // item that would not fit it.
    if (page->IsLockSelectSlot()) {
        ShowGameText("CantEqup_SlotLock");
        return;
    }
    if (const auto refusal = WrongPositionMessage(_itemData->Type, page->GetSelectSlotType())) {
        ShowGameText(*refusal);
        return;
    }
    // The box is given the method by name, so renaming Send_EquipItem means changing this string
    // as well.
    MessageBoxUI::Instance->PushMessageBox(GameText("EquipItemQuestion"), &Owner(), "Send_EquipItem",
                                           GameText("SendEquip"));
}

// Runs when the question is answered, and reads the hero and the chosen position at that moment.
// Nothing is sent if the page, the hero or the item is missing.
void ItemListSlot::Send_EquipItem() {
    const ItemInvenUI* page = ItemInvenUI::Instance.Get();
    const CardInfoPtr& hero = HeroInfoUI::Instance ? HeroInfoUI::Instance->HeroInfo() : nullptr;
    if (page && hero && Info) {
        SendQueued<C2S_EquipItem>(hero->_slot, Info->slot, static_cast<int16_t>(page->SelectSlot()));
    }
}

void ItemListSlot::OnEnchantButtonClick() {
    ItemInvenUI* page = ItemInvenUI::Instance.Get();
    // 0 covers both a row without table data and a type that cannot be enchanted; the click then
    // passes silently. With a maximum of 5, an item at 5 gets the message and one at 4 goes on.
    const int maxLevel = _itemData ? MaxItemEnchant(_itemData->Type) : 0;
    if (!page || maxLevel == 0) {
        return;
    }
    if (Info->enchant >= maxLevel) {
        ShowGameText("CantEnchant_MaxEnchantItem");
        return;
    }
    // Must be set before Enchant, since this field is how the enchant page learns its item.
    page->_enchantDestItemInfo = Info;
    page->Enchant();
}

void ItemListSlot::OnSynthesizeButtonClick() {
    if (!_itemData) {
        return;
    }
    // Grade comes first: a worn item of the highest grade gets the grade message, not the one
    // about being worn.
    if (_itemData->Grade == CardInfoEnum::eMaxGrade) {
        ShowGameText("ItemInvenUI_BecauseGrade_Message");
    } else if (Info->equipHeroUID != -1) {
        ShowGameText("ItemInvenUI_BecauseEquip_Message");
    } else {
        // ItemSynthesizeUI stores the item on this signal and reads it in its Show, so the signal
        // must go out before the page opens.
        Service<ItemPages>().synthesisChosen.Emit(Info);
        OpenPage(LobbyPage::kItemSynthesize);
    }
}

void ItemListSlot::OnItemAwakeButtonClick() {
    Service<ItemPages>().awakeningChosen.Emit(Info);
    OpenPage(LobbyPage::kItemAwakePopupUI);
}

void ItemListSlot::OnEquipHeroClick() {
    ItemInvenUI* page = ItemInvenUI::Instance.Get();
    if (!_equipHeroInfo || !page || !HeroInfoUI::Instance) {
        return;
    }
    // The hero changes first, so that the three refreshes after it work with the wearer.
    // Send_EquipItem takes its hero from HeroInfoUI too.
    HeroInfoUI::Instance->SetInfo(_equipHeroInfo);
    page->UpdateHeroInfo();
    page->UpdateInfo();
    page->UpdateSelectItemInfo();
}

int ItemListSlot::GetMagicNeedRuby() const {
    const std::string_view name = _itemData ? MagicPriceName(_itemData->Grade) : "";
    return name.empty() ? 0 : GlobalValue(name);
}

int ItemListSlot::GetCraftNeedRuby() const {
    const std::string_view name = _itemData ? CraftPriceName(_itemData->Grade) : "";
    return name.empty() ? 0 : GlobalValue(name);
}

void ItemListSlot::OnMagibButtonClick() {
    if (!Info) {
        return;
    }
    if (Info->equipHeroUID != -1) {
        ShowGameText("kItemMagicResult_Equip");
        return;
    }
    // A price of 0 means that the grade has none or that the item has no table row; both give the
    // same message.
    const int price = GetMagicNeedRuby();
    if (price == 0) {
        ShowGameText("kItemMagicResult_NotGrade");
        return;
    }
    MessageBoxUI::Instance->PushMessageBox(GameText("ItemMagicQuestion", price), &Owner(), "Send_C2S_ItemMagic",
                                           GameText("Label_Magic"));
}

void ItemListSlot::Send_C2S_ItemMagic() {
    if (Info && ItemInvenUI::Instance) {
        ItemInvenUI::Instance->SendItemMagic(*this);
    }
}

// Unlike magic, craft does not ask whether the item is worn; only the price decides.
void ItemListSlot::OnCraftButtonClick() {
    if (!Info) {
        return;
    }
    const int price = GetCraftNeedRuby();
    if (price == 0) {
        ShowGameText("kItemCraftResult_NotGrade");
        return;
    }
    MessageBoxUI::Instance->PushMessageBox(GameText("kItemCraftQuestion", price), &Owner(), "Send_C2S_ItemCraft",
                                           GameText("Label_Handwork"));
}

void ItemListSlot::Send_C2S_ItemCraft() {
    if (Info && ItemInvenUI::Instance) {
        ItemInvenUI::Instance->SendItemCraft(*this);
    }
}

void ItemListSlot::OnUserLockButtonClick() {}

}  // namespace ff
