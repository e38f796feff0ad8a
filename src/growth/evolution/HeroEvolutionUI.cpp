/*
 * Lets the player pick a cube, sends the evolution request and acts on the reply. Show fixes the
 * target's slot in DestHeroSlot, and both the request and the handling of the reply use that slot.
 * A refusal shows its text and leaves the page open with the choice as it was; a success takes the
 * new record, closes the page and opens the result screen.
 */
#include "growth/evolution/HeroEvolutionUI.h"

#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "core/tables/GlobalRows.h"
#include "engine/text/Format.h"
#include "growth/advance/GrowthStage.h"
#include "growth/evolution/HeroEvolutionResultUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

// Holds refusals only, because the reply handler deals with success before it looks here.
constexpr ResultText kRefusals[] = {
    {kHeroEvolution_NotEnoughGold, "HeroEvolutionUI_NotEnoughGold_Message"},
    {kHeroEvolution_NotMatchGrade, "HeroEvolutionUI_DifferentGrade_Message"},
    {kHeroEvolution_SrcHeroInTeam, "HeroEvolutionUI_SetTeam_Message"},
    {kHeroEvolution_NotMatchType, "HeroEvolutionUI_DifferentType_Message"},
    {kHeroEvolution_Max, "HeroEvolutionUI_NoMoreEvolution_Message"},
    {kHeroEvolution_NotEvolutionSrcHero, "HeroEvolutionUI_IsNotCube_Message"},
    {kHeroEvolution_LowwerLevel, "HeroEvolutionUI_IsNot30Level_Message"},
    {kHeroEvolution_LowwerEnchant, "HeroEvolutionUI_IsNot5Enchant_Message"},
};

}  // namespace

REGISTER_COMPONENT(HeroEvolutionUI);

void HeroEvolutionUI::OnCreated() {
    JoinPage(LobbyPage::kHeroEvolution, *this);
    ReceiveHeroToggles(LobbyPage::kHeroEvolution, *this);
}

void HeroEvolutionUI::OnStarted() {
    AddHandler(this, &HeroEvolutionUI::Recv_S2C_HeroEvolution);
}

void HeroEvolutionUI::Show() {
    Screen::Show();
    _choice->Open(MaterialPage::kEvolution);
    const CardInfoPtr& target = _choice->Target();
    DestHeroSlot = _choice->TargetSlot();
    // Without a row for the next form the preview keeps what it showed.
    const RowPtr<Hero> row = target ? Table<Hero>::GetProperty(target->_baseUID) : nullptr;
    if (row && Table<Hero>::GetProperty(row->EvolutionHeroID)) {
        // The preview is a record made up on the spot, at level 1 and +0, and not a hero that the
        // player owns.
        _resultHeroSlot->SetHeroInfo(
            std::make_shared<CardInfo>(CardInfo{._baseUID = row->EvolutionHeroID, ._level = 1, ._enchant = 0}));
    }
    _label_HeroBeyondGold->SetText(Thousands(GlobalValue(GlobalTableName::kHeroEvolutionGold)));
}

void HeroEvolutionUI::Hide() {
    Screen::Hide();
    _choice->Close();
}

void HeroEvolutionUI::OnHeroEvolutionButtonClick() {
    const CardInfoPtr& cube = _choice->Material();
    if (!cube) {
        ShowGameText("StaticLabel_SelectHeroEvolutionSrcHero");
        return;
    }
    // Only the cube is checked here. Grade, class, level and gold are left to the server, whose
    // refusals are worded in kRefusals.
    SendQueued<C2S_HeroEvolution>(DestHeroSlot, cube->_slot);
}

void HeroEvolutionUI::Recv_S2C_HeroEvolution(const S2C_HeroEvolution& reply) {
    if (reply.result != kHeroEvolution_Success) {
        ShowResultText(kRefusals, reply.result);
        return;
    }
    // The new record is fetched while the choice is still open, because the old target is one of
    // the arguments and Hide closes the choice.
    const CardInfoPtr record = TakeNewRecord(DestHeroSlot, _choice->Target());
    Hide();
    HeroEvolutionResultUI::Instance->Show(record);
}

}  // namespace ff
