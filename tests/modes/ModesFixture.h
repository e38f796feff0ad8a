// The screens before and after a battle, among the lobby and the battle screen that they talk to. Party deck 0 holds
// a knight and an archer, deck 1 the archer, deck 2 nobody, and the arena deck a witch.
#pragma once

#include "battle/hud/BattleUI.h"
#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/loading/LoadingUI.h"
#include "engine/platform/Settings.h"
#include "lobby/LobbyUI.h"
#include "lobby/UserInfoUI.h"
#include "modes/BattleReadyUI.h"
#include "modes/BattleResultPanel.h"
#include "modes/FirstClearItemGetUI.h"
#include "screens/battle/BattleChoices.h"
#include "tests/support/GameTest.h"

namespace ff {

class ModesFixture : public GameTest {
protected:
    ModesFixture() {
        std::vector<int16_t> decks(20, -1);
        decks[0] = 10;
        decks[2] = decks[5] = 11;
        decks[15] = 12;
        GiveHeroes({MakeHero(10, 1002, 7), MakeHero(11, 1012, 8), MakeHero(12, 1022, 9)}, decks);
        Open<LoadingUI>("LoadingUI");
        lobby._missionPage = 0;
        lobby._missionNumber = 1;
        Step();
    }

    static bool IsShown(std::string_view path) { return World::Current().Root().FindPath(path, Hidden::kSkipped); }
    std::string TextIfShown(std::string_view path) const { return IsShown(path) ? TextOf(path) : ""; }

    BattleManager& battle = Object::Create("BattleManager").Add<BattleManager>();
    LobbyUI& lobby = Open<LobbyUI>("LobbyUI");
    BattleReadyUI& ready = Open<BattleReadyUI>("BattleReadyUI");
    BattleUI& battleScreen = Open<BattleUI>("BattleUI");
    UserInfoUI& bar = Open<UserInfoUI>("UserInfoUI");
    BattleResultPanel& result = Open<BattleResultPanel>("BattleResultPanel");
    FirstClearItemGetUI& firstClear = Open<FirstClearItemGetUI>("FirstClearItemGetUI");
    AutoRepeat& repeat = Service<AutoRepeat>();
    Settings& settings = Service<Settings>();
};

}  // namespace ff
