/*
 * Runs the transcendence that takes a row of materials and ruby. Show picks the price tier from
 * the target's count and opens the cells. The button checks for a full row and asks with the
 * price, the box calls SendHeroBeyond, and a successful reply passes the new record to
 * HeroBeyondResultUI. The target's slot is kept from Show until the reply, to find that record.
 */
#include "growth/beyond/HeroBeyond2UI.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/tables/BeyondRules.h"
#include "core/tables/GlobalRows.h"
#include "engine/text/Format.h"
#include "growth/advance/GrowthStage.h"
#include "growth/beyond/BeyondTexts.h"
#include "growth/beyond/HeroBeyondResultUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"

namespace ff {
namespace {

int BeyondOf(const CardInfoPtr& hero) {
    return hero ? hero->_beyond : 0;
}

}  // namespace

REGISTER_COMPONENT(HeroBeyond2UI);

void HeroBeyond2UI::OnCreated() {
    // Only the card toggles are registered here. HeroBeyondUI joins the lobby page for both
    // screens, and its show and hide functions cover this one too.
    ReceiveHeroToggles(LobbyPage::kHeroBeyond, *this);
}

void HeroBeyond2UI::OnStarted() {
    AddHandler(this, &HeroBeyond2UI::Recv_S2C_HeroBeyond2);
}

void HeroBeyond2UI::Show() {
    Screen::Show();
    const CardInfoPtr target = HeroInfoUI::Instance ? HeroInfoUI::Instance->HeroInfo() : nullptr;
    const int beyond = BeyondOf(target);
    // Outside the tiers the label keeps what it said.
    if (const std::optional<std::string_view> tier = BeyondRubyName(beyond)) {
        _label_AwakeRuby->SetText(GameText("HeroBeyondRuby", Thousands(GlobalValue(*tier))));
    }
    _cells->Open(MaterialPage::kBeyond);
    // Has to follow Open, which sets the target; it is -1 when there is none.
    DestHeroSlot = _cells->TargetSlot();
    _label_HeroBeyondResult->SetText(MaxLevelChange(beyond));
}

void HeroBeyond2UI::Hide() {
    _cells->Forget();
    Screen::Hide();
}

int HeroBeyond2UI::Cost() const {
    const std::optional<std::string_view> tier = BeyondRubyName(BeyondOf(_cells->Target()));
    // Reads the same tier as the label in Show, so inside the tiers the question and the label
    // name the same price.
    return GlobalValue(tier.value_or(GlobalTableName::kHeroBeyondRuby));
}

void HeroBeyond2UI::OnAwakeButtonClick() {
    // One empty cell is enough to stop here; the request goes out only with a full row.
    if (_cells->IsEmptySrcHeroSlot()) {
        ShowGameText("StaticLabel_SelectHeroByeondSrcHero");
        return;
    }
    const std::string_view question =
        _cells->HoldsRaisedHero() ? "HeroBeyond2StartCheckSrcQuestion" : "HeroBeyond2StartQuestion";
    MessageBoxUI::Instance->PushMessageBox(GameText(question, Thousands(Cost())), &Owner(), "SendHeroBeyond",
                                           GameText("HeroBeyond2UI_OK_Button"));
}

void HeroBeyond2UI::SendHeroBeyond() {
    if (const CardInfoPtr& target = _cells->Target()) {
        // Keeps the list's position for a new opening after a refusal; Hide drops it on success.
        _cells->Remember();
        SendQueued<C2S_HeroBeyond2>(target->_slot, _cells->FilledSlots());
    }
}

void HeroBeyond2UI::Recv_S2C_HeroBeyond2(const S2C_HeroBeyond2& reply) {
    if (reply.result != kHeroBeyond_Success) {
        ShowResultText(BeyondRefusals(), reply.result);
        return;
    }
    const CardInfoPtr record = TakeNewRecord(DestHeroSlot, _cells->Target());
    // The cells keep their heroes through this, and the result screen reads the target and the
    // first material from them.
    Hide();
    HeroBeyondResultUI::Instance->Show(record, true);
}

}  // namespace ff
