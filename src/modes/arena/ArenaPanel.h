// The arena page: the player's record of the running season, the previous season's result and its reward, the time
// left in the season or until the next, the arena team, the season's rewards and its ranking. From here the player
// registers the selected party as the arena team and starts an arena battle; with the repeat on, opening the page
// starts the next battle at once.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "modes/seasons/ArenaRankRewardSlot.h"
#include "modes/seasons/SeasonPage.h"

namespace ff {

struct S2C_ArenaInfo;
struct S2C_GetArenaReward;
struct S2C_OtherUserInfo;

class ArenaPanel final : public Screen<ArenaPanel>, public SeasonStanding {
public:
    static constexpr int kArenaLevel = 5;

    void Show();
    void Hide();

    // Redraws the arena team and works out whether all five places are filled.
    void UpdateDeck();
    // Refreshes the record from the values held, while the page is shown.
    void UpdateArenaInfo();

    void SendArenaStart();
    void AutoArenaCancel();
    // Where the ranking's visit lands.
    void Recv_S2C_OtherUserInfo(const S2C_OtherUserInfo& reply);

    // The repeat of arena battles, which the preparation page sets.
    static bool& AutoRestart();

    CALLBACK(OnStartArena);
    CALLBACK(OnSetArenaDeckClick);
    CALLBACK(OnGetSeasonResult);
    CALLBACK(OnHeroManageButtonClick);

    // The rest of the record as the last reply gave it; 0 before the first.
    int16_t _arenaPoint = 0;
    int16_t _winCount = 0;
    int16_t _loseCount = 0;
    bool _bSetArenaDeck = false;

private:
    void OnCreated() override;
    void OnStarted() override;

    void RecvArenaInfo(const S2C_ArenaInfo& reply);
    void RecvGetArenaReward(const S2C_GetArenaReward& reply);
    void RestartCountdown();
    // The repeat's own checks as the page opens: the next battle, or a box and the repeat off.
    void AutoStart();

    FIELD(Object, _uiObj);
    FIELDS(Sprite, _card);
    FIELD(Label, _closeTimeLabel);
    FIELD(Label, _curSeasonUserCountLabel);
    FIELD(Label, _curSeasonRankLabel);
    FIELD(Label, _curSeasonPointLabel);
    FIELD(Label, _curSeasonWinCountLabel);
    FIELD(Label, _curSeasonWinAvrLabel);
    FIELD(Label, _preSeasonInfoLabel);
    FIELD(Button, _preSeasonRewardButton);
    FIELDS(Label, _arenaLabels);
    FIELDS(ArenaRankRewardSlot, _rankRewardSlots);
};

}  // namespace ff
