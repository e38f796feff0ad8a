/*
 * Fills another guild's page and its member rows. The guild is handed over through SetInfo first,
 * and Show then asks the server for the members of that guild. The reply replaces _members and
 * rebuilds the rows, each of which can send the player to its member's lobby through
 * GuildUI::VisitMember.
 */
#include "social/guild/OtherGuildInfoUI.h"

#include "core/text/Texts.h"
#include "net/Requests.h"
#include "net/protocol/messages/Guild.h"
#include "screens/navigation/Navigation.h"
#include "social/guild/GuildMemberSlotUI.h"
#include "social/guild/GuildRules.h"
#include "social/guild/GuildUI.h"

namespace ff {

REGISTER_COMPONENT(OtherGuildMemberSlotUI);
REGISTER_COMPONENT(OtherGuildInfoUI);

// Keeps the whole record, because the visit button later needs the userUID, which no label shows.
void OtherGuildMemberSlotUI::SetInfo(const GuildMemberInfo& info, DragCamera& draggableCamera) {
    _info = info;
    Label_Level->SetText(Format("Lv. {0}", info.level));
    Label_Nickname->SetText(info.nickname);
    ForwardDrags(Owner(), draggableCamera);
    ShowHeroIcon(*Sprite_HeroIcon, info.profileHeroTID);
    if (const auto key = MemberTypeKey(info.memberType)) {
        Label_MemberType->SetText(GameText(*key));
    }
}

void OtherGuildMemberSlotUI::OnVisitButtonClick() {
    GuildUI::VisitMember(_info.userUID);
}

void OtherGuildInfoUI::OnCreated() {
    // Starts hidden, until Show is called.
    Hide();
    JoinPage(LobbyPage::kOtherGuildInfo, *this);
    AddHandler(this, &OtherGuildInfoUI::Recv_S2S_OtherGuildMemberList);
}

void OtherGuildInfoUI::SetInfo(const GuildInfo& info) {
    _guildInfo = info;
    _summary->SetInfo(info);
    Label_Notice->SetText(info.guildProfile);
}

// The page lies outside the guild window, so coming back from a visit, which hid the window, shows it again here.
void OtherGuildInfoUI::Show() {
    if (GuildUI::Instance && !GuildUI::Instance->Owner().IsActiveInHierarchy()) {
        GuildUI::Instance->Owner().SetActive(true);
    }
    Screen::Show();
    _uiObj->SetActive(true);
    // _guildInfo is empty until the first SetInfo, and without it there is no uid to ask for, so
    // the page opens with no request.
    if (_guildInfo) {
        SendQueued<C2S_OtherGuildMemberList>(_guildInfo->uid);
    }
}

void OtherGuildInfoUI::OnCloseButtonClick() {
    GoBack();
}

std::vector<OtherGuildMemberSlotUI*> OtherGuildInfoUI::MemberSlots() const {
    return _memberList->ShownSlots<OtherGuildMemberSlotUI>();
}

// The list starts again at the top.
void OtherGuildInfoUI::Recv_S2S_OtherGuildMemberList(const S2C_OtherGuildMemberList& reply) {
    // Stored before the rebuild, since the rows are built from this copy and not from the reply.
    _members = reply.guildMemberList;
    _memberList->Rebuild<OtherGuildMemberSlotUI>(_members,
                                                 [this](OtherGuildMemberSlotUI& slot, const GuildMemberInfo& member) {
                                                     slot.SetInfo(member, *_memberList->GetCamera());
                                                 });
    // Counts the whole guild, not the rows in view: with 12 members and 5 rows on screen it says
    // 12.
    Label_MemberCount->SetText(GameText("GuildInfoUI_GuildMemberCount", _members.size(), GuildEnum::kMaxGuildMember));
}

}  // namespace ff
