/*
 * Keeps the mailbox's mails in _mails and lets a recycled list draw the part in view. A list from
 * the server replaces _mails and rebuilds the rows; a successful take of a single mail confirms
 * it, erases it and refills them. The list holds no mails of its own but reads them through
 * callbacks, so a change to _mails must be followed by a rebuild or by Reposition.
 */
#include "shop/mail/PresentSlotPanel.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Templates.h"
#include "lobby/UserInfoUI.h"
#include "net/protocol/messages/Friend.h"
#include "shop/mail/MailTexts.h"

namespace ff {
namespace {

constexpr ResultText kTakeRefusals[] = {
    {eGetPresent_Expier, "eGetPresent_Expier"},
    {eGetPresent_CardInvenFull, "eGetPresent_CardInvenFull"},
    {eGetPresent_ItemInvenFull, "eGetPresent_ItemInvenFull"},
    {eGetPresent_ConfirmError, "eGetPresent_ConfirmError"},
};

}  // namespace

REGISTER_COMPONENT(PresentSlotPanel);

void PresentSlotPanel::GetPresentList(const S2C_GetPresentList& reply) {
    _mails = reply.presentList;
    // This and the other callbacks capture the panel, not a copy of the mails, so they see _mails
    // as it is when they are called.
    const auto bind = [this](Object& slot, int index) { slot.Get<PresentSlot>()->SetInfo(_mails[index]); };
    // The tour points at the row of a hero by its name, wherever it stands, and knows when no mail holds the hero.
    const auto find = [this](std::string_view slotName) {
        const auto named = [slotName](const PresentInfo& mail) { return PresentSlot::NameFor(mail) == slotName; };
        const auto found = std::ranges::find_if(_mails, named);
        // The list works with indices, so the iterator becomes its distance from the start, and -1
        // stands for no match.
        return found == _mails.end() ? -1 : static_cast<int>(found - _mails.begin());
    };
    _list->Rebuild({.count = [this] { return static_cast<int>(_mails.size()); },
                    .bind = bind,
                    .find = find,
                    .namePrefix = std::string(PresentSlot::kHeroNamePrefix)});
    _emptyNote->SetActive(_mails.empty());

    if (_mails.empty()) {
        UserInfoUI::Instance->HideMailBoxNewSign();
    } else {
        UserInfoUI::Instance->ShowMailBoxNewSign();
    }
}

void PresentSlotPanel::GetPresent(const S2C_GetPresent& reply) {
    if (reply.result != eGetPresent_Success) {
        ShowResultText(kTakeRefusals, reply.result);
        return;
    }
    const auto mail = std::ranges::find(_mails, reply.presentUID, &PresentInfo::presentUID);
    // A success for a mail that the list no longer holds, say after a newer list came in, changes
    // nothing.
    if (mail == _mails.end()) {
        return;
    }
    const RowPtr<PresentItemData> data = Table<PresentItemData>::GetProperty(mail->presentItemID);
    // Must be read before the erase below, which invalidates the iterator. Empty words skip the
    // message and the sound, but the mail still leaves the list.
    const std::string received = data ? ReceivedText(*data, mail->count) : "";
    if (!received.empty()) {
        ShowMessage(received);
        SoundManager::Instance->PlaySound("Coin");
    }
    _mails.erase(mail);
    Reposition();
}

std::vector<PresentSlot*> PresentSlotPanel::Rows() const {
    std::vector<PresentSlot*> rows;
    for (const Handle<Object>& slot : _list->Slots()) {
        // A slot's handle may be empty, and its object may lack the component; both are passed
        // over, so callers get no null rows.
        if (PresentSlot* row = slot ? slot->Get<PresentSlot>() : nullptr) {
            rows.push_back(row);
        }
    }
    return rows;
}

PresentSlot* PresentSlotPanel::GetPresentInfo(int64_t uid) const {
    // Searches the rows, not _mails, so a mail scrolled out of view is not found here though it is
    // still in the mailbox.
    const std::vector<PresentSlot*> rows = Rows();
    const auto row = std::ranges::find(rows, uid, [](const PresentSlot* row) { return row->Info().presentUID; });
    return row == rows.end() ? nullptr : *row;
}

void PresentSlotPanel::Reposition() {
    _list->Refill();
    _emptyNote->SetActive(_mails.empty());
}

void PresentSlotPanel::ScrollToTop() {
    _list->GetCamera()->ScrollTo(0.0f);
}

}  // namespace ff
