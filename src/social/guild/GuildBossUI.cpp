/*
 * Draws the guild boss page from two separate sources: SetInfo paints the boss part from a
 * GuildBossInfo, while Show asks for the ranking, whose reply rebuilds the list. Starting a fight
 * is a request and an answer, tied together by _isStartAsked, and only a successful answer that
 * was asked for reaches the BattleManager. The reward panel is filled from the table while its
 * button is held and is hidden on release.
 */
#include "social/guild/GuildBossUI.h"

#include "battle/manager/BattleManager.h"
#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "core/tables/HeroRows.h"
#include "core/tables/RewardRows.h"
#include "core/util/SystemUtil.h"
#include "engine/base/Log.h"
#include "net/Requests.h"
#include "net/protocol/messages/Guild.h"
#include "social/guild/GuildMemberSlotUI.h"
#include "social/guild/GuildRules.h"

namespace ff {
namespace {

// The wait time at which the gauge is full: 345,600 seconds is 96 hours, so a wait of 172,800
// seconds fills half. The live state has its own, shorter scale of 4 hours.
constexpr float kWaitGaugeSeconds = 345'600.0f;
constexpr float kLiveGaugeSeconds = 14'400.0f;

// Success has no entry because the handler deals with it before it looks here.
constexpr ResultText kStartRefusals[] = {
    {kGuildBossBattleStart_Dead, "GuildBossUI_AlreadyKill_Message"},
    {kGuildBossBattleStart_NotSeasonOn, "GuildBossUI_NotYetAppearance"},
    {kGuildBossBattleStart_NonGuildMember, "GuildBossUI_NotInGuild_Message"},
};

}  // namespace

REGISTER_COMPONENT(GuildBossRankSlot);
REGISTER_COMPONENT(GuildBossRankRewardSlotUI);
REGISTER_COMPONENT(GuildBossUI);

// A uid of -1 marks an empty place, which still shows its rank and clear time. Row objects are
// used again for other places, so both Obj_Info and the empty label are set on each call; setting
// just one would leave the look of the previous place.
void GuildBossRankSlot::SetInfo(int rank, const GuildBossRankInfo& info, DragCamera& draggableCamera) {
    _info = info;
    const bool empty = info.uid == -1;
    Obj_Info->SetActive(!empty);
    Label_Empty->Owner().SetActive(empty);
    if (!empty) {
        Label_Level->SetText(Format("Lv.{0}", info.level));
        Label_Name->SetText(info.name);
        ForwardDrags(Owner(), draggableCamera);
        Sprite_GuildMark->SetSpriteName(GuildMarkSprite(info.mark));
    }
    Label_Rank->SetText(Format("Rank.{0}", rank));
    Label_ClearTime->SetText(GuildBossClearTimeText(info.guildClearTime));
}

void GuildBossRankSlot::OnDetailInfoButtonClick() {
    // Sends the uid from the last SetInfo, so the button follows whichever place the row shows
    // now.
    SendQueued<C2S_OtherGuildInfo>(_info.uid);
}

void GuildBossRankRewardSlotUI::SetInfo(const GuildBossRewardData& row) {
    Label_Rank->SetText(RewardRankText(row.RankMin, row.RankMax));
    Label_Count1->SetText(FormatNumber(row.PresentItemCount_1, "#,##0"));
    Label_Count2->SetText(FormatNumber(row.PresentItemCount_2, "#,##0"));
}

void GuildBossUI::OnCreated() {
    AddHandler(this, &GuildBossUI::Recv_S2C_GuildBossBattleStart);
    AddHandler(this, &GuildBossUI::Recv_S2C_GuildBossRank);
}

void GuildBossUI::SetInfo(const GuildBossInfo& info) {
    _info = info;
    const RowPtr<Hero> boss = Table<Hero>::GetProperty(kBossHeroID);
    // Without the hero row nothing below is updated, the guild's rank included; the labels keep
    // what they showed before.
    if (!boss) {
        return;
    }
    // The maximum is worked out from the hero table, as the reply brings only the current hit
    // points.
    const int32_t maxHP = GuildBossMaxHp(boss->MaxHP, boss->Grade);
    Sprite_BossIcon->SetSpriteName(boss->Icon);
    Label_BossName->SetText(Format("{0} {1} +5 Lv.30", boss->Title, boss->Name));
    Label_BossHP->SetText(Format("{0}/{1}", info.hp, maxHP));
    const std::string wait = SystemUtil::GetSecondsToString(info.waitTime);
    switch (info.state) {
        case kGuildBossState_SeasonWait:
            Label_BossState->SetText(GameText("GuildBossUI_Appearance", wait));
            // Before the season the boss is shown unhurt, so this overwrites the text set above
            // with the maximum on both sides, whatever info.hp holds.
            Label_BossHP->SetText(Format("{0}/{1}", maxHP, maxHP));
            Sprite_BossHPGage->SetFill(1.0f);
            Sprite_WaitTimeGage->SetFill(static_cast<float>(info.waitTime) / kWaitGaugeSeconds);
            break;
        case kGuildBossState_Live:
            Label_BossState->SetText(GameText("GuildBossUI_Escape", wait));
            // The casts keep the fraction: 250 of 1000 hit points fills 0.25, where whole-number
            // division would give 0.
            Sprite_BossHPGage->SetFill(static_cast<float>(info.hp) / static_cast<float>(maxHP));
            Sprite_WaitTimeGage->SetFill(static_cast<float>(info.waitTime) / kLiveGaugeSeconds);
            break;
        case kGuildBossState_Dead:
            Label_BossState->SetText(GameText("GuildBossUI_Complete", wait));
            Sprite_BossHPGage->SetFill(0.0f);
            Sprite_WaitTimeGage->SetFill(0.0f);
            break;
        default:
            break;
    }
    // Ranks arrive counted from 0, so 0 is shown as 1, and -1 means no rank yet. Any other
    // negative value leaves the label as it was.
    if (info.rank == -1) {
        Label_Rank->SetText(GameText("ArenaPanel_curSeasonRankLabel_NoneRank"));
    } else if (info.rank >= 0) {
        Label_Rank->SetText(GameText("GuildBossUI_Rank", FormatNumber(info.rank + 1, "#,##0")));
    }
}

void GuildBossUI::Show() {
    Screen::Show();
    // The reward panel starts closed each time the page opens, even if it was left open.
    Obj_GuildBossReward->SetActive(false);
    SendQueued<C2S_GuildBossRank>();
}

void GuildBossUI::OnBattleStartClick() {
    _isStartAsked = true;
    SendQueued<C2S_GuildBossBattleStart>();
}

void GuildBossUI::Recv_S2C_GuildBossBattleStart(const S2C_GuildBossBattleStart& reply) {
    // Any other would start a fight from wherever the player is, even from another battle.
    if (!std::exchange(_isStartAsked, false)) {
        Log::Error("A guild boss fight began that nobody asked for");
        return;
    }
    if (reply.result == kGuildBossBattleStart_Success) {
        BattleManager::Instance->GuildBossBattleStart(reply.bossHP);
        return;
    }
    ShowResultText(kStartRefusals, reply.result);
}

// A panel with more rows than the table is filled as far as the table goes; the rest stay hidden.
void GuildBossUI::OnGuildBossRewardListPress() {
    Obj_GuildBossReward->SetActive(true);
    const auto& rows = Table<GuildBossRewardData>::TableList();
    for (size_t k = 0; k < GuildBossRewardSlots.size(); ++k) {
        GuildBossRankRewardSlotUI& slot = *GuildBossRewardSlots[k];
        slot.Owner().SetActive(k < rows.size());
        if (k < rows.size()) {
            slot.SetInfo(*rows[k]);
        }
    }
    // Comes last, once it is settled which rows are shown.
    Table_Rewards->Reposition();
}

void GuildBossUI::OnGuildBossRewardListRelease() {
    Obj_GuildBossReward->SetActive(false);
}

std::vector<GuildBossRankSlot*> GuildBossUI::RankSlots() const {
    return _rankList->ShownSlots<GuildBossRankSlot>();
}

// The list starts again at the top.
void GuildBossUI::Recv_S2C_GuildBossRank(const S2C_GuildBossRank& reply) {
    // The page keeps its own copy because the callbacks below read _ranked again whenever a row is
    // bound, long after the reply has been handled.
    _ranked = reply.rankList;
    _rankList->Rebuild({.count = [this] { return static_cast<int>(_ranked.size()); },
                        .bind =
                            [this](Object& slot, int index) {
                                // The list index counts from 0 and the shown rank from 1, so index
                                // 0 becomes Rank.1.
                                slot.Get<GuildBossRankSlot>()->SetInfo(index + 1, _ranked[index],
                                                                       *_rankList->GetCamera());
                            }});
}

}  // namespace ff
