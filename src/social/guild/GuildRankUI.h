// The ranking page of the guild window: the first fifty guilds in the server's order, each with its page and a join
// button. Every reply replaces the list; only the rows in view have objects, so a full ranking costs no more than a
// short one.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/SocialRecords.h"
#include "screens/lists/RecycledHeroList.h"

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
    // The guilds of the last reply, at most kRankedGuilds of them.
    const std::vector<GuildSearchInfo>& Ranked() const { return _ranked; }
    // The rows in view, in list order: row k shows guild List().StartSlot() + k.
    std::vector<GuildRankListSlot*> Slots() const;
    const RecycledHeroList& List() const { return *_rankList; }

private:
    void OnCreated() override;
    void Recv_S2C_GuildRankList(const S2C_GuildRankList& reply);

    FIELD(RecycledHeroList, _rankList);

    std::vector<GuildSearchInfo> _ranked;
};

}  // namespace ff
