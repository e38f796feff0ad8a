/*
 * Runs the guild window: it asks the server for the player's guild and shows the tabs and the
 * panel that fit the answer. The info and boss tabs send a request, and their panels open when the
 * reply arrives; the other tabs open their panels directly. Tab changes end in ShowOnly, which
 * hides the other panels. IsGuildMember is set by the info reply and cleared again by
 * GuildDestroy, and the search page reads it to decide about join buttons and waiting requests.
 */
#include "social/guild/GuildUI.h"

#include "core/account/UserInfo.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/text/Texts.h"
#include "engine/scene/Services.h"
#include "lobby/visit/OtherUserLobbyUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Guild.h"
#include "screens/battle/BattleSignals.h"
#include "screens/navigation/Navigation.h"
#include "social/guild/GuildBossUI.h"
#include "social/guild/GuildInfoUI.h"
#include "social/guild/GuildMakeUI.h"
#include "social/guild/GuildMasterUI.h"
#include "social/guild/GuildRankUI.h"
#include "social/guild/GuildSearchUI.h"
#include "social/guild/OtherGuildInfoUI.h"

namespace ff {

REGISTER_COMPONENT(GuildUI);

void GuildUI::OnCreated() {
    Hide();
    JoinPage(LobbyPage::kGuild, *this);
    AddHandler(this, &GuildUI::Recv_S2C_GuildInfo);
    AddHandler(this, &GuildUI::Recv_S2C_GuildBossInfo);
    AddHandler(this, &GuildUI::Recv_S2C_OtherGuildInfo);
    // Leaving the lobby for a guild boss battle closes the window; other battles leave it as it
    // is.
    Service<BattleSignals>().leavingLobby.Connect(*this, [this](BattleType battleType) {
        if (battleType == eBattle_GuildBoss) {
            Hide();
        }
    });
}

void GuildUI::Show() {
    Screen::Show();
    // The contents stay off until the info reply turns them on, so that tabs of an earlier state
    // do not show. The window itself must be active by then, or the reply stops before it sets the
    // tabs.
    _uiObj->SetActive(false);
    Send_C2S_GuildInfo();
}

void GuildUI::Hide() {
    Screen::Hide();
    // The other guild's page is a screen of its own and would otherwise stay open without this
    // window.
    if (OtherGuildInfoUI::Instance) {
        OtherGuildInfoUI::Instance->Hide();
    }
}

void GuildUI::Send_C2S_GuildInfo() {
    SendQueued<C2S_GuildInfo>();
}

void GuildUI::Send_C2S_GuildBossInfo() {
    SendQueued<C2S_GuildBossInfo>();
}

void GuildUI::OnChangeTab() {
    // The index doubles as the TabType, so the toggles must be listed in the order of that enum.
    for (size_t tab = 0; tab < Tab_Toggles.size(); ++tab) {
        const Toggle& toggle = *Tab_Toggles[tab];
        // A toggle can be on while its tab is hidden, so both are tested; a hidden tab must not
        // open its panel.
        if (toggle.Value() && toggle.Owner().IsActiveInHierarchy()) {
            ShowTab(static_cast<int>(tab));
        }
    }
}

void GuildUI::ShowTab(int tab) {
    switch (tab) {
        case kGuildMake:
            ShowGuildMake();
            break;
        case kGuildInfo:
            // No panel opens here: Recv_S2C_GuildInfo does that once the data has arrived. The
            // boss tab works the same way.
            Send_C2S_GuildInfo();
            break;
        case kGuildSearch:
            ShowGuildSearch();
            break;
        case kGuildBoss:
            Send_C2S_GuildBossInfo();
            break;
        case kGuildMaster:
            ShowGuildMaster();
            break;
        case kGuildRank:
            ShowGuildRank();
            break;
        default:
            break;
    }
}

void GuildUI::ShowOnly(TabType tab) {
    // Hidden first, so that a panel that is shown again starts afresh.
    const auto show = [tab](TabType panel, auto& field) {
        // The wanted panel is passed over, so one that is already open gets Show without a Hide
        // before it.
        if (field && panel != tab) {
            field->Hide();
        }
    };
    show(kGuildMake, _guildMakeUI);
    show(kGuildInfo, _guildInfoUI);
    show(kGuildSearch, _guildSearchUI);
    show(kGuildBoss, _guildBossUI);
    show(kGuildMaster, _guildMasterUI);
    show(kGuildRank, _guildRankUI);
    switch (tab) {
        case kGuildMake:
            _guildMakeUI->Show();
            break;
        case kGuildInfo:
            _guildInfoUI->Show();
            break;
        case kGuildSearch:
            _guildSearchUI->Show();
            break;
        case kGuildBoss:
            // The boss, master and rank panels may be missing from a window. The make, info and
            // search panels are used without a test, so every window needs them.
            if (_guildBossUI) {
                _guildBossUI->Show();
            }
            break;
        case kGuildMaster:
            if (_guildMasterUI) {
                _guildMasterUI->Show();
            }
            break;
        case kGuildRank:
            if (_guildRankUI) {
                _guildRankUI->Show();
            }
            break;
        default:
            break;
    }
}

void GuildUI::ShowGuildMake() {
    ShowOnly(kGuildMake);
}

void GuildUI::ShowGuildInfo() {
    ShowOnly(kGuildInfo);
}

void GuildUI::ShowGuildSearch() {
    ShowOnly(kGuildSearch);
}

void GuildUI::ShowGuildBoss() {
    ShowOnly(kGuildBoss);
}

void GuildUI::ShowGuildMaster() {
    ShowOnly(kGuildMaster);
}

void GuildUI::ShowGuildRank() {
    ShowOnly(kGuildRank);
}

// A tab whose panel this window lacks stays hidden.
void GuildUI::SetTabShown(TabType tab, bool shown) {
    // For the make, info and search tabs this is true, so shown alone decides.
    const bool hasPanel = (tab != kGuildBoss || _guildBossUI) && (tab != kGuildMaster || _guildMasterUI) &&
                          (tab != kGuildRank || _guildRankUI);
    Tab_Toggles[tab]->Owner().SetActive(shown && hasPanel);
}

void GuildUI::Recv_S2C_GuildInfo(const S2C_GuildInfo& reply) {
    // The record is kept and handed to the info panel before the test below, so a closed window
    // takes in the new data too but changes no tabs.
    _info = reply.guildInfo;
    _guildInfoUI->SetInfo(_info, reply.attendance, reply.getReward);
    if (!Owner().IsActiveInHierarchy()) {
        return;
    }
    _uiObj->SetActive(true);
    SetTabShown(kGuildSearch, true);
    SetTabShown(kGuildRank, true);
    // A uid of -1 stands for a player without a guild.
    if (_info.uid == -1) {
        IsGuildMember = false;
        SetTabShown(kGuildMake, true);
        SetTabShown(kGuildInfo, false);
        SetTabShown(kGuildMaster, false);
        SetTabShown(kGuildBoss, false);
        Tab_Toggles[kGuildMake]->SetValue(true);
        ShowGuildMake();
    } else {
        IsGuildMember = true;
        SetTabShown(kGuildMake, false);
        SetTabShown(kGuildInfo, true);
        SetTabShown(kGuildBoss, true);
        // Masters and sub-masters get this tab.
        SetTabShown(kGuildMaster, reply.memberType != kGuildNormalMember);
        Tab_Toggles[kGuildInfo]->SetValue(true);
        // Opened directly rather than through ShowTab, which would send the request again and
        // bring its reply back here.
        ShowGuildInfo();
    }
    // Comes last, when it is settled which tabs are shown.
    Tab_Table->Reposition();
}

void GuildUI::Recv_S2C_GuildBossInfo(const S2C_GuildBossInfo& reply) {
    // The player is in no guild after all, so the boss panel stays shut. The box is given the name
    // of the method that asks for the guild info, whose reply sets the tabs anew.
    if (reply.result == kGuildBossInfo_NonGuildMember) {
        MessageBoxUI::Instance->PushMessageBox(GameText("GuildUI_IsNoSubscriptionGuild_Message"), &Owner(),
                                               "Send_C2S_GuildInfo");
        return;
    }
    // A reply that finds the window closed is dropped. Otherwise the panel gets its data first and
    // opens with it.
    if (reply.result == kGuildBossInfo_Success && IsShown() && _guildBossUI) {
        _guildBossUI->SetInfo(reply.info);
        ShowGuildBoss();
    }
}

// Only the window's own lists ask for another guild, so a record that finds the window closed opens nothing.
void GuildUI::Recv_S2C_OtherGuildInfo(const S2C_OtherGuildInfo& reply) {
    if (OtherGuildInfoUI::Instance && IsShown()) {
        OtherGuildInfoUI::Instance->SetInfo(reply.guildInfo);
        OpenPage(LobbyPage::kOtherGuildInfo);
    }
}

// Puts the window into its state for a player without a guild at once, with no request to the
// server.
void GuildUI::GuildDestroy() {
    IsGuildMember = false;
    SetTabShown(kGuildMake, true);
    Tab_Toggles[kGuildMake]->SetValue(true);
    SetTabShown(kGuildInfo, false);
    SetTabShown(kGuildMaster, false);
    Tab_Table->Reposition();
    _guildMakeUI->Show();
}

void GuildUI::VisitMember(int64_t userUID) {
    // The reply comes later, when the window may be gone, so the callback holds a handle it can
    // test instead of a bare pointer.
    const Handle<GuildUI> window(Instance);
    UserInfo::Instance->Send_C2S_OtherUserInfo(
        [window](const S2C_OtherUserInfo& reply) {
            if (window) {
                window->Recv_S2C_OtherUserInfo(reply);
            }
        },
        userUID);
}

void GuildUI::Recv_S2C_OtherUserInfo(const S2C_OtherUserInfo& reply) {
    // Closes this window, and the other guild's page with it, before the visit begins.
    Hide();
    OtherUserLobbyUI::Visit(reply);
}

}  // namespace ff
