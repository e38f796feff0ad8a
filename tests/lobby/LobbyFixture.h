// The top bar and the lobby for a new player with one hero. Every other page is a stand-in that reports to `heard`.
#pragma once

#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/dialogs/ExitMessageBoxUI.h"
#include "core/inventory/CardInven.h"
#include "engine/platform/Input.h"
#include "lobby/LobbyUI.h"
#include "lobby/UserInfoUI.h"
#include "lobby/adventure/AdvDropInfoUI.h"
#include "lobby/home/LevelUpUI.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Reward.h"
#include "tests/support/GameTest.h"

namespace ff {

class LobbyFixture : public GameTest {
protected:
    LobbyFixture() {
        user._level = 1;
        user._pp = 5;
        GiveHeroes({MakeHero(0, 1002)}, {0});
        CardInven::Instance->_itemInvenSize = 50;
        for (int n = 1; n <= 5; ++n) {
            Object::Create("Lobby_CH0" + std::to_string(n));
        }
        Object::Create("BattleManager").Add<BattleManager>();
        Open<ExitMessageBoxUI>("ExitMessageBoxUI");
        Open<AdvDropInfoUI>("AdvDropInfoUI");
        Open<LevelUpUI>("LevelUpBanner");
        for (const auto& [name, value] : NamesOf(LobbyPage{}).Members()) {
            if (value != 0 && !HasScreen(LobbyPage{value})) {
                AddStandIn(LobbyPage{value}, std::string(name));
            }
        }
        // The bar is shown last, once the pages it can switch to have been joined.
        bar.Show();
        Step();
    }

    void AddStandIn(LobbyPage page, const std::string& name) {
        // The inner function keeps its own copy of `name`, because it is called long after
        // AddStandIn has returned.
        const auto report = [this, name](const char* what) { return [=, this] { heard.push_back(what + name); }; };
        JoinPage(page, Object::Create(name).Add<Component>(), {report("show "), report("hide "), report("resume ")});
    }

    void Visit(std::initializer_list<LobbyPage> pages) {
        for (const LobbyPage page : pages) {
            bar.ChangeState(page);
        }
    }

    // The two queued requests of an opening of the main lobby.
    void AnswerLobby() {
        // The order matters: the present list is answered first, then the festival boxes.
        Reply(S2C_GetPresentList{});
        Reply(S2C_HalloweenBoxInfo{});
    }

    void PressBack() {
        // Press and release are both pushed before the one Step that handles them.
        Service<Input>().Push(KeyEvent{Key::kBack, true});
        Service<Input>().Push(KeyEvent{Key::kBack, false});
        Step();
    }

    // FindPath gives a pointer, so a hidden object and a path that leads nowhere both read as
    // false.
    static bool IsShown(std::string_view path) { return World::Current().Root().FindPath(path, Hidden::kSkipped); }

    UserInfo& user = *UserInfo::Instance;
    LobbyUI& lobby = Open<LobbyUI>("LobbyUI");
    UserInfoUI& bar = Open<UserInfoUI>("UserInfoUI");
};

}  // namespace ff
