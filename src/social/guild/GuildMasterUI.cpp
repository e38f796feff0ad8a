/*
 * Lets the guild's leaders edit its record, disband it and answer applicants. Show copies the
 * guild window's record into the form and requests the applicants, whose reply fills _applicants
 * and the rows built from it. A row's buttons send the request themselves, and the replies come to
 * the page, which takes the applicant off the list where that is due. Nothing is changed ahead of
 * a reply, so a refusal leaves the list as it was.
 */
#include "social/guild/GuildMasterUI.h"

#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "net/Requests.h"
#include "net/protocol/messages/Guild.h"
#include "social/guild/GuildMakeUI.h"
#include "social/guild/GuildMemberSlotUI.h"
#include "social/guild/GuildRules.h"
#include "social/guild/GuildUI.h"

namespace ff {
namespace {

// The edit's reply is read, so that a refusal is not told as a success.
constexpr ResultText kModifyResults[] = {
    {kGuildInfoModify_Success, "GuildMasterUI_InfoChange_Message"},
    {kGuildInfoModify_NotGuildMaster, "GuildMasterUI_IsNotGuildMaster_Message"},
    {kGuildInfoModify_NotGuildMember, "GuildMasterUI_NotFindGuild_Message"},
};

// Success has no entry, since its reply opens a box instead of looking up a text here.
constexpr ResultText kDestroyRefusals[] = {
    {kGuildDestroy_NotGuildMaster, "GuildMasterUI_IsNotGuildMaster_Message"},
    {kGuildDestroy_NotGuildMember, "GuildMasterUI_CanNotReleasedGuild_Message"},
    {kGuildDestroy_GuildBossTime, "GuildMasterUI_CanNotReleasedGuildDoingRaid_Message"},
};

constexpr ResultText kAcceptResults[] = {
    {kGuildJoinAccept_Success, "GuildMasterUI_AcceptedJoin_Message"},
    {kGuildJoinAccept_NotGuildMaster, "GuildMasterUI_AcceptedJoinOnlyMaster_Message"},
    {kGuildJoinAccept_NotFoundGuild, "GuildMasterUI_NotFindGuild_Message"},
    {kGuildJoinAccept_AlredayOtherGuildJoin, "GuildMasterUI_AlreadyJoin_Message"},
    {kGuildJoinAccept_MaxMember, "GuildMasterUI_MaxMember_Message"},
};

constexpr ResultText kRejectResults[] = {
    {kGuildJoinReject_Success, "GuildMasterUI_RefusedJoin_Message"},
    {kGuildJoinReject_NotGuildMaster, "GuildMasterUI_RefusedJoinOnlyMaster_Message"},
    {kGuildJoinReject_NotFoundGuild, "GuildMasterUI_NotFindGuild_Message"},
};

}  // namespace

REGISTER_COMPONENT(GuildJoinWaitUserSlotUI);
REGISTER_COMPONENT(GuildMasterUI);

// One row object can show applicant after applicant as the list scrolls. The copy in _info must
// change together with the labels, because the three buttons act on its userUID.
void GuildJoinWaitUserSlotUI::SetInfo(const GuildJoinUserInfo& info, DragCamera& draggableCamera) {
    _info = info;
    Label_Level->SetText(Format("Lv. {0}", info.level));
    Label_Nickname->SetText(info.nickname);
    ShowHeroIcon(*Sprite_HeroIcon, info.profileHeroTID);
    ForwardDrags(Owner(), draggableCamera);
}

void GuildJoinWaitUserSlotUI::OnVisitButtonClick() {
    GuildUI::VisitMember(_info.userUID);
}

void GuildJoinWaitUserSlotUI::OnAcceptButtonClick() {
    SendQueued<C2S_GuildJoinAccept>(_info.userUID);
}

void GuildJoinWaitUserSlotUI::OnRejectButtonClick() {
    SendQueued<C2S_GuildJoinReject>(_info.userUID);
}

void GuildMasterUI::OnCreated() {
    AddHandler(this, &GuildMasterUI::Recv_S2C_GuildDestroy);
    AddHandler(this, &GuildMasterUI::Recv_S2C_GuildInfoModify);
    AddHandler(this, &GuildMasterUI::Recv_S2C_GuildJoinList);
    AddHandler(this, &GuildMasterUI::Recv_S2C_GuildJoinAccept);
    AddHandler(this, &GuildMasterUI::Recv_S2C_GuildJoinReject);
}

void GuildMasterUI::OnStarted() {
    Input_Notice->SetPlaceholder(GameText("Input_Notice"));
    Input_Profile->SetPlaceholder(GameText("Input_Profile"));
}

// Needs GuildUI::Instance, whose record fills the form. The rows of an earlier applicant list stay
// until the reply to the new request arrives.
void GuildMasterUI::Show() {
    Screen::Show();
    const GuildInfo& info = GuildUI::Instance->Info();
    // The two toggles are set as opposites: a joinCheck of true turns toggle 0 off and toggle 1
    // on. Toggle 1 is the one read when the form is sent.
    Toggle_JoinCheck[0]->SetValue(!info.joinCheck);
    Toggle_JoinCheck[1]->SetValue(info.joinCheck);
    Input_Notice->SetValue(info.guildNotice);
    Input_Profile->SetValue(info.guildProfile);
    _markPicker->SetMark(info.guildmark);
    SendQueued<C2S_GuildJoinList>();
    _markPicker->ClosePicker();
}

void GuildMasterUI::OnChangeGuildNotice() {
    CleanInput(*Input_Notice);
}

void GuildMasterUI::OnChangeGuildProfile() {
    CleanInput(*Input_Profile);
}

// The notice is checked before the introduction, so if both hold banned words the player is told
// of the notice alone, and nothing is sent.
void GuildMasterUI::OnGuildInfoModifyClick() {
    if (IsBannedGuildText(Input_Notice->Value())) {
        ShowGameText("GuildMasterUI_NoticeContainsBannedWords_Message");
        return;
    }
    if (IsBannedGuildText(Input_Profile->Value())) {
        ShowGameText("GuildMasterUI_IntroductionContainsBannedWords_Message");
        return;
    }
    SendQueued<C2S_GuildInfoModify>(_markPicker->Mark(), Input_Notice->Value(), Input_Profile->Value(),
                                    Toggle_JoinCheck[1]->Value());
}

// The window's record keeps the old values until the next guild reply.
void GuildMasterUI::Recv_S2C_GuildInfoModify(const S2C_GuildInfoModify& reply) {
    ShowResultText(kModifyResults, reply.result);
}

// OK calls Send_C2S_GuildDestroy on this object by the name in the string, so a renamed callback
// needs the string changed with it.
void GuildMasterUI::OnGuildDestroyButtonClick() {
    MessageBoxUI::Instance->PushMessageBox(GameText("GuildMasterUI_ReallyReleaseGuild_Messag"), &Owner(),
                                           "Send_C2S_GuildDestroy", GameText("GuildMasterUI_BreakUp_Button"));
}

void GuildMasterUI::Send_C2S_GuildDestroy() {
    SendQueued<C2S_GuildDestroy>();
}

void GuildMasterUI::Recv_S2C_GuildDestroy(const S2C_GuildDestroy& reply) {
    // A refusal ends here, with the page still open and the guild window not told of any
    // disbanding.
    if (reply.result != kGuildDestroy_Success) {
        ShowResultText(kDestroyRefusals, reply.result);
        return;
    }
    Object* window = GuildUI::Instance ? &GuildUI::Instance->Owner() : nullptr;
    MessageBoxUI::Instance->PushMessageBox(GameText("GuildMasterUI_ReleasedGuild_Message"), window,
                                           "Send_C2S_GuildInfo");
    if (GuildUI::Instance) {
        GuildUI::Instance->GuildDestroy();
    }
    Hide();
}

std::vector<GuildJoinWaitUserSlotUI*> GuildMasterUI::Slots() const {
    return _joinWaitList->ShownSlots<GuildJoinWaitUserSlotUI>();
}

// The list starts again at the top.
void GuildMasterUI::Recv_S2C_GuildJoinList(const S2C_GuildJoinList& reply) {
    _applicants = reply.guildJoinList;
    // The list is given the member and not the reply's own vector, because RemoveSlot later erases
    // from _applicants and calls Refill without passing a list.
    _joinWaitList->Rebuild<GuildJoinWaitUserSlotUI>(
        _applicants, [this](GuildJoinWaitUserSlotUI& slot, const GuildJoinUserInfo& applicant) {
            slot.SetInfo(applicant, *_joinWaitList->GetCamera());
        });
}

void GuildMasterUI::Recv_S2C_GuildJoinAccept(const S2C_GuildJoinAccept& reply) {
    // An applicant who has joined another guild can no longer be accepted, so the row goes as it
    // does after a success. When the guild is full the row stays, and the applicant can still be
    // accepted later.
    if (reply.result == kGuildJoinAccept_Success || reply.result == kGuildJoinAccept_AlredayOtherGuildJoin) {
        RemoveSlot(reply.userUID);
    }
    ShowResultText(kAcceptResults, reply.result);
}

void GuildMasterUI::Recv_S2C_GuildJoinReject(const S2C_GuildJoinReject& reply) {
    if (reply.result == kGuildJoinReject_Success) {
        RemoveSlot(reply.userUID);
    }
    ShowResultText(kRejectResults, reply.result);
}

void GuildMasterUI::RemoveSlot(int64_t userUID) {
    // erase_if returns how many entries went. With applicants 7, 8 and 9, a reply for 8 leaves 7
    // and 9, returns 1 and refills the rows; a second reply for 8 returns 0 and the rows are not
    // touched.
    if (std::erase_if(_applicants,
                      [userUID](const GuildJoinUserInfo& applicant) { return applicant.userUID == userUID; }) > 0) {
        _joinWaitList->Refill();
    }
}

}  // namespace ff
