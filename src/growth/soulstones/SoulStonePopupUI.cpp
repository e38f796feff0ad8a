/*
 * Shows the hero and price of one soul stone row and sends the summons after a second
 * confirmation. SetSoulStoneData has to come first, because the button does nothing without a row
 * and its hero.
 */
#include "growth/soulstones/SoulStonePopupUI.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/inventory/SoulStoneInven.h"
#include "core/text/Texts.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(SoulStonePopupUI);

void SoulStonePopupUI::OnCreated() {
    JoinPage(LobbyPage::kSoulStonePopupUI, *this);
}

void SoulStonePopupUI::SetSoulStoneData(RowPtr<SoulStoneData> data) {
    _info = std::move(data);
    _portrait->Show(OfferedHero());
    _label_Price->SetText(_info ? Thousands(_info->NeedSoulStone) : "");
}

void SoulStonePopupUI::OnSoulStoneGetHeroButtonClick() {
    if (const RowPtr<Hero> hero = OfferedHero()) {
        MessageBoxUI::Instance->PushMessageBox(
            GameText("SoulStonePopupUI_ReallyHeroSummon_Message", hero->Grade, hero->Name), &Owner(),
            "Ok_GetSoulStoneHero", GameText("SoulStonePopupUI_Summon_Button"));
    }
}

void SoulStonePopupUI::Ok_GetSoulStoneHero() {
    // The row needs no check here: the dialog that leads to this callback is pushed only when
    // OfferedHero found a hero, which takes a row.
    SoulStoneInven::Instance->Send_C2S_SoulStoneGetHero(_info->ID);
    // The popup closes at once, without waiting for the server's reply.
    GoBack();
}

void SoulStonePopupUI::OnCloseButtonClick() {
    GoBack();
}

RowPtr<Hero> SoulStonePopupUI::OfferedHero() const {
    return _info ? Table<Hero>::GetProperty(_info->HeroTableID) : nullptr;
}

}  // namespace ff
