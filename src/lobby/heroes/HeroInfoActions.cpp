// The buttons of the hero details, and the server's answers to them.
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "lobby/UserInfoUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "lobby/heroes/HeroListUI.h"
#include "lobby/heroes/HeroTeamUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"

namespace ff {
namespace {

// Pairs each result code with the key of its message; ShowResultText looks up the server's answer
// here.
constexpr ResultText kResolveResults[] = {
    {kHeroResolveResult_Success, "kHeroResolveResult_Success"},
    {kHeroResolveResult_NotFoundHero, "kHeroResolveResult_NotFoundHero"},
    {kHeroResolveResult_InTeam, "kHeroResolveResult_InTeam"},
    {kHeroResolveResult_NotGrade, "kHeroResolveResult_NotGrade"},
    {kHeroResolveResult_Lock, "kHeroResolveResult_Lock"},
};

// An empty refusal means the way is free, and it is the default, so pages without a precondition
// pass only their name. Otherwise the reason is shown and the player stays on the hero's details.
void OpenPageUnlessRefused(LobbyPage page, const Refusal& refusal = std::nullopt) {
    if (refusal) {
        ShowMessage(*refusal);
    } else {
        UserInfoUI::Instance->ChangeState(page);
    }
}

}  // namespace

void HeroInfoUI::OnStarted() {
    // The message type is spelled out because this handler takes no argument from which it could
    // be deduced, unlike the two below.
    AddHandler<S2C_ReleaseDeck>(this, &HeroInfoUI::Recv_ReleaseDeck);
    AddHandler(this, &HeroInfoUI::Recv_S2C_HeroLock);
    AddHandler(this, &HeroInfoUI::Recv_S2C_HeroResolve);
}

// --- Growth and equipment

void HeroInfoUI::OnHeroBeyondButtonClick() {
    // No check is made here: ShowButtons shows this button only while CheckHeroBeyond says the
    // limit can be raised.
    OpenPageUnlessRefused(LobbyPage::kHeroBeyond);
}

void HeroInfoUI::OnEnchantButtonClick() {
    OpenPageUnlessRefused(LobbyPage::kHeroEnchant, EnchantRefusal(*_info));
}

void HeroInfoUI::OnCombinationButtonClick() {
    OpenPageUnlessRefused(LobbyPage::kHeroSynthesize, CombinationRefusal(*_info, *_hero));
}

void HeroInfoUI::OnHeroUltimateEnchantButtonClick() {
    OpenPageUnlessRefused(LobbyPage::kHeroUltimateEnchant, UltimateEnchantRefusal(*_info));
}

void HeroInfoUI::OnHeroEvolutionButtonClick() {
    OpenPageUnlessRefused(LobbyPage::kHeroEvolution);
}

void HeroInfoUI::OnHeroAwakeningButtonClick() {
    OpenPageUnlessRefused(LobbyPage::kHeroAwakeUI);
}

void HeroInfoUI::OnItemManageButtonClick() {
    OpenPageUnlessRefused(LobbyPage::kItemInven);
}

void HeroInfoUI::OnSellHeroButtonClick() {
    OpenPageUnlessRefused(LobbyPage::kHeroSell, SellRefusal(*_info));
}

// --- The deck

void HeroInfoUI::OnSetTeamClick() {
    if (_hero) {
        // The details are left first, so that the team setup opens on the page beneath them.
        UserInfoUI::Instance->OnBackButtonClick();
        HeroTeamUI::Instance->ShowSetTeamUI();
    }
}

void HeroInfoUI::OnChangePositionButtonClick() {
    OnSetTeamClick();
}

void HeroInfoUI::OnReleaseTeamClick() {
    // The box gets the callback's name as text, so it must stay equal to the method's. Nothing is
    // sent until the player confirms.
    MessageBoxUI::Instance->PushMessageBox(GameText("ReleaseDeckQuestion"), &Owner(), "Send_C2S_ReleaseDeck",
                                           GameText("ReleaseTeam"));
}

void HeroInfoUI::Send_C2S_ReleaseDeck() {
    SendQueued<C2S_ReleaseDeck>(_info->_slot);
}

void HeroInfoUI::Recv_ReleaseDeck() {
    if (_hero) {
        // Whether the hero is in the team has just changed, and with it the choice between the
        // set, release, sell and resolve buttons.
        ShowButtons();
    }
    UserInfoUI::Instance->OnBackButtonClick();
    HeroListUI::Refresh();
}

// --- Locking and resolving

void HeroInfoUI::OnHeroLockButtonClick() {
    // Only the slot is sent, not the wanted state; the page shows the new lock when the reply
    // brings it.
    SendQueued<C2S_HeroLock>(_info->_slot);
}

// Records are shared and replaced rather than changed: the page's own may be one that the list of heroes has since
// replaced, and a lock written there alone would leave the hero unlocked for the sell and material lists. The lock
// goes into a new record that takes the hero's place in the list.
void HeroInfoUI::Recv_S2C_HeroLock(const S2C_HeroLock& reply) {
    // The reply may arrive when the page holds no hero.
    if (!_info) {
        return;
    }
    CardInven& inven = *CardInven::Instance;
    const int index = inven.GetCardSlot(_info->_slot);
    // The list's record is preferred, as it may be newer than the page's; copying the older one
    // would bring back outdated values. If the hero has left the list, the page's own record is
    // the base.
    const CardInfoPtr& current = index >= 0 ? inven._list[static_cast<size_t>(index)] : _info;
    // A copy, so that others still holding the old record do not see it change under them.
    auto locked = std::make_shared<CardInfo>(*current);
    locked->_isLock = reply.result;
    if (index >= 0) {
        inven._list[static_cast<size_t>(index)] = locked;
    }
    // Moved only after the list has taken its share; from here the page and the list hold the same
    // record.
    _info = std::move(locked);
    ShowLock();
}

void HeroInfoUI::OnResoveButtonClick() {
    // Resolving is confirmed first, and the box then calls the sending method by this name.
    MessageBoxUI::Instance->PushMessageBox(GameText("Question_HeroResolve"), &Owner(), "Send_C2S_HeroResove",
                                           GameText("HeroResolve"));
}

void HeroInfoUI::Send_C2S_HeroResove() {
    SendQueued<C2S_HeroResolve>(_info->_slot);
}

void HeroInfoUI::Recv_S2C_HeroResolve(const S2C_HeroResolve& reply) {
    ShowResultText(kResolveResults, reply.result);
    // On failure the page stays open on the same hero, with the reason shown above it.
    if (reply.result == kHeroResolveResult_Success) {
        UserInfoUI::Instance->OnBackButtonClick();
    }
}

}  // namespace ff
