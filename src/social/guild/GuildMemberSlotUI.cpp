/*
 * Fills one row of the guild member list from a member record and answers the row's two buttons.
 * SetInfo keeps a copy of the record, and both buttons read that copy, so a row must be given its
 * member before a click on it can mean anything. The helpers for role text, drag forwarding and
 * hero icon keep no state of their own; the guild search rows use the drag helper too.
 */
#include "social/guild/GuildMemberSlotUI.h"

#include "core/data/Table.h"
#include "core/tables/HeroRows.h"
#include "core/text/Texts.h"
#include "core/util/SystemUtil.h"
#include "screens/navigation/Navigation.h"
#include "social/guild/GuildMemberSetupUI.h"
#include "social/guild/GuildUI.h"

namespace ff {
namespace {

// Indexed by the record's isAttendance, so the order matters: 0 picks the first key, 2 the last.
constexpr std::string_view kAttendanceKeys[] = {"Text_NonAttendance", "Text_Attendance", "Text_DontFirstDayAttendance"};
constexpr std::string_view kMemberTypeKeys[] = {"Text_GuildMember", "Text_GuildSubMaster", "Text_GuildMaster"};

}  // namespace

REGISTER_COMPONENT(GuildMemberSlotUI);

std::optional<std::string_view> MemberTypeKey(uint8_t memberType) {
    if (memberType >= std::size(kMemberTypeKeys)) {
        return std::nullopt;
    }
    return kMemberTypeKeys[memberType];
}

void ForwardDrags(Object& row, DragCamera& camera) {
    for (DragForwarder* forwarder : row.GetAllInChildren<DragForwarder>()) {
        forwarder->SetCamera(&camera);
    }
}

void ShowHeroIcon(Sprite& sprite, int32_t heroTID) {
    const RowPtr<Hero> hero = Table<Hero>::GetProperty(heroTID);
    sprite.SetSpriteName(hero ? hero->Icon : "");
}

void GuildMemberSlotUI::SetInfo(const GuildMemberInfo& info, DragCamera& draggableCamera, bool showSteup) {
    _info = info;
    Label_Level->SetText(Format("Lv. {0}", info.level));
    Label_Nickname->SetText(info.nickname);
    ShowHeroIcon(*Sprite_HeroIcon, info.profileHeroTID);
    ForwardDrags(Owner(), draggableCamera);
    Obj_SetupButton->SetActive(showSteup);
    // A value of 3 or more has no key and leaves the label's present text alone.
    if (info.isAttendance < std::size(kAttendanceKeys)) {
        Label_Attandence->SetText(GameText(kAttendanceKeys[info.isAttendance]));
    }
    // A member who is here this very second has no time to tell.
    const std::string away = SystemUtil::GetSecondsToString(static_cast<int32_t>(info.lastLoginTime));
    Label_LastLogin->SetText(away.empty() ? GameText("Text_ConnectNow") : GameText("Text_ConnectBefore", away));
    if (const auto key = MemberTypeKey(info.memberType)) {
        Label_MemberType->SetText(GameText(*key));
    }
    Table_Label->Reposition();
    Label_GuildBossDamage->SetText(GameText("Text_RaidPoint", FormatNumber(info.guildBossDamage, "#,##0")));
    Obj_Logon->SetActive(info.logon == 1);
}

void GuildMemberSlotUI::OnVisitButtonClick() {
    GuildUI::VisitMember(_info.userUID);
}

void GuildMemberSlotUI::OnSetupButtonClick() {
    // The pop-up gets its member before the page opens, so that it opens on this row's member.
    if (GuildMemberSetupUI::Instance) {
        GuildMemberSetupUI::Instance->SetInfo(_info);
        OpenPage(LobbyPage::kGuildMemberSetup);
    }
}

}  // namespace ff
