/*
 * Runs the arena page: it asks the server for the season's standing, draws it from stored fields
 * and leads into a battle by hand or by repetition. Opening the page sends the requests, refreshes
 * the team and then either draws or, with the repeat flag on, tries the next battle at once.
 * Replies fill the fields and redraw the page if it is shown. A start by hand goes on to the
 * preparation screen, while a repeated one sends the battle request itself. Both read the team
 * flag that UpdateDeck sets, so that must have run first.
 */
#include "modes/arena/ArenaPanel.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/inventory/InventoryEvents.h"
#include "lobby/LobbyUI.h"
#include "modes/BattleReadyUI.h"
#include "modes/arena/ArenaRules.h"
#include "modes/seasons/SeasonRules.h"
#include "net/Requests.h"
#include "net/protocol/messages/Season.h"
#include "screens/battle/BattleChoices.h"
#include "screens/battle/BattleKinds.h"
#include "screens/battle/BattleSignals.h"
#include "screens/navigation/Navigation.h"
#include "startup/outside/SocialManager.h"

namespace ff {
namespace {

// In the order of `_arenaLabels`.
constexpr std::string_view kFixedTexts[] = {
    "ArenaPanel_ArenaRankInfo", "ArenaPanel_ArenaBattleInfo",    "ArenaPanel_HeroManagement",
    "ArenaPanel_GetReward",     "ArenaPanel_SetParty",           "ArenaPanel_StartArena",
    "ArenaPanel_RewardTip",     "ArenaPanel_CurSeasonInfoLabel", "ArenaPanel_ArenaReward",
};

}  // namespace

REGISTER_COMPONENT(ArenaPanel);

// Returns a reference, so assigning to AutoRestart() changes the shared flag in the service and
// not a copy.
bool& ArenaPanel::AutoRestart() {
    return Service<AutoRepeat>()._bArenaAutoRestart;
}

void ArenaPanel::OnCreated() {
    _bSetArenaDeck = false;
    Screen::Hide();
    JoinPage(LobbyPage::kArenaInfo, *this, {.show = [this] { Show(); }, .hide = [this] { Hide(); }});
    AddHandler(this, &ArenaPanel::RecvArenaInfo);
    AddHandler(this, &ArenaPanel::RecvGetArenaReward);
    Service<BattleSignals>().leavingLobby.Connect(*this, [this](BattleType battleType) {
        // The signal comes with a battle type, and only a type that belongs to the arena page
        // closes this panel.
        if (KindOf(battleType).modePage == LobbyPage::kArenaInfo) {
            Hide();
        }
    });
    Service<InventoryEvents>().deckTableArrived.Connect(*this, [this] {
        // A hidden panel can skip the new decks, because Show reads them again.
        if (IsShown()) {
            UpdateDeck();
        }
    });
    if (SocialManager::Instance) {
        SocialManager::Instance->arenaPoint = [] {
            // Looks the panel up at each call instead of capturing it, so the function gives 0
            // once no panel exists.
            return ArenaPanel::Instance ? static_cast<int64_t>(ArenaPanel::Instance->_arenaPoint) : 0;
        };
    }
}

void ArenaPanel::OnStarted() {
    _uiObj->SetActive(true);
    // Stops at the shorter of the two lists: there are nine texts, so a tenth label would keep its
    // own.
    for (size_t i = 0; i < _arenaLabels.size() && i < std::size(kFixedTexts); ++i) {
        _arenaLabels[i]->SetText(GameText(kFixedTexts[i]));
    }
    for (size_t k = 0; k < _rankRewardSlots.size(); ++k) {
        // Slots are numbered from 1, so the first slot gets 1.
        _rankRewardSlots[k]->SetSlot(static_cast<int>(k) + 1, eBattle_Arena);
    }
}

void ArenaPanel::Show() {
    Screen::Show();
    // The replies come later, so what is drawn or judged below still rests on the fields from the
    // last one.
    SendQueued<C2S_ArenaInfo>();
    SendQueued<C2S_ArenaRankList>();
    // Must come before AutoStart, which reads the team flag that this sets.
    UpdateDeck();
    if (!AutoRestart()) {
        UpdateArenaInfo();
        return;
    }
    AutoStart();
}

void ArenaPanel::Hide() {
    Screen::Hide();
}

// Judged on the last reply, which the two requests just sent have not replaced yet. The level and the families were
// checked when the repeat began.
void ArenaPanel::AutoStart() {
    if (_startTime > 0) {
        ShowGameText("ArenaPanel_PrepareNextSeason_Message");
        // Every refusal here clears the flag; left on, the next opening of the page would try the
        // same start again.
        AutoRestart() = false;
        return;
    }
    if (!_bSetArenaDeck) {
        ShowGameText("ArenaPanel_IsNotRegisterParty_Message");
        AutoRestart() = false;
        return;
    }
    if (UserInfo::Instance->_sp <= 0) {
        ShowGameText("ArenaPanel_NeedKey_Message");
        AutoRestart() = false;
    } else {
        LobbyUI::Instance->_missionNumber = -1;
        BattleManager::Instance->Send_C2S_BattleStart(eBattle_Arena, 0);
    }
    UpdateArenaInfo();
}

void ArenaPanel::UpdateDeck() {
    // Taken as complete until an empty entry is met; a single one turns the flag false for the
    // whole team, while the loop goes on to draw the other icons.
    _bSetArenaDeck = true;
    const std::span<const int16_t> deck = CardInven::Instance->Deck(CardInven::kArenaDeck);
    for (size_t i = 0; i < _card.size() && i < deck.size(); ++i) {
        Sprite& icon = *_card[i];
        if (deck[i] == CardInven::kEmptyPosition) {
            icon.Owner().SetActive(false);
            _bSetArenaDeck = false;
            continue;
        }
        // A hero without a row keeps the picture it had.
        if (const RowPtr<Hero> row = Table<Hero>::GetProperty(CardInven::Instance->GetCardBaseUID(deck[i]))) {
            icon.Owner().SetActive(true);
            icon.SetSpriteName(row->Icon);
        }
    }
}

void ArenaPanel::UpdateArenaInfo() {
    // A reply that arrives while the page is closed has already been stored, so nothing is lost by
    // not drawing it.
    if (!IsShown()) {
        return;
    }
    RestartCountdown();
    // A shown rank of 0 means no rank here, and chooses the text without one.
    const int32_t cur = ShownRank(_curSeasonRank);
    const int32_t pre = ShownRank(_preSeasonRank);
    _curSeasonUserCountLabel->SetText(Format("{0}", _curSeasonUserCount));
    _curSeasonRankLabel->SetText(cur != 0 ? GameText("ArenaPanel_curSeasonRankLabel", cur, _curSeasonRankAvr)
                                          : GameText("ArenaPanel_curSeasonRankLabel_NoneRank"));
    _curSeasonPointLabel->SetText(Format("{0}", _arenaPoint));
    _curSeasonWinCountLabel->SetText(Format("{0}", _winCount));
    _curSeasonWinAvrLabel->SetText(WinRateText(cur, _winCount, _loseCount));
    _preSeasonInfoLabel->SetText(GameText(
        pre != 0 ? "ArenaPanel_preSeasonInfoLabel" : "ArenaPanel_preSeasonInfoLabel_NoneRank", pre, _preSeasonRankAvr));
    // Any value but 1 leaves the button on; the server's reply then decides whether the reward is
    // paid.
    _preSeasonRewardButton->SetEnabled(_getPreSeason != 1);
}

void ArenaPanel::RestartCountdown() {
    // Each redraw replaces the countdown, so that one at a time writes the label and asks for the
    // standing when it ends.
    StopRoutine(kCountdownRoutine);
    // The request of a countdown that ran out is not queued, and so is not sent again if it is lost.
    StartRoutine(kCountdownRoutine, RunSeasonCountdown({.label = _closeTimeLabel.Get(),
                                                        .endTime = &_endTime,
                                                        .startTime = &_startTime,
                                                        .endKey = "ArenaPanel_CloseTimeLabel_End",
                                                        .startKey = "ArenaPanel_CloseTimeLabel_Start",
                                                        .onEnded = [] { Send<C2S_ArenaInfo>(); },
                                                        .onStarted = [] { Send<C2S_ArenaInfo>(); }}));
}

void ArenaPanel::RecvArenaInfo(const S2C_ArenaInfo& reply) {
    ReadStanding(reply);
    _arenaPoint = reply.arenaPoint;
    _winCount = reply.winCount;
    _loseCount = reply.loseCount;
    // Comes after all the fields are set, as the redraw reads nothing from the reply itself.
    UpdateArenaInfo();
    WaitUI::SetShown(false);
}

// The checks run in order and the first to fail shows its message, so a player with several
// obstacles hears of one at a time. Passing them all sends nothing yet: it opens the preparation
// screen, whose own button starts the battle.
void ArenaPanel::OnStartArena() {
    if (_startTime > 0) {
        ShowGameText("ArenaPanel_PrepareNextSeason_Message");
        return;
    }
    if (UserInfo::Instance->_level < kArenaLevel) {
        ShowGameText("ArenaPanel_IsNotLevel5_Message");
        return;
    }
    // Checks the deck as it is now, whereas the flag dates from the last UpdateDeck; either one
    // can stop the start.
    const TeamCheck team = CheckArenaTeam(CardInven::Instance->Deck(CardInven::kArenaDeck));
    // A hero who has left the box, or has no row, leaves an empty place.
    if (!_bSetArenaDeck || team == TeamCheck::kIncomplete) {
        ShowGameText("ArenaPanel_IsNotRegisterParty_Message");
        return;
    }
    if (team == TeamCheck::kSameFamily) {
        ShowGameText("CantStartArena_SameEvolutionGroup");
        return;
    }
    // One is enough to go on; 0 or less is refused.
    if (UserInfo::Instance->_sp <= 0) {
        ShowGameText("ArenaPanel_NeedKey_Message");
        return;
    }
    BattleReadyUI::Instance->Show(eBattle_Arena, GameText("ArenaPanel_UseKey_Message"));
}

void ArenaPanel::OnSetArenaDeckClick() {
    if (UserInfo::Instance->_level < kArenaLevel) {
        ShowGameText("ArenaPanel_IsNotLevel5_Message");
        return;
    }
    // This is the party selected for ordinary battles, which is about to become the arena team, so
    // it is judged and not the present arena deck.
    const std::span<const int16_t> party = CardInven::Instance->SelectedDeck();
    switch (CheckArenaTeam(party)) {
        case TeamCheck::kIncomplete:
            ShowGameText("ArenaPanel_SetFiveHero_Message");
            return;
        case TeamCheck::kSameFamily:
            ShowGameText("CantSetArenaDeck_SameEvolutionGroup");
            return;
        case TeamCheck::kWhole:
            break;
    }
    // Compared place by place, so order counts: slots 3, 7, 1, 4, 9 against 7, 3, 1, 4, 9 are a
    // different team and are sent.
    if (std::ranges::equal(party, CardInven::Instance->Deck(CardInven::kArenaDeck))) {
        ShowGameText("ArenaPanel_SameParty_Message");
        return;
    }
    // The server takes the selected party; the icons follow the deck record that it sends back. The request is
    // numbered, so that a line cut before the server has read it sends it again and the team the player was told of
    // is the one that is kept.
    ShowGameText("ArenaPanel_RegisteredArenaParty_Message");
    SendQueued<C2S_SetArenaDeck>();
}

void ArenaPanel::OnGetSeasonResult() {
    SendQueued<C2S_GetArenaReward>();
}

void ArenaPanel::RecvGetArenaReward(const S2C_GetArenaReward& reply) {
    // Taken down before the test below, so the waiting sign does not stay up when the player has
    // left the page.
    WaitUI::SetShown(false);
    if (!IsShown()) {
        return;
    }
    ShowRewardReply(reply.result == eGetArenaRewardSuccess, reply.rewardCount, *_preSeasonRewardButton,
                    {.paid = "ArenaPanel_GetReward_Message", .refused = "ArenaPanel_AlreadyReward_Message"});
}

void ArenaPanel::OnHeroManageButtonClick() {
    LeaveForHeroes(Owner());
}

void ArenaPanel::Recv_S2C_OtherUserInfo(const S2C_OtherUserInfo& reply) {
    LeaveForVisit(Owner(), reply);
}

// Sends at once, without the season, team and key checks that OnStartArena and AutoStart make.
void ArenaPanel::SendArenaStart() {
    BattleManager::Instance->Send_C2S_BattleStart(eBattle_Arena, 0);
}

// Clears two flags, the arena's own and _bAutoMission, and leaves a battle already running as it
// is.
void ArenaPanel::AutoArenaCancel() {
    AutoRestart() = false;
    Service<AutoRepeat>()._bAutoMission = false;
}

}  // namespace ff
