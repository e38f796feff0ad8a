/*
 * Runs the awakening page from the choice of materials to the result. The button asks for
 * confirmation, the box calls Send_HeroAwake, and the server's reply comes back to
 * Recv_S2C_HeroAwake. The target and the materials live in the MaterialCellsChoice part and are
 * read from there at each step. A refusal leaves the page open with its cells as they were.
 */
#include "growth/awakening/HeroAwakeUI.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "growth/advance/GrowthStage.h"
#include "growth/awakening/HeroAwakeResultUI.h"
#include "lobby/UserInfoUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"

namespace ff {
namespace {

constexpr ResultText kRefusals[] = {
    {kHeroAwakeResult_NotEnoughRuby, "kHeroAwakeResult_NotEnoughRuby"},
    {kHeroAwakeResult_CantAwakeHero, "kHeroAwakeResult_CantAwakeHero"},
    {kHeroAwakeResult_NotSrcHeroCondition, "kHeroAwakeResult_NotSrcHeroCondition"},
};

// A cell's record may have no row; 0 then leaves its anchor on the result screen empty.
int HeroIdOf(const RowPtr<Hero>& row) {
    return row ? row->ID : 0;
}

}  // namespace

REGISTER_COMPONENT(HeroAwakeUI);

void HeroAwakeUI::OnCreated() {
    JoinPage(LobbyPage::kHeroAwakeUI, *this);
    ReceiveHeroToggles(LobbyPage::kHeroAwakeUI, *this);
}

void HeroAwakeUI::OnStarted() {
    // The client holds no number for it: the words carry the price.
    _label_AwakeRuby->SetText(GameText("HeroAwakeRuby"));
    AddHandler(this, &HeroAwakeUI::Recv_S2C_HeroAwake);
}

void HeroAwakeUI::Show() {
    Screen::Show();
    _cells->Open(MaterialPage::kAwakening);
}

void HeroAwakeUI::Hide() {
    _cells->Forget();
    Screen::Hide();
}

void HeroAwakeUI::OnAwakeButtonClick() {
    // True as soon as one cell is empty, so the question comes up only with a full row: three
    // heroes in four cells still end here.
    if (_cells->IsEmptySrcHeroSlot()) {
        ShowGameText("HeroAwakeSrcAllEmpty");
        return;
    }
    // The box gets its callback by name, so this string has to match the method declared with
    // CALLBACK.
    MessageBoxUI::Instance->PushMessageBox(GameText("HeroAwake_StartQuestion"), &Owner(), "Send_HeroAwake",
                                           GameText("_staticLabel_HeroAwakeStart"));
}

void HeroAwakeUI::Send_HeroAwake() {
    if (const CardInfoPtr& target = _cells->Target()) {
        // After a refusal the page is not hidden, so the kept start lasts until the next Open. A
        // success goes through Hide, which drops it.
        _cells->Remember();
        SendQueued<C2S_HeroAwake>(target->_slot, _cells->FilledSlots());
    }
}

void HeroAwakeUI::Recv_S2C_HeroAwake(const S2C_HeroAwake& reply) {
    if (reply.result != kHeroAwakeResult_Success) {
        ShowResultText(kRefusals, reply.result);
        return;
    }
    const CardInfoPtr target = _cells->Target();
    const RowPtr<Hero> row = target ? Table<Hero>::GetProperty(target->_baseUID) : nullptr;
    // Only the form that this hero awakens into is taken; anything else leaves the page as it was.
    if (!row || reply.baseUID != row->AwakeHeroID) {
        return;
    }
    // Drops the list's kept start but empties no cell, so the target and the materials can still
    // be read below.
    Hide();
    UserInfoUI::Instance->Hide();
    const FieldList<HeroAwakeSrcSlotUI>& cells = _cells->Cells();
    // The form before the awakening is read from the record itself, so the record may take its new
    // id only after this call. The four indexes need a layout with at least four cells.
    HeroAwakeResultUI::Instance->Show(target->_baseUID, reply.baseUID, HeroIdOf(cells[0]->BaseInfo()),
                                      HeroIdOf(cells[1]->BaseInfo()), HeroIdOf(cells[2]->BaseInfo()),
                                      HeroIdOf(cells[3]->BaseInfo()));
    // The record that the details page shows; level, enchant, items and lock stay as they were.
    target->_baseUID = reply.baseUID;
}

}  // namespace ff
