// The ranking page of the guild window: the first fifty guilds in the server's order, each with its page and a join
// button. The rows are made once and refilled by every reply.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/SocialRecords.h"

namespace ff {

struct S2C_GuildRankList;

class GuildRankListSlot : public Component {
public:
    void SetInfo(int rank, const GuildSearchInfo& info);
    const GuildSearchInfo& Info() const { return _info; }

    CALLBACK(OnDetailInfoButtonClick);
    CALLBACK(OnJoinButtonClick);

private:
    FIELD(Label, Label_Rank);
    FIELD(Label, Label_GuildLevel);
    FIELD(Label, Label_GuildName);
    FIELD(Label, Label_GuildMasterName);
    FIELD(Label, Label_GuildPoint);
    FIELD(Label, Label_MemberCount);
    FIELD(Sprite, Sprite_GuildMark);

    GuildSearchInfo _info{};
};

class GuildRankUI : public Screen<GuildRankUI> {
public:
    static constexpr size_t kRankedGuilds = 50;

    void Show();
    const std::vector<Handle<GuildRankListSlot>>& Slots() const { return _rankSlotList; }

private:
    void OnCreated() override;
    void Recv_S2C_GuildRankList(const S2C_GuildRankList& reply);

    FIELD(LayoutTable, Table_GuildRankList);
    FIELD(DragCamera, _guildRankDraggableCaemra);
    PROPERTY(std::string, Res_GuildRankSlotUI, "GuildRankListSlot");

    std::vector<Handle<GuildRankListSlot>> _rankSlotList;
};

}  // namespace ff
