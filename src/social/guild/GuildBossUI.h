// The guild boss page of the guild window: the boss of the season, its hit points and a time gauge as the season
// stands, the rank of the player's guild, the guilds that felled it fastest, the rewards by rank and the start of a
// fight. The boss part is a still picture of the last reply; only the ranking's rows in view have objects.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/SocialRecords.h"
#include "screens/lists/RecycledHeroList.h"

namespace ff {

struct GuildBossRewardData;
struct S2C_GuildBossBattleStart;
struct S2C_GuildBossRank;

class GuildBossRankSlot : public Component {
public:
    void SetInfo(int rank, const GuildBossRankInfo& info, DragCamera& draggableCamera);
    const GuildBossRankInfo& Info() const { return _info; }

    CALLBACK(OnDetailInfoButtonClick);

private:
    FIELD(Label, Label_Rank);
    FIELD(Label, Label_Level);
    FIELD(Label, Label_Name);
    FIELD(Label, Label_ClearTime);
    FIELD(Object, Obj_Info);
    FIELD(Label, Label_Empty);
    FIELD(Sprite, Sprite_GuildMark);

    GuildBossRankInfo _info{};
};

class GuildBossRankRewardSlotUI : public Component {
public:
    void SetInfo(const GuildBossRewardData& row);

private:
    FIELD(Label, Label_Rank);
    FIELD(Label, Label_Count1);
    FIELD(Label, Label_Count2);
};

class GuildBossUI : public Screen<GuildBossUI> {
public:
    static constexpr int32_t kBossHeroID = 90002;

    void SetInfo(const GuildBossInfo& info);
    // Also asks for the ranking.
    void Show();

    CALLBACK(OnBattleStartClick);
    CALLBACK(OnGuildBossRewardListPress);
    CALLBACK(OnGuildBossRewardListRelease);

    // The guilds of the last ranking reply, empty places too.
    const std::vector<GuildBossRankInfo>& Ranked() const { return _ranked; }
    // The rows in view, in list order: row k shows place RankList().StartSlot() + k.
    std::vector<GuildBossRankSlot*> RankSlots() const;
    const RecycledHeroList& RankList() const { return *_rankList; }

private:
    void OnCreated() override;
    void Recv_S2C_GuildBossBattleStart(const S2C_GuildBossBattleStart& reply);
    void Recv_S2C_GuildBossRank(const S2C_GuildBossRank& reply);

    FIELD(Sprite, Sprite_BossIcon);
    FIELD(Label, Label_BossName);
    FIELD(Label, Label_BossHP);
    FIELD(Sprite, Sprite_BossHPGage);
    FIELD(Sprite, Sprite_WaitTimeGage);
    FIELD(Label, Label_BossState);
    FIELD(Label, Label_Rank);
    FIELD(Object, Obj_GuildBossReward);
    FIELDS(GuildBossRankRewardSlotUI, GuildBossRewardSlots);
    FIELD(LayoutTable, Table_Rewards);
    FIELD(RecycledHeroList, _rankList);

    GuildBossInfo _info{};
    // Until the answer to the start comes.
    bool _isStartAsked = false;
    std::vector<GuildBossRankInfo> _ranked;
};

}  // namespace ff
