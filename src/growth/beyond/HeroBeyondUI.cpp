/*
 * Runs the transcendence that takes one material and gold, and decides for its lobby page which of
 * the two transcendence screens opens. Show fills the choice and the price; the button sends at
 * once or asks first, depending on the material. A successful reply fetches the new record by the
 * slot kept in Show and hands it to HeroBeyondResultUI. A refusal only shows its text and leaves
 * the page open.
 */
#include "growth/beyond/HeroBeyondUI.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/tables/BeyondRules.h"
#include "engine/text/Format.h"
#include "growth/advance/GrowthStage.h"
#include "growth/beyond/BeyondTexts.h"
#include "growth/beyond/HeroBeyond2UI.h"
#include "growth/beyond/HeroBeyondResultUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroBeyondUI);

void ShowHeroBeyondUI() {
    const CardInfoPtr target = HeroInfoUI::Instance ? HeroInfoUI::Instance->HeroInfo() : nullptr;
    // A count equal to kSeveralMaterialsBeyond already opens the other page. Without a target, or
    // without an instance of that page, this one opens.
    if (target && target->_beyond >= kSeveralMaterialsBeyond && HeroBeyond2UI::Instance) {
        HeroBeyond2UI::Instance->Show();
    } else {
        HeroBeyondUI::Instance->Show();
    }
}

void HeroBeyondUI::OnCreated() {
    // Either screen may be the one showing when the lobby leaves the page, so both are hidden.
    const auto hideBoth = [this] {
        Hide();
        if (HeroBeyond2UI::Instance) {
            HeroBeyond2UI::Instance->Hide();
        }
    };
    JoinPage(LobbyPage::kHeroBeyond, *this, {.show = ShowHeroBeyondUI, .hide = hideBoth});
    ReceiveHeroToggles(LobbyPage::kHeroBeyond, *this);
}

void HeroBeyondUI::OnStarted() {
    AddHandler(this, &HeroBeyondUI::Recv_S2C_HeroBeyond);
}

void HeroBeyondUI::Show() {
    Screen::Show();
    _choice->Open(MaterialPage::kBeyond);
    // Kept for the reply, which looks up the new record by this slot; Open must have set the
    // target first.
    DestHeroSlot = _choice->TargetSlot();
    const int beyond = _choice->Target() ? _choice->Target()->_beyond : 0;
    _label_HeroBeyondResult->SetText(MaxLevelChange(beyond));
    _label_HeroBeyondGold->SetText(Thousands(GlobalValue(BeyondGoldName(beyond))));
}

void HeroBeyondUI::Hide() {
    Screen::Hide();
    _choice->Close();
}

void HeroBeyondUI::OnBeyondButtonClick() {
    const CardInfoPtr& material = _choice->Material();
    if (!material) {
        ShowGameText("StaticLabel_SelectHeroByeondSrcHero");
        return;
    }
    std::string_view question;
    // The first match wins: a material with one transcendence and an enchant of 3 gets only the
    // question about the transcendence.
    if (material->_beyond > 0) {
        question = "HeroBeyondUI_IsBeyondHero_Message";
    } else if (material->_enchant > 0) {
        question = "HeroBeyondUI_IsEnchantHero_Message";
    }
    // A material with neither raise costs no extra work to replace, so the request goes out
    // without a question.
    if (question.empty()) {
        SendHeroBeyond();
    } else {
        MessageBoxUI::Instance->PushMessageBox(GameText(question), &Owner(), "SendHeroBeyond",
                                               GameText("HeroBeyondUI_OK_Button"));
    }
}

void HeroBeyondUI::SendHeroBeyond() {
    const CardInfoPtr& target = _choice->Target();
    const CardInfoPtr& material = _choice->Material();
    // This may run from the message box, some time after the button's own check, so both records
    // are looked at again.
    if (target && material) {
        SendQueued<C2S_HeroBeyond>(target->_slot, material->_slot);
    }
}

void HeroBeyondUI::Recv_S2C_HeroBeyond(const S2C_HeroBeyond& reply) {
    if (reply.result != kHeroBeyond_Success) {
        ShowResultText(BeyondRefusals(), reply.result);
        return;
    }
    const CardInfoPtr record = TakeNewRecord(DestHeroSlot, _choice->Target());
    // Hiding takes the cards out of their toggle group but leaves the material card filled. The
    // result screen reads it next, and only the next Open clears it.
    Hide();
    HeroBeyondResultUI::Instance->Show(record, false);
}

}  // namespace ff
