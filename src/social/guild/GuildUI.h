// The guild window: the lobby page of guilds. It asks for the player's guild, shows the tabs that fit the answer and
// switches between their panels; and it takes the replies that concern the whole window: the player's guild, the
// guild boss, another guild's record and the lobby of a member that the player visits.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Toggle.h"
#include "net/protocol/SocialRecords.h"
#include "social/guild/GuildBossUI.h"
#include "social/guild/GuildInfoUI.h"
#include "social/guild/GuildMakeUI.h"
#include "social/guild/GuildMasterUI.h"
#include "social/guild/GuildRankUI.h"
#include "social/guild/GuildSearchUI.h"

namespace ff {

struct S2C_GuildBossInfo;
struct S2C_GuildInfo;
struct S2C_OtherGuildInfo;
struct S2C_OtherUserInfo;

class GuildUI : public Screen<GuildUI> {
public:
    enum TabType { kGuildMake, kGuildInfo, kGuildSearch, kGuildBoss, kGuildMaster, kGuildRank, kTabCount };

    void Show();
    // Also hides another guild's page.
    void Hide();

    // Every change of membership ends here, so that the window is built again from the answer.
    CALLBACK(Send_C2S_GuildInfo);
    void Send_C2S_GuildBossInfo();
    // The guild is gone: the creation form, until the guild reply builds the tabs again.
    void GuildDestroy();
    // Leaves for the visited player's lobby.
    void Recv_S2C_OtherUserInfo(const S2C_OtherUserInfo& reply);
    // Sends the visit request, whose reply comes back to the window.
    static void VisitMember(int64_t userUID);

    void ShowTab(int tab);
    void ShowGuildMake();
    void ShowGuildInfo();
    void ShowGuildSearch();
    void ShowGuildBoss();
    void ShowGuildMaster();
    void ShowGuildRank();

    const GuildInfo& Info() const { return _info; }
    GuildInfoUI& InfoPage() const { return *_guildInfoUI; }

    // True while the last guild reply named a guild.
    bool IsGuildMember = false;

private:
    void OnCreated() override;
    CALLBACK(OnChangeTab);
    void Recv_S2C_GuildInfo(const S2C_GuildInfo& reply);
    void Recv_S2C_GuildBossInfo(const S2C_GuildBossInfo& reply);
    void Recv_S2C_OtherGuildInfo(const S2C_OtherGuildInfo& reply);
    void SetTabShown(TabType tab, bool shown);
    // Shows the one panel and hides the others.
    void ShowOnly(TabType tab);

    FIELD(Object, _uiObj);
    FIELDS(Toggle, Tab_Toggles);
    FIELD(LayoutTable, Tab_Table);
    FIELD(GuildMakeUI, _guildMakeUI);
    FIELD(GuildInfoUI, _guildInfoUI);
    FIELD(GuildSearchUI, _guildSearchUI);
    OPTIONAL_FIELD(GuildBossUI, _guildBossUI);
    OPTIONAL_FIELD(GuildMasterUI, _guildMasterUI);
    OPTIONAL_FIELD(GuildRankUI, _guildRankUI);

    GuildInfo _info{};
};

}  // namespace ff
