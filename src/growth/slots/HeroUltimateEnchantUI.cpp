/*
 * Opens a closed equipment position of a hero in exchange for another hero as material. The shared
 * choice object holds target and material; the button checks the material, may ask for
 * confirmation, and brings up the panel of positions. Picking a position sends the request, and a
 * successful reply renews the hero's record and leads to the result page.
 */
#include "growth/slots/HeroUltimateEnchantUI.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/tables/GlobalRows.h"
#include "engine/text/Format.h"
#include "growth/advance/GrowthStage.h"
#include "growth/slots/HeroUltimateEnchantResultUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"
#include "screens/cells/HeroListSlotUI.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

// Refusals 2, 3 and 5 come only from a page that is out of date, and pass without a word.
constexpr ResultText kRefusals[] = {
    {kHeroUltimateEnchant_NotEnoughGold, "HeroUltimateEnchantUI_NotEnoughGold_Message"},
    {kHeroUltimateEnchan_Max, "HeroUltimateEnchantUI_AllSlotExpand_Message"},
};

}  // namespace

REGISTER_COMPONENT(HeroUltimateEnchantUI);

void HeroUltimateEnchantUI::OnCreated() {
    JoinPage(LobbyPage::kHeroUltimateEnchant, *this);
    ReceiveHeroToggles(LobbyPage::kHeroUltimateEnchant, *this);
}

void HeroUltimateEnchantUI::OnStarted() {
    AddHandler(this, &HeroUltimateEnchantUI::Recv_S2C_HeroUltimateEnchant);
}

void HeroUltimateEnchantUI::Show() {
    Screen::Show();
    // The panel may still be open from an earlier visit, so each opening starts with it hidden.
    HideSelectSlotUI();
    _choice->Open(MaterialPage::kUltimateEnchant);
    // Read after Open, which prepares the choice for this page. The slot is kept because both the
    // request and the handling of its reply use it.
    DestHeroSlot = _choice->TargetSlot();
    _label_HeroBeyondGold->SetText(Thousands(GlobalValue(GlobalTableName::kHeroUltimateEnchantGold)));
    _label_HeroBeyondResult->SetText(GameText("HeroUltimateEnchantUI_EquipmentSlotLockOff"));
}

void HeroUltimateEnchantUI::Hide() {
    Screen::Hide();
    _choice->Close();
}

void HeroUltimateEnchantUI::OnUltimateEnchantButtonClick() {
    const CardInfoPtr& material = _choice->Material();
    if (!material) {
        ShowGameText("StaticLabel_SelectHeroUltimateEnchantSrcHero");
        return;
    }
    // An empty text means no warning. The beyond test comes first, so a material with both _beyond
    // and _enchant set gives only the beyond warning. A warning does not forbid the material:
    // confirming leads to the same panel.
    std::string_view warning;
    if (material->_beyond != 0) {
        warning = "HeroUltimateEnchantUI_IsByondHero_Message";
    } else if (material->_enchant != 0) {
        warning = "HeroUltimateEnchantUI_IsEnchantHero_Message";
    }
    if (warning.empty()) {
        ShowSelectSlotUI();
    } else {
        // The box calls ShowSelectSlotUI by name, so the string and the method must be renamed
        // together.
        MessageBoxUI::Instance->PushMessageBox(GameText(warning), &Owner(), "ShowSelectSlotUI",
                                               GameText("HeroUltimateEnchantUI_Use_Button"));
    }
}

void HeroUltimateEnchantUI::ShowSelectSlotUI() {
    _selectSlotUI->SetActive(true);
    const CardInfoPtr& target = _choice->Target();
    // Each button, and the item id of the position it opens, which is closed while it reads kClosedEquipSlot.
    const std::pair<Button*, int64_t CardInfo::*> positions[] = {
        {_button_SelectWeaponSlot.Get(), &CardInfo::_weapon2ItemUID},
        {_button_SelectArmorSlot.Get(), &CardInfo::_armor2ItemUID},
        {_button_SelectAccessorySlot.Get(), &CardInfo::_accessoryUID},
    };
    for (const auto& [button, item] : positions) {
        // A position that is already open, whether empty or holding an item, has another value
        // than kClosedEquipSlot, so its button is disabled. Without a target all three are.
        button->SetEnabled(target && (*target).*item == kClosedEquipSlot);
    }
}

void HeroUltimateEnchantUI::HideSelectSlotUI() {
    _selectSlotUI->SetActive(false);
}

void HeroUltimateEnchantUI::OnSelectWeaponSlotClick() {
    SelectSlot(eItemEquipSlot_Weapon2);
}

void HeroUltimateEnchantUI::OnSelectArmorSlotClick() {
    SelectSlot(eItemEquipSlot_Armor2);
}

void HeroUltimateEnchantUI::OnSelectAccessorySlotClick() {
    SelectSlot(eItemEquipSlot_Accessory);
}

void HeroUltimateEnchantUI::OnSelectSlotUIClose() {
    HideSelectSlotUI();
}

void HeroUltimateEnchantUI::SelectSlot(ItemEquipSlot slot) {
    Send_C2S_HeroUltimateEnchant(slot);
    HideSelectSlotUI();
}

// The material is read again here, and without one nothing is sent. The request names both heroes
// by slot and the position as a single byte.
void HeroUltimateEnchantUI::Send_C2S_HeroUltimateEnchant(ItemEquipSlot slot) {
    if (const CardInfoPtr& material = _choice->Material()) {
        SendQueued<C2S_HeroUltimateEnchant>(DestHeroSlot, material->_slot, static_cast<uint8_t>(slot));
    }
}

void HeroUltimateEnchantUI::Recv_S2C_HeroUltimateEnchant(const S2C_HeroUltimateEnchant& reply) {
    // A refusal leaves the page and its choice as they are, so the player can change the material
    // and try again.
    if (reply.result != kHeroUltimateEnchant_Success) {
        ShowResultText(kRefusals, reply.result);
        return;
    }
    // The hero's record is renewed first, before this page closes its choice and the result page
    // reads the target.
    TakeNewRecord(DestHeroSlot, _choice->Target());
    Hide();
    HeroUltimateEnchantResultUI::Instance->Show();
}

}  // namespace ff
