#include "shop/mail/PresentSlotPanel.h"

#include <algorithm>

#include "core/dialogs/ResultText.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Templates.h"
#include "lobby/UserInfoUI.h"
#include "net/protocol/messages/Friend.h"
#include "shop/mail/MailTexts.h"

namespace ff {
namespace {

constexpr float kRowHeight = 105.0f;

constexpr ResultText kTakeRefusals[] = {
    {eGetPresent_Expier, "eGetPresent_Expier"},
    {eGetPresent_CardInvenFull, "eGetPresent_CardInvenFull"},
    {eGetPresent_ItemInvenFull, "eGetPresent_ItemInvenFull"},
    {eGetPresent_ConfirmError, "eGetPresent_ConfirmError"},
};

}  // namespace

REGISTER_COMPONENT(PresentSlotPanel);

void PresentSlotPanel::GetPresentList(const S2C_GetPresentList& reply) {
    _rows->DestroyChildren();
    _presentSlotList.clear();
    for (const PresentInfo& mail : reply.presentList) {
        if (auto* row = InstantiateAs<PresentSlot>(Res_PresentSlot, _rows)) {
            row->SetInfo(mail);
            _presentSlotList.emplace_back(row);
        }
    }
    Reposition();
    ScrollToTop();

    if (_presentSlotList.empty()) {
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
    PresentSlot* row = GetPresentInfo(reply.presentUID);
    if (!row) {
        return;
    }
    const std::string received = row->Data() ? ReceivedText(*row->Data(), row->Info().count) : "";
    if (!received.empty()) {
        ShowMessage(received);
        SoundManager::Instance->PlaySound("Coin");
    }
    row->Owner().Destroy();
    std::erase_if(_presentSlotList, [](const Handle<PresentSlot>& kept) { return !kept; });
    Reposition();
}

PresentSlot* PresentSlotPanel::GetPresentInfo(int64_t uid) const {
    const auto row = std::ranges::find(_presentSlotList, uid, [](const auto& row) { return row->Info().presentUID; });
    return row == _presentSlotList.end() ? nullptr : row->Get();
}

void PresentSlotPanel::Reposition() {
    float y = 0.0f;
    for (const Handle<PresentSlot>& row : _presentSlotList) {
        row->Owner().SetLocalPosition({0.0f, y, 0.0f});
        y -= kRowHeight;
    }
    _emptyNote->SetActive(_presentSlotList.empty());
}

}  // namespace ff
