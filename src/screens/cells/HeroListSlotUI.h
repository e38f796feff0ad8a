// The tall card of an owned hero (layout HeroListSlot, 172 x 236). It is a button that opens the details, a toggle
// that the open page listens to, or only a picture.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "engine/scene/Services.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Toggle.h"
#include "screens/cells/HeroPortrait.h"
#include "screens/cells/HeroSlotSignals.h"

namespace ff {

class HeroListSlotUI : public Component {
public:
    // Without a record or a row the card is empty.
    void SetHeroInfo(CardInfoPtr info, DragCamera* draggableCamera = nullptr);
    // The name that a card showing the hero takes: "HeroListSlot_" and the hero's row.
    static std::string NameFor(const CardInfo& hero);

    void SetButton();
    void SetToggle();
    void ButtonToggleDisable();
    // The deck marks are about the player's own decks.
    void SetOtherUserHero();

    CALLBACK(OnSlotClick);
    CALLBACK(OnChangeToggle);

    CardInfoPtr Info;
    RowPtr<Hero> BaseInfo;
    FIELD(Toggle, _toggleButton);

private:
    FIELD(HeroPortrait, _portrait);
    FIELD(Label, _label_Level);
    FIELD(Label, _label_Enchant);
    FIELD(Button, _button);
    FIELD(Object, _checkObj);
    OPTIONAL_FIELD(DragForwarder, _dragCamera);
    OPTIONAL_FIELD(Object, Obj_InTeam);
    OPTIONAL_FIELD(Object, Obj_InArena);
    OPTIONAL_FIELD(Object, Obj_Lcok);
};

// Has `screen.OnToggleHeroListSlot(slot)` called for every card that changes while `page` is current.
template <class T>
void ReceiveHeroToggles(LobbyPage page, T& screen) {
    Service<HeroSlotSignals>().toggled.Connect(screen, [page, &screen](LobbyPage current, HeroListSlotUI& slot) {
        // Two screens share the page that raises the level limit.
        if (current == page && (page != LobbyPage::kHeroBeyond || screen.IsShown())) {
            screen.OnToggleHeroListSlot(slot);
        }
    });
}

}  // namespace ff
