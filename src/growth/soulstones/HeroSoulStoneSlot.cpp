/*
 * Draws one soul stone card and lets the open page decide what a tap does. SetHeroInfo keeps the
 * row and its hero for OnSlotClick, which either passes the row to the popup or asks for
 * confirmation and continues in Ok_GetSoulStone.
 */
#include "growth/soulstones/HeroSoulStoneSlot.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/text/Texts.h"
#include "growth/soulstones/SoulStonePopupUI.h"
#include "growth/soulstones/SoulStoneSelectUI.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroSoulStoneSlot);

void HeroSoulStoneSlot::SetHeroInfo(RowPtr<SoulStoneData> info, DragCamera* draggableCamera) {
    _info = std::move(info);
    BaseInfo = _info ? Table<Hero>::GetProperty(_info->HeroTableID) : nullptr;
    _portrait->Show(BaseInfo);
    _dragCamera->SetCamera(draggableCamera);
    if (BaseInfo) {
        // Plain stars, also for an awakened hero.
        _portrait->_stars->Show(BaseInfo->Grade);
        _label_SoulStoneCount->SetText(FormatNumber(_info->NeedSoulStone));
    }
}

void HeroSoulStoneSlot::OnSlotClick() {
    // An empty card ignores taps, so the code below can read the hero and the row without further
    // checks.
    if (!BaseInfo) {
        return;
    }
    const std::optional<LobbyPage> page = CurrentPage();
    if (page == LobbyPage::kHeroManage) {
        // The popup gets its row before the page opens, so it never appears with the previous
        // card's hero.
        SoulStonePopupUI::Instance->SetSoulStoneData(_info);
        OpenPage(LobbyPage::kSoulStonePopupUI);
    } else if (page == LobbyPage::kSelectSoulStone) {
        MessageBoxUI::Instance->PushMessageBox(GameText("SoulStoneGetMessage", BaseInfo->Grade, BaseInfo->Name),
                                               &Owner(), "Ok_GetSoulStone", GameText("Label_Recv"));
    }
}

void HeroSoulStoneSlot::Ok_GetSoulStone() {
    SoulStoneSelectUI::Instance->SendSoulStoneGet(_info->ID);
}

}  // namespace ff
