// What the lobby asks of the screens around it, as Service<LobbySignals>(). Each connects when it is created.
#pragma once

#include "core/tables/Enums.h"
#include "core/tables/ShopRows.h"
#include "engine/base/Signal.h"
#include "engine/scene/Services.h"

namespace ff {

class Object;

struct LobbySignals {
    // The main lobby has opened and sent its own requests: the level-reward board asks for its state.
    Signal<> mainLobbyOpened;

    // Nothing covers this page and no reply is awaited: TutorialUI::Play. Only while Network::IsTutorialPlay is on.
    Signal<LobbyPage, Object&> pageCalm;
    // Follows that on the main lobby: time for the guide's tip and the package pop-ups.
    Signal<> mainLobbyCalm;
    // The tutorial enters its overlay here. While that is active, the back key, options and chat do nothing.
    Handle<Object> tutorialOverlay;
    // The attendance board, the level gifts or the chat has closed: a scenario that waited for it plays on.
    Signal<> boardClosed;

    Signal<> toggleChat;                            // ChattingUI::ToggleChattingWIndow
    Signal<int> openDayReward;                      // DayRewardUI::Show, with the day count
    Signal<> openGrowthSupportBox;                  // GrowthSupportBoxUI::Show
    Signal<RowPtr<ShopItemData>> openPackagePopup;  // PackagePopupUI::Show
    Signal<> openConnectionReward;                  // ConnectionRewardUI::Show
    Signal<> openSpecialEdition;                    // SpecialEditionUI::Show
};

}  // namespace ff
