/*
 * Writes a guild record into the labels and the mark sprite of a guild page. It sets every field
 * on each call and keeps no copy of the record, so a change to the guild shows after the next
 * SetInfo.
 */
#include "social/guild/GuildSummary.h"

#include "core/text/Texts.h"
#include "social/guild/GuildRules.h"

namespace ff {

REGISTER_COMPONENT(GuildSummary);

void GuildSummary::SetInfo(const GuildInfo& info) {
    Label_GuildName->SetText(info.name);
    Label_GuildLevel->SetText(Format("Lv.{0}", info.level));
    Label_GuildPoint->SetText(GameText("GuildInfoUI_Point", FormatNumber(info.guildPoint, "#,##0")));
    Label_GuildMasterName->SetText(Format("({0})", info.guildMasterNickname));
    Label_YesterdayAttendance->SetText(GameText("GuildInfoUI_YesterdayAttendance", info.yesterdayAttendanceCount));
    Label_TodayAttendance->SetText(GameText("GuildInfoUI_TodayAttendance", info.todayAttendanceCount));
    Sprite_GuildMark->SetSpriteName(GuildMarkSprite(info.guildmark));
}

}  // namespace ff
