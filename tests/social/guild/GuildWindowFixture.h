// The guild window of a player called Robin, against a server that the test plays: the pushes that tell the window its
// guild, and the replies that let queued requests go out.
#pragma once

#include "net/PacketManager.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Guild.h"
#include "social/guild/GuildMemberSetupUI.h"
#include "social/guild/GuildUI.h"
#include "social/guild/OtherGuildInfoUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {

inline constexpr const char* kTabNames[] = {"Make", "Info", "Search", "Boss", "Master", "Rank"};

inline GuildMemberInfo Member(int64_t uid, const char* nickname, GuildMemberType type) {
    return {.userUID = uid, .level = 10, .nickname = nickname, .memberType = static_cast<uint8_t>(type)};
}

class GuildWindowFixture : public LobbyFixture {
protected:
    GuildWindowFixture() {
        user._nickName = "Robin";
        bar.ChangeState(LobbyPage::kGuild);
        Step();
        Settle();
    }

    // Gives every queued request the server's empty answer, so that those behind it go out.
    void Settle() {
        for (int answered = 0; answered < 20 && PacketManager::Instance->WaitingCount() > 0; ++answered) {
            Reply(S2C_Ping{});
        }
    }

    // The guild reply, as a push, so that the test need not follow the queue.
    void Tell(GuildMemberType type, int64_t uid = 7, int16_t level = 1, const char* master = "Vantry") {
        Push(S2C_GuildInfo{type, {.uid = uid, .level = level, .name = "Emberguard", .guildMasterNickname = master}});
        Step();
        Settle();
    }

    std::vector<std::string> ShownTabs() const {
        std::vector<std::string> shown;
        for (int tab = 0; tab < GuildUI::kTabCount; ++tab) {
            if (Window().Find("Tab_Toggles" + std::to_string(tab + 1))->IsActiveSelf()) {
                shown.emplace_back(kTabNames[tab]);
            }
        }
        return shown;
    }

    Object& Window() const { return window.Owner(); }
    bool PanelShown(std::string_view name) const { return Window().Find(name)->IsActiveInHierarchy(); }
    template <class T>
    T& Panel(std::string_view name) const {
        return *Window().Find(name)->Get<T>();
    }

    GuildUI& window = Open<GuildUI>("GuildUI");
    OtherGuildInfoUI& other = Open<OtherGuildInfoUI>("OtherGuildInfoUI");
    GuildMemberSetupUI& setup = Open<GuildMemberSetupUI>("GuildMemberSetupUI");
};

}  // namespace ff
