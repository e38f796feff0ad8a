// Lets the player choose among the accounts of one login.
#pragma once

#include <span>

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "net/protocol/AccountRecords.h"

namespace ff {

// One place of the list, on the object of its toggle.
class SelectAccountSlot final : public Component {
public:
    void SetSlot(const LoginAccountInfo& info);
    int64_t GetUID() const { return userUID; }

private:
    FIELD(Label, _label_LevelNickname);
    int64_t userUID = -1;
};

class SelectAccountUI final : public Screen<SelectAccountUI> {
public:
    // Shows the screen with the last choice switched on. An account that is not among these, or -1 for none yet,
    // chooses the first place.
    void Offer(std::span<const LoginAccountInfo> accounts, int64_t lastUid);

private:
    CALLBACK(OnConnectButtonClick);
    CALLBACK(OnToggleChange);

    FIELDS(Toggle, _toggles);
};

}  // namespace ff
