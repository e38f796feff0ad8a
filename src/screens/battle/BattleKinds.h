// What each kind of battle is, in one table: the pages it is started from, how it repeats, opens, looks, ends and
// pays. The battle, the lobby and the mode screens read their kind's row instead of asking which kind it is; a kind's
// own code (its enemies, its start request, its result's reward) stays with the feature that has it.
#pragma once

#include <span>
#include <string_view>

#include "core/loading/LoadingUI.h"
#include "core/tables/Enums.h"
#include "net/protocol/BattleType.h"
#include "screens/battle/AutoRepeat.h"

namespace ff {

struct BattleKind {
    // Which of the player's chosen rows the battle is fought on: it names the battle screen's stage panel (for a
    // stage that another player holds, the opponent) and, for the adventure, the tower and the mining dungeon, the
    // enemies that the preparation page shows.
    enum class Ground { kNone, kAdventureStage, kTowerFloor, kDailyDungeon, kMiningDungeon, kOwnedStage };

    // What the preparation page shows of the fight ahead. The stage's block lists the ground's enemies.
    enum class ReadyBlock { kNone, kStage, kArena, kBoss, kDailyDungeon };

    // What the preparation page's Start button does.
    enum class Start {
        kNone,
        kAdventureMap,  // The map starts the chosen stage.
        kRequest,       // The battle asks the server itself.
        kModePage,      // The kind's mode page sends a request of its own and handles its refusal.
    };

    // How the battle begins once its scene has loaded.
    enum class Entrance {
        kNone,            // Never started.
        kHeroesRunIn,     // The heroes run in, and the camera glides to them.
        kFaceOff,         // Both sides stand ready; the fight starts after a short face-off.
        kFaceOffAndClip,  // As kFaceOff, and the fight waits for the camera's clip to end too.
        kEnemyEntrance,   // The enemy makes its entrance.
    };

    // The battle screen's panel. The stage's comes with the wave marker.
    enum class InfoPanel { kNone, kStage, kArena, kBoss };

    // How the end of the battle is told to the server.
    enum class Outcome {
        kWaves,      // Each won wave is reported; a loss is only shown, and giving up leaves.
        kArena,      // A win is reported as a wave. A loss is reported too, also when the player gives up.
        kWorldBoss,  // The damage dealt is reported however the battle ends, also when the player gives up.
        kGuildBoss,  // Every hit is reported as it lands; the end shows the guild boss's result.
        kMining,     // A win is reported on a message of its own; a loss is only shown.
        kPreview,    // Nothing is reported.
    };

    BattleType type;

    // --- Before

    // The page that it is started from and that the lobby opens again after it; none returns to the adventure map.
    LobbyPage modePage = LobbyPage::kStateNone;
    // The preparation page, for the kinds that have one.
    LobbyPage readyPage = LobbyPage::kStateNone;
    // Its flag in Service<AutoRepeat>(), for the kinds that can start again by themselves.
    bool AutoRepeat::*repeats = nullptr;
    // The preparation page offers the skill presets and stop rules of a repeated battle.
    bool hasAutoSetup = false;
    ReadyBlock readyBlock = ReadyBlock::kNone;
    Start start = Start::kNone;
    Ground ground = Ground::kNone;
    // The lobby stays up behind the battle's scene.
    bool keepsLobby = false;

    // --- Opening

    // Empty for the scene of the adventure stage's background.
    std::string_view scene{};
    LoadingUI::LoadingUIState loading = LoadingUI::LoadingUIState::kNone;
    Entrance entrance = Entrance::kNone;
    // Played on the main camera as the battle opens; empty plays none.
    std::string_view cameraClip{};
    // The heroes come from the arena's deck rather than the chosen party deck.
    bool arenaDeck = false;
    // Fought against the arena's clock: when it runs out, the side with more health left wins.
    bool timed = false;

    // --- The battle screen

    // Empty for the kinds that are never fought, which leave the screen as it was.
    std::string_view music{};
    InfoPanel panel = InfoPanel::kNone;

    // --- The end

    Outcome outcome = Outcome::kWaves;
    // The result is the arena's: a win or a loss, with topaz for the loser and no advice.
    bool arenaResult = false;
    // What a win adds to the mileage. The server's replies leave it out, so it must agree with what the server pays.
    int mileage = 0;
    // Where the lobby takes up again after the battle.
    LoadingUI::LoadingUIState returnTo = LoadingUI::LoadingUIState::kBattleLobby;

    bool IsStarted() const { return entrance != Entrance::kNone; }
    bool IsRepeating(const AutoRepeat& repeat) const { return repeats && repeat.*repeats; }
};

// The row of a kind. A value that is no kind, as a server may send, gets the row of eBattle_None.
const BattleKind& KindOf(BattleType type);

// Every row, in the order of BattleType.
std::span<const BattleKind> AllBattleKinds();

// Whether a table by kind, such as the one of BattleKind rows, has one row for each kind, in the order of their values.
// Each checks itself with it: static_assert(IsInKindOrder(kRows)).
template <class Row, size_t N>
constexpr bool IsInKindOrder(const Row (&rows)[N]) {
    if (N != kBattleTypeCount) {
        return false;
    }
    for (size_t i = 0; i < N; ++i) {
        if (rows[i].type != static_cast<BattleType>(i)) {
            return false;
        }
    }
    return true;
}

}  // namespace ff
