/*
 * Runs the mailbox page: it asks for the list on opening and on the refresh button, and takes
 * mails in bulk. List replies go straight to the panel, while take replies come here first,
 * because _autoRecvCount decides whether they belong to a running "receive all" or to one row's
 * button. That count rises with each request sent and falls with each reply.
 */
#include "shop/mail/PresentUI.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/dialogs/Indicators.h"
#include "engine/scene/Time.h"
#include "lobby/LobbyUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Friend.h"
#include "screens/navigation/Navigation.h"
#include "shop/mail/MailTexts.h"

namespace ff {
namespace {

constexpr double kRefreshPauseSeconds = 1.0;

}  // namespace

REGISTER_COMPONENT(PresentUI);

void PresentUI::OnCreated() {
    JoinPage(LobbyPage::kMailBox, *this);
    AddHandler(_pregentPanel.Get(), &PresentSlotPanel::GetPresentList);
    AddHandler(this, &PresentUI::Recv_S2C_GetPresent);
}

void PresentUI::Show() {
    Screen::Show();
    Reflesh();
}

void PresentUI::Hide() {
    Screen::Hide();
    LobbyUI::Instance->ShowLobbyButtonPanel();
}

void PresentUI::RepositionIfShown() {
    if (Instance && Instance->IsShown()) {
        Instance->_pregentPanel->Reposition();
    }
}

void PresentUI::OnRefleshButtonClick() {
    // Only the button is held back; opening the page asks at once. After a request at 10.0 s, a
    // press at 10.8 does nothing and one at 11.2 asks again.
    if (Time::RealNow() - _lastRefleshTime > kRefreshPauseSeconds) {
        Reflesh();
    }
}

void PresentUI::Reflesh() {
    _lastRefleshTime = Time::RealNow();
    SendQueued<C2S_GetPresentList>();
}

void PresentUI::AllRecvButton() {
    // A second press during a run would clear the records that the replies still to come are
    // matched against.
    if (_autoRecvCount != 0) {
        return;
    }
    _askedFor.clear();
    _dicRecvItems.clear();
    for (const PresentInfo& mail : _pregentPanel->Mails()) {
        const RowPtr<PresentItemData> data = Table<PresentItemData>::GetProperty(mail.presentItemID);
        if (data && IsTakenByReceiveAll(data->Type)) {
            ++_autoRecvCount;
            // Kept because a reply is matched by the mail's UID, while the summary needs its
            // reward and count.
            _askedFor[mail.presentUID] = {data, mail.count};
            WaitUI::SetShown(true);
            SendQueued<C2S_GetPresent>(mail.presentUID);
        }
    }
}

void PresentUI::Recv_S2C_GetPresent(const S2C_GetPresent& reply) {
    if (_autoRecvCount > 0) {
        RecvAutoRecvCount(reply);
    } else {
        _pregentPanel->GetPresent(reply);
    }
}

// A refusal passes in silence: the fresh list shows what is left.
void PresentUI::RecvAutoRecvCount(const S2C_GetPresent& reply) {
    const auto mail = _askedFor.find(reply.presentUID);
    if (reply.result == eGetPresent_Success && mail != _askedFor.end()) {
        AddToSummary(mail->second);
    }
    // Refusals count too, or the run would never end: with three asked and one refused, it still
    // goes 3, 2, 1, 0.
    if (--_autoRecvCount > 0) {
        return;
    }
    SendQueued<C2S_GetPresentList>();
    if (!_dicRecvItems.empty()) {
        PresentAllRecvUI::Instance->Show(_dicRecvItems);
    }
    _pregentPanel->ScrollToTop();
}

void PresentUI::AddToSummary(const RewardTotal& taken) {
    // Mails with the same reward share one line: 500 and 300 of it show as 800.
    const auto total = std::ranges::find(_dicRecvItems, taken.reward, &RewardTotal::reward);
    if (total == _dicRecvItems.end()) {
        _dicRecvItems.push_back(taken);
    } else {
        total->amount += taken.amount;
    }
}

}  // namespace ff
