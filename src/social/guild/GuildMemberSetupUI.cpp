/*
 * Carries out what a guild's leader decides about one member, whose record SetInfo has to supply
 * before a button is pressed. A button goes through Ask, which refuses or opens a question, and
 * the question's OK calls the matching send method by name. The replies to role changes and to the
 * handover are told here and can request a fresh member list, which is how the new roles reach the
 * screen.
 */
#include "social/guild/GuildMemberSetupUI.h"

#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "net/Requests.h"
#include "net/protocol/messages/Guild.h"
#include "screens/navigation/Navigation.h"
#include "social/guild/GuildInfoUI.h"
#include "social/guild/GuildUI.h"

namespace ff {
namespace {

// A type change has no single success code: NormalMember and SubMaster each report the role the
// member now holds.
constexpr ResultText kTypeChangeResults[] = {
    {kChangeGuildMemberTypeResult_NormalMember, "GuildMemberSetupUI_ChangeNormalMember_Message"},
    {kChangeGuildMemberTypeResult_SubMaster, "GuildMemberSetupUI_AppointPartGuildMaster_Message"},
    {kChangeGuildMemberTypeResult_MaxSubMaster, "GuildMemberSetupUI_PartGuildMasterMax5_Message"},
    {kChangeGuildMemberTypeResult_NotMaster, "GuildMemberSetupUI_ChangeOnlyMaster_Messasge"},
    {kChangeGuildMemberTypeResult_NotFoundGuild, "GuildMemberSetupUI_NotFindGuild_Message"},
    {kChangeGuildMemberTypeResult_NotGuildMember, "GuildMemberSetupUI_IsNotGuildMember_Message"},
};

constexpr ResultText kMasterChangeResults[] = {
    {kChangeGuildMasterResult_Success, "GuildMemberSetupUI_ChangeGuildMaster_Message"},
    {kChangeGuildMasterResult_NotMaster, "GuildMemberSetupUI_ChangeGuildMasterOnlyGuildMaster_Message"},
    {kChangeGuildMasterResult_NotFoundGuild, "GuildMemberSetupUI_NotFindGuild_Message"},
    {kChangeGuildMasterResult_NotGuildMember, "GuildMemberSetupUI_IsNotGuildMember_Message"},
};

// False without a guild window and before the first member list, so Ask then puts the question and
// leaves the decision to the server.
bool IsSubMaster() {
    return GuildUI::Instance && GuildUI::Instance->InfoPage().IsSubMaster();
}

}  // namespace

REGISTER_COMPONENT(GuildMemberSetupUI);

void GuildMemberSetupUI::OnCreated() {
    Hide();
    JoinPage(LobbyPage::kGuildMemberSetup, *this);
    AddHandler(this, &GuildMemberSetupUI::Recv_S2C_ChangeGuildMemberType);
    AddHandler(this, &GuildMemberSetupUI::Recv_S2C_ChangeGuildMaster);
}

void GuildMemberSetupUI::Ask(std::string_view question, std::string_view okLabel, std::string_view send,
                             std::string_view refusal) {
    // Expelling passes an empty refusal, so a sub-master gets the question there. Where a text is
    // given, the sub-master sees that text and no box opens.
    if (!refusal.empty() && IsSubMaster()) {
        ShowGameText(refusal);
        return;
    }
    MessageBoxUI::Instance->PushMessageBox(GameText(question, _info.nickname), &Owner(), send, GameText(okLabel));
}

void GuildMemberSetupUI::OnBanButtonClick() {
    Ask("GuildMemberSetupUI_ReallyExpelFormGuild_Message", "GuildMemberSetupUI_Exile_Button", "Send_C2S_GuildMemberBan",
        "");
}

void GuildMemberSetupUI::OnSubMasterButtonClick() {
    Ask("GuildMemberSetupUI_ReallyAppointPartGuildMaster_Message", "GuildMemberSetupUI_Appointment_Button",
        "Send_C2S_ChangeGuildMemberType_SetSubMaster",
        "GuildMemberSetupUI_PartGuildMasterAppointOnlyGuildMaster_Message");
}

void GuildMemberSetupUI::OnNormalMemberButtonClick() {
    Ask("GuildMemberSetupUI_ReallyChangeNormalMember_Message", "GuildMemberSetupUI_ChangeMember_Button",
        "Send_C2S_ChangeGuildMemberType_SetMember", "GuildMemberSetupUI_NormalMemberChangeOnlyGuildMaster_Message");
}

void GuildMemberSetupUI::OnSetGuildMasterButtonClick() {
    Ask("GuildMemberSetupUI_ReallyChangeGuildMaster_Message", "GuildMemberSetupUI_ChangeGuildMaster_Button",
        "Send_C2S_ChangeGuildMaster", "GuildMemberSetupUI_ChangeGuildMasterOnlyGuildMaster_Message");
}

void GuildMemberSetupUI::OnCloseButtonClick() {
    GoBack();
}

// The pop-up closes without waiting for the reply, whereas the role changes leave it open.
void GuildMemberSetupUI::Send_C2S_GuildMemberBan() {
    SendQueued<C2S_GuildMemberBan>(_info.userUID);
    GoBack();
}

void GuildMemberSetupUI::Send_C2S_ChangeGuildMemberType_SetSubMaster() {
    SendQueued<C2S_ChangeGuildMemberType>(_info.userUID, kGuildSubMaster);
}

void GuildMemberSetupUI::Send_C2S_ChangeGuildMemberType_SetMember() {
    SendQueued<C2S_ChangeGuildMemberType>(_info.userUID, kGuildNormalMember);
}

void GuildMemberSetupUI::Send_C2S_ChangeGuildMaster() {
    SendQueued<C2S_ChangeGuildMaster>(_info.userUID);
}

void GuildMemberSetupUI::Send_C2S_GuildMemberList() {
    SendQueued<C2S_GuildMemberList>();
}

void GuildMemberSetupUI::Recv_S2C_ChangeGuildMemberType(const S2C_ChangeGuildMemberType& reply) {
    ShowResultText(kTypeChangeResults, reply.result);
    // Both codes mean that the role has changed, so the list is requested again. The other codes
    // are told to the player and change nothing.
    if (reply.result == kChangeGuildMemberTypeResult_NormalMember ||
        reply.result == kChangeGuildMemberTypeResult_SubMaster) {
        Send_C2S_GuildMemberList();
    }
}

void GuildMemberSetupUI::Recv_S2C_ChangeGuildMaster(const S2C_ChangeGuildMaster& reply) {
    ShowResultText(kMasterChangeResults, reply.result);
    // NotMaster reloads the list too, since the roles on screen may be out of date when the server
    // answers so.
    if (reply.result == kChangeGuildMasterResult_Success || reply.result == kChangeGuildMasterResult_NotMaster) {
        Send_C2S_GuildMemberList();
    }
    // The player may have closed the pop-up before the reply came; without the IsShown check,
    // GoBack would then leave some other page.
    if (reply.result == kChangeGuildMasterResult_Success && IsShown()) {
        GoBack();
    }
}

}  // namespace ff
