// The deck panel: the three party decks behind tabs, and the choice of a position for the hero of the details page.
// It never writes a deck itself: every change goes to the server.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Toggle.h"
#include "screens/cells/HeroTeamSlotUI.h"

namespace ff {

class HeroTeamUI : public Screen<HeroTeamUI> {
public:
    // On the selected deck's tab.
    void Show();
    void SelectTeam(int teamIdx) { ShowDeck(_slots, teamIdx); }
    void ShowSetTeamUI() { _setTeamUIObj->SetActive(true); }
    void SetTeam(int slot);

    CALLBACK(OnChangeTab);
    CALLBACK(OnSetTeamSlot1Click);
    CALLBACK(OnSetTeamSlot2Click);
    CALLBACK(OnSetTeamSlot3Click);
    CALLBACK(OnSetTeamSlot4Click);
    CALLBACK(OnSetTeamSlot5Click);

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_SelectDeck();

    FIELDS(HeroTeamSlotUI, _slots);
    FIELDS(Toggle, _tabButton);
    FIELDS(Label, _tabLabels);
    FIELD(Object, _setTeamUIObj);
    int _curTab = 0;
};

}  // namespace ff
