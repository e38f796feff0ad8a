/*
 * Asks for the guild ranking when the page is shown and lists the leading guilds of the reply. The
 * reply is cut to the limit and copied into _ranked, which the recycled list then reads through
 * two callbacks. Each row keeps its own copy of a guild record, whose uid its buttons send.
 */
#include "social/guild/GuildRankUI.h"

#include "core/text/Texts.h"
#include "engine/scene/Templates.h"
#include "net/Requests.h"
#include "net/protocol/messages/Guild.h"
#include "social/guild/GuildRules.h"

namespace ff {

REGISTER_COMPONENT(GuildRankListSlot);
REGISTER_COMPONENT(GuildRankUI);

void GuildRankListSlot::SetInfo(int rank, const GuildSearchInfo& info) {
    _info = info;
    Label_GuildLevel->SetText(Format("Lv.{0}", info.level));
    Label_GuildName->SetText(info.name);
    Label_GuildMasterName->SetText(info.guildMasterNickname);
    Label_GuildPoint->SetText(GameText("GuildRankSlot_Point", FormatNumber(info.guildPoint, "#,#0")));
    Label_MemberCount->SetText(GameText("GuildRankSlot_MemberCount", info.memberCount));
    Sprite_GuildMark->SetSpriteName(GuildMarkSprite(info.mark));
    Label_Rank->SetText(std::to_string(rank));
}

void GuildRankListSlot::OnDetailInfoButtonClick() {
    SendQueued<C2S_OtherGuildInfo>(_info.uid);
}

// The answer is the search page's, which tells every join.
void GuildRankListSlot::OnJoinButtonClick() {
    SendQueued<C2S_GuildJoin>(_info.uid);
}

void GuildRankUI::OnCreated() {
    AddHandler(this, &GuildRankUI::Recv_S2C_GuildRankList);
}

void GuildRankUI::Show() {
    Screen::Show();
    SendQueued<C2S_GuildRankList>();
}

std::vector<GuildRankListSlot*> GuildRankUI::Slots() const {
    return _rankList->ShownSlots<GuildRankListSlot>();
}

// The list starts again at the top.
void GuildRankUI::Recv_S2C_GuildRankList(const S2C_GuildRankList& reply) {
    // A reply of 60 guilds keeps the first 50 and one of 12 keeps all 12, so the end iterator
    // below stays inside the reply.
    const size_t count = std::min(reply.searchList.size(), kRankedGuilds);
    _ranked.assign(reply.searchList.begin(), reply.searchList.begin() + static_cast<std::ptrdiff_t>(count));
    _rankList->Rebuild(
        {.count = [this] { return static_cast<int>(_ranked.size()); },
         .bind = [this](Object& slot,
                        int index) { slot.Get<GuildRankListSlot>()->SetInfo(index + 1, _ranked[index]); }});
    // The base class's Show, not this class's own: that one would send the request again, and
    // every reply would ask for the next.
    Screen::Show();
}

}  // namespace ff
