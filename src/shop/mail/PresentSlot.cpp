#include "shop/mail/PresentSlot.h"

#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "engine/text/Format.h"
#include "growth/acquisition/OneMoreButton.h"
#include "net/Requests.h"
#include "net/protocol/messages/Friend.h"
#include "shop/mail/MailTexts.h"

namespace ff {
namespace {

constexpr int64_t kNeverDeleted = -1;

}  // namespace

REGISTER_COMPONENT(PresentSlot);

std::string PresentSlot::NameFor(const PresentInfo& info) {
    const RowPtr<PresentItemData> data = Table<PresentItemData>::GetProperty(info.presentItemID);
    if (!data || data->Type != PresentItemType::ePresent_Hero) {
        return {};
    }
    // For a hero the count is the hero's row.
    return Format("{0}{1}", kHeroNamePrefix, info.count);
}

void PresentSlot::SetInfo(const PresentInfo& info) {
    _info = info;
    _data = Table<PresentItemData>::GetProperty(info.presentItemID);
    // The list makes a row anew for each mail, so a row that a hero renamed never shows another mail.
    if (const std::string name = NameFor(info); !name.empty()) {
        Owner().SetName(name);
    }
    if (_data) {
        ShowReward();
    } else {
        ShowGameText("PresentSlot_WrongItemeCode", info.presentItemID);
    }
    _senderLabel->SetText(SenderText(info.presentType));

    // In a closed mailbox no countdown starts, and none is missed: opening it asks for the list again.
    const bool expires = info.deleteTime != kNeverDeleted;
    _expierLabel->Owner().SetActive(expires);
    StopRoutine("UpdateExpierTime");
    if (expires) {
        StartRoutine("UpdateExpierTime", UpdateExpierTime());
    }
}

void PresentSlot::ShowReward() {
    const MailLook look = LookOfMail(*_data, _info.count);
    if (!look.icon.empty()) {
        _presentIcon->SetSprite(look.atlas, look.icon);
    }
    _infoLabel->SetText(look.content);
    _countLabel->SetText(look.count);
}

Routine PresentSlot::UpdateExpierTime() {
    while (_info.deleteTimeCount > 0) {
        const int64_t left = _info.deleteTimeCount--;
        _expierLabel->SetText(GameText("PresentSlot_DeleteTime", left / 3600, left / 60 % 60, left % 60));
        co_await GameSeconds(1.0f);
    }
}

void PresentSlot::OnTakeButtonClick() {
    HideOneMoreButtons();
    SendQueued<C2S_GetPresent>(_info.presentUID);
}

}  // namespace ff
