#include "startup/login/SelectAccountUI.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "engine/ui/ToggleList.h"
#include "net/Network.h"

namespace ff {

REGISTER_COMPONENT(SelectAccountSlot);
REGISTER_COMPONENT(SelectAccountUI);

void SelectAccountSlot::SetSlot(const LoginAccountInfo& info) {
    _label_LevelNickname->SetText(Format("Lv.{0} {1}", info._level, info._nickName));
    userUID = info._uid;
}

void SelectAccountUI::Offer(std::span<const LoginAccountInfo> accounts, int64_t lastUid) {
    // The account played last may be another login's, and with none of these chosen the connect button would do
    // nothing.
    const bool offersLast =
        std::ranges::any_of(accounts, [&](const LoginAccountInfo& info) { return info._uid == lastUid; });
    if (!offersLast) {
        SwitchOn(_toggles, 0);
    }
    for (size_t place = 0; place < _toggles.size(); ++place) {
        Toggle& toggle = *_toggles[place];
        toggle.Owner().SetActive(place < accounts.size());
        if (place >= accounts.size()) {
            continue;
        }
        toggle.Owner().Get<SelectAccountSlot>()->SetSlot(accounts[place]);
        if (accounts[place]._uid == lastUid) {
            toggle.SetValue(true);
        }
    }
    Show();
}

// The choice is read only when the player connects.
void SelectAccountUI::OnToggleChange() {}

void SelectAccountUI::OnConnectButtonClick() {
    const std::optional<int> place = ChosenIndex(_toggles);
    if (!place) {
        return;
    }
    Network::Instance->SetConnectAccountUID(_toggles[*place]->Owner().Get<SelectAccountSlot>()->GetUID());
    Network::Instance->ConnectGameServer();
    Hide();
}

}  // namespace ff
