// The world boss page: the season's boss, the player's damage points, rank and play points, the previous season's
// result and its reward, the time left in the season or until the next, the season's rewards and its ranking. From
// here the player starts a battle through the preparation page or, to repeat it, through a question; with the repeat
// on, opening the page starts the next battle at once.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "modes/seasons/ArenaRankRewardSlot.h"
#include "modes/seasons/SeasonPage.h"

namespace ff {

struct S2C_BossBattleInfo;
struct S2C_GetBossBattleReward;
struct S2C_OtherUserInfo;

class BossBattlePanel final : public Screen<BossBattlePanel>, public SeasonStanding {
public:
    static constexpr int kBossLevel = 10;

    void Show();
    void Hide();

    // Shows the boss of that hero row; an unknown row changes nothing.
    void UpdateBossInfo(int tableID);
    // Where the ranking's visit lands.
    void Recv_S2C_OtherUserInfo(const S2C_OtherUserInfo& reply);

    // The repeat of world boss battles, which the preparation page and the repeat question set.
    static bool& AutoRestart();

    // The preparation page's start, and the repeat question's once it is accepted.
    CALLBACK(SendStartBossBattle);
    CALLBACK(AutoBossBattleCancel);
    CALLBACK(OnAutoReplayAccepted);

    CALLBACK(OnStartBossBattleClick);
    CALLBACK(OnAutoRestartClick);
    CALLBACK(OnGetSeasonResult);
    CALLBACK(OnHeroManageButtonClick);

    // The rest of the record as the last reply gave it; 0 before the first.
    int64_t _point = 0;
    int16_t _playPoint = 0;

private:
    void OnCreated() override;
    void OnStarted() override;

    void RecvBossBattleInfo(const S2C_BossBattleInfo& reply);
    void RecvGetBossBattleReward(const S2C_GetBossBattleReward& reply);
    void ShowRecord();
    void RestartCountdown();
    // The season's and the play points' refusals, which also end the repeat. True when the battle may start.
    bool MayStart();

    FIELD(Label, _closeTimeLabel);
    FIELD(Label, _curSeasonUserCountLabel);
    FIELD(Label, _curSeasonRankLabel);
    FIELD(Label, _curSeasonPointLabel);
    FIELD(Label, _preSeasonInfoLabel);
    FIELD(Label, _playPointLabel);
    FIELD(Button, _preSeasonRewardButton);
    FIELD(Sprite, Sprite_BossIcon);
    FIELD(Label, Label_BossName);
    FIELDS(Label, _labels);
    FIELDS(ArenaRankRewardSlot, _rankRewardSlots);
};

}  // namespace ff
