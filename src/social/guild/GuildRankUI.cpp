#include "social/guild/GuildRankUI.h"

#include "core/text/Texts.h"
#include "engine/scene/Templates.h"
#include "net/Requests.h"
#include "net/protocol/messages/Guild.h"
#include "social/guild/GuildRules.h"

namespace ff {
namespace {

constexpr Vec3 kRankListStart{15900.0f, -229.0f, 0.0f};

}  // namespace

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

void GuildRankUI::Recv_S2C_GuildRankList(const S2C_GuildRankList& reply) {
    _guildRankDraggableCaemra->Stop();
    _guildRankDraggableCaemra->SetLocalPosition(kRankListStart);
    if (_rankSlotList.empty()) {
        for (size_t i = 0; i < kRankedGuilds; ++i) {
            if (auto* slot = InstantiateAs<GuildRankListSlot>(Res_GuildRankSlotUI, &Table_GuildRankList->Owner())) {
                _rankSlotList.emplace_back(slot);
            }
        }
    }
    for (size_t i = 0; i < _rankSlotList.size(); ++i) {
        GuildRankListSlot& slot = *_rankSlotList[i];
        slot.Owner().SetActive(i < reply.searchList.size());
        if (i < reply.searchList.size()) {
            slot.SetInfo(static_cast<int>(i + 1), reply.searchList[i]);
        }
    }
    Table_GuildRankList->Reposition();
    Screen::Show();
}

}  // namespace ff
