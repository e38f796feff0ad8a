#include "modes/boss/BossBattlePanel.h"

#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/tables/HeroRows.h"
#include "lobby/LobbyUI.h"
#include "modes/BattleReadyUI.h"
#include "modes/seasons/SeasonRules.h"
#include "net/Requests.h"
#include "net/protocol/messages/Season.h"
#include "screens/battle/BattleChoices.h"
#include "screens/battle/BattleKinds.h"
#include "screens/battle/BattleSignals.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

constexpr int kSeasonInfoLabel = 2;

// In the order of `_labels`; the season's heading may be left out of the layout.
constexpr std::string_view kFixedTexts[] = {
    "BossBattlePanel_RankInfo",       "BossBattlePanel_MyInfo",      "BossBattlePanel_SeasonInfo",
    "BossBattlePanel_RewardInfo",     "BossBattlePanel_Reward",      "BossBattlePanel_GetReward",
    "BossBattlePanel_HeroManagement", "BossBattlePanel_BattleStart",
};

}  // namespace

REGISTER_COMPONENT(BossBattlePanel);

bool& BossBattlePanel::AutoRestart() {
    return Service<AutoRepeat>()._bBossAutoRestart;
}

void BossBattlePanel::OnCreated() {
    JoinPage(LobbyPage::kBossBattleInfo, *this, {.show = [this] { Show(); }, .hide = [this] { Hide(); }});
    AddHandler(this, &BossBattlePanel::RecvBossBattleInfo);
    AddHandler(this, &BossBattlePanel::RecvGetBossBattleReward);
    Service<BattleSignals>().leavingLobby.Connect(*this, [this](BattleType battleType) {
        if (KindOf(battleType).modePage == LobbyPage::kBossBattleInfo) {
            Hide();
        }
    });
    Service<BattleSignals>().worldBossChosen.Connect(*this, &BossBattlePanel::UpdateBossInfo);
    Screen::Hide();
}

void BossBattlePanel::OnStarted() {
    // A layout without the season's heading has one label fewer, and the later ones move up.
    const bool hasSeasonInfo = _labels.size() >= std::size(kFixedTexts);
    size_t label = 0;
    for (size_t i = 0; i < std::size(kFixedTexts) && label < _labels.size(); ++i) {
        if (i == kSeasonInfoLabel && !hasSeasonInfo) {
            continue;
        }
        _labels[label++]->SetText(GameText(kFixedTexts[i]));
    }
    for (size_t k = 0; k < _rankRewardSlots.size(); ++k) {
        _rankRewardSlots[k]->SetSlot(static_cast<int>(k) + 1, eBattle_Boss);
    }
}

void BossBattlePanel::Show() {
    Screen::Show();
    SendQueued<C2S_BossBattleInfo>();
    SendQueued<C2S_BossBattleRankList>();
    // Judged on the last reply; the server refuses a start without play points, which ends the repeat.
    if (AutoRestart() && MayStart()) {
        LobbyUI::Instance->_missionNumber = -1;
        BattleManager::Instance->Send_C2S_BattleStart(eBattle_Boss, 0);
    }
}

void BossBattlePanel::Hide() {
    Screen::Hide();
}

bool BossBattlePanel::MayStart() {
    if (_startTime > 0) {
        ShowGameText("BossBattlePanel_PrepareSeason_Message");
        AutoRestart() = false;
        return false;
    }
    if (_playPoint <= 0) {
        ShowGameText("BossBattlePanel_NotEnoughPlayPoint_Message");
        AutoRestart() = false;
        return false;
    }
    return true;
}

void BossBattlePanel::RecvBossBattleInfo(const S2C_BossBattleInfo& reply) {
    ReadStanding(reply);
    _point = reply.point;
    _playPoint = reply.playPoint;
    if (BattleManager::Instance) {
        BattleManager::Instance->_bossHeroTableID = reply.bossHeroID;
    }
    UpdateBossInfo(reply.bossHeroID);
    _preSeasonRewardButton->SetEnabled(_getPreSeason != 1);
    // A hidden page keeps its labels until the next reply that finds it shown.
    if (IsShown()) {
        RestartCountdown();
        ShowRecord();
    }
}

void BossBattlePanel::ShowRecord() {
    const int32_t cur = ShownRank(_curSeasonRank);
    const int32_t pre = ShownRank(_preSeasonRank);
    _curSeasonUserCountLabel->SetText(Format("{0}", _curSeasonUserCount));
    _curSeasonRankLabel->SetText(cur != 0 ? GameText("BossBattlePanel_Rank", cur, _curSeasonRankAvr)
                                          : GameText("BossBattlePanel_RankNone"));
    _curSeasonPointLabel->SetText(FormatNumber(_point, "#,##0"));
    _preSeasonInfoLabel->SetText(GameText(
        pre != 0 ? "BossBattlePanel_PreSeasonRecord" : "BossBattlePanel_PreSeasonRecordNone", pre, _preSeasonRankAvr));
    _playPointLabel->SetText(Format("{0}/10", _playPoint));
}

void BossBattlePanel::RestartCountdown() {
    StopRoutine(kCountdownRoutine);
    // At the season's end the request waits its turn under the busy indicator; at the next start it goes at once.
    StartRoutine(kCountdownRoutine, RunSeasonCountdown({.label = _closeTimeLabel.Get(),
                                                        .endTime = &_endTime,
                                                        .startTime = &_startTime,
                                                        .endKey = "BossBattlePanel_SeasonEnd",
                                                        .startKey = "BossBattlePanel_SeasonStart",
                                                        .onEnded = [] { SendQueued<C2S_BossBattleInfo>(); },
                                                        .onStarted = [] { Send<C2S_BossBattleInfo>(); }}));
}

void BossBattlePanel::UpdateBossInfo(int tableID) {
    if (const RowPtr<Hero> row = Table<Hero>::GetProperty(tableID)) {
        Sprite_BossIcon->SetSpriteName(row->Icon);
        Label_BossName->SetText(row->Name);
    }
}

void BossBattlePanel::OnStartBossBattleClick() {
    if (_startTime > 0) {
        ShowGameText("BossBattlePanel_PrepareSeason_Message");
        AutoRestart() = false;
        return;
    }
    // The level refusal leaves the repeat as it was.
    if (UserInfo::Instance->_level < kBossLevel) {
        ShowGameText("BossBattlePanel_IsNotLevel10_Message");
        return;
    }
    if (MayStart()) {
        BattleReadyUI::Instance->Show(eBattle_Boss, GameText("BossBattlePanel_UsePlayPoint_Message"));
    }
}

// The question skips the preparation page, so the battle takes the party selected now. The repeat comes on only
// when the player accepts: the back key closes the question without its Cancel.
void BossBattlePanel::OnAutoRestartClick() {
    if (!MayStart()) {
        return;
    }
    MessageBoxUI::Instance->PushMessageBox(GameText("BossBattlePanel_AutoReplay_Message"), &Owner(),
                                           "OnAutoReplayAccepted", GameText("BossBattlePanel_OK_Button"), &Owner(),
                                           "AutoBossBattleCancel", GameText("BossBattlePanel_Cancle_Button"));
}

void BossBattlePanel::OnAutoReplayAccepted() {
    AutoRestart() = true;
    SendStartBossBattle();
}

void BossBattlePanel::SendStartBossBattle() {
    BattleManager::Instance->Send_C2S_BattleStart(eBattle_Boss, 0);
}

void BossBattlePanel::AutoBossBattleCancel() {
    AutoRestart() = false;
    Service<AutoRepeat>()._bAutoMission = false;
}

void BossBattlePanel::OnGetSeasonResult() {
    // Sent at once, not queued: there is no busy indicator, and a lost request is not sent again.
    if (_getPreSeason == 0) {
        Send<C2S_GetBossBattleReward>();
    }
}

void BossBattlePanel::RecvGetBossBattleReward(const S2C_GetBossBattleReward& reply) {
    if (!IsShown()) {
        return;
    }
    ShowRewardReply(
        reply.result == eGetBossBattleRewardSuccess, reply.rewardCount, *_preSeasonRewardButton,
        {.paid = "BossBattlePanel_GetReward_Message", .refused = "BossBattlePanel_AlreadyGetReward_Message"});
}

void BossBattlePanel::OnHeroManageButtonClick() {
    LeaveForHeroes(Owner());
}

void BossBattlePanel::Recv_S2C_OtherUserInfo(const S2C_OtherUserInfo& reply) {
    LeaveForVisit(Owner(), reply);
}

}  // namespace ff
