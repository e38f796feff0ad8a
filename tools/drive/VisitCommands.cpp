// A visit to another player's lobby, as a friend, guild or ranking row would offer it.
#include "core/account/UserInfo.h"
#include "lobby/LobbyUI.h"
#include "lobby/visit/OtherUserLobbyUI.h"
#include "net/protocol/messages/Account.h"
#include "tools/drive/Commands.h"

namespace ff::drive {
namespace {

// Returns once the other lobby is shown, with the main lobby put away as the offering screen would put itself.
void Visit(Player& player, Words& words) {
    const std::string nickname = words.TakeRest();
    UserInfo::Instance->Send_C2S_OtherUserInfoFromNickname(
        [](const S2C_OtherUserInfo& reply) {
            if (LobbyUI::Instance) {
                LobbyUI::Instance->Hide();
            }
            OtherUserLobbyUI::Visit(reply);
        },
        nickname);
    player.Until([] { return OtherUserLobbyUI::Instance && OtherUserLobbyUI::Instance->IsShown(); },
                 "the other lobby is shown");
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"visit", "NICKNAME", Visit},
});

}  // namespace
}  // namespace ff::drive
