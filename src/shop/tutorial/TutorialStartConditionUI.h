// On a pop-up: when it opens, the pending tutorial looks for a step on the page it stands for. Lobby pages need none,
// since the lobby tells the director when one of them has settled.
#pragma once

#include "core/tables/Enums.h"
#include "engine/scene/Members.h"

namespace ff {

class TutorialStartConditionUI : public Component {
public:
    void SetStartUI(LobbyPage page) { _startUI = static_cast<int>(page); }
    LobbyPage StartUI() const { return LobbyPage{_startUI}; }

private:
    void OnEnabled() override;

    // The page's number, as layouts write it.
    PROPERTY(int, _startUI, 0);
};

}  // namespace ff
