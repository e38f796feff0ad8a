// Commands that start a battle as its mode screen would, and return once the battle's scene is set up.
#include "battle/manager/BattleManager.h"
#include "core/data/Table.h"
#include "core/loading/LoadingUI.h"
#include "core/util/Constants.h"
#include "lobby/LobbyUI.h"
#include "modes/tower/TowerUI.h"
#include "net/Network.h"
#include "net/Requests.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Guild.h"
#include "screens/battle/BattleChoices.h"
#include "screens/battle/BattleKinds.h"
#include "screens/navigation/Navigation.h"
#include "social/guild/GuildBossUI.h"
#include "tools/drive/Commands.h"

namespace ff::drive {
namespace {

void AwaitScene(Player& player) {
    player.Until([] { return LoadingUI::Instance->IsShown(); }, "the battle starts loading");
    player.Until([] { return !LoadingUI::Instance->IsShown(); }, "the battle has loaded");
}

// A player starts a kind from its own page, and reaches that page by going back from any other: a mine battle, say,
// ends on the mine's page, which a start of the world boss straight from there would leave standing over the fight.
void LeaveOtherPages(BattleType starting) {
    const LobbyPage ownPage = KindOf(starting).modePage;
    const auto isAtAStart = [ownPage] {
        const std::optional<LobbyPage> page = CurrentPage();
        return !page || page == LobbyPage::kLobby || page == LobbyPage::kBattleLobby || page == ownPage;
    };
    constexpr int kMostSteps = 10;
    for (int step = 0; step < kMostSteps && !isAtAStart(); ++step) {
        const std::optional<LobbyPage> before = CurrentPage();
        GoBack();
        if (CurrentPage() == before) {
            return;
        }
    }
}

// `ask` sends the request. Its reply is read here only to fail on a refusal: the page that asked starts the battle.
template <class Reply>
void AwaitAcceptance(Player& player, const std::function<void()>& ask) {
    std::optional<Reply> reply;
    const Connections listener;
    Service<NetworkTraffic>().received.Connect(listener, [&reply](const CPacket& packet) {
        if (packet.getType() == Reply::kType) {
            CPacket copy;
            copy.SetBuffer(packet.getBuffer(), 0, packet.getSize());
            reply = Decode<Reply>(copy);
        }
    });
    ask();
    player.Until([&reply] { return reply.has_value(); }, "the server answers the start");
    if (reply->result != 0) {
        throw Failure("the server refuses the start with result {}", static_cast<int>(reply->result));
    }
}

template <class Reply, class Request>
void AskToStart(Player& player, const Request& request) {
    AwaitAcceptance<Reply>(player, [&request] { SendQueued(request); });
}

// The map remembers the chapter and the stage that the player chose on it, and the result's Replay and Next go on
// from there, so the stage is chosen as a tap on the map would choose it.
void StartAdventure(Player& player, Words& words) {
    const int stage = words.TakeNumber<int>();
    if (stage < 1) {
        throw Failure("stages count from 1");
    }
    LeaveOtherPages(eBattle_Mission);
    LobbyUI* lobby = LobbyUI::Instance.Get();
    if (!lobby) {
        throw Failure("there is no lobby to start the stage from");
    }
    lobby->_missionPage = (stage - 1) / kStagesPerPage;
    lobby->_missionNumber = stage - lobby->_missionPage * kStagesPerPage;
    if (!lobby->SendMissionStart()) {
        throw Failure("the game offers no stage {}", stage);
    }
    AwaitScene(player);
}

template <BattleType kType>
void StartThroughManager(Player& player, Words&) {
    LeaveOtherPages(kType);
    BattleManager::Instance->Send_C2S_BattleStart(kType, 0);
    AwaitScene(player);
}

void StartTower(Player& player, Words& words) {
    const int floor = words.TakeNumber<int>();
    LeaveOtherPages(eBattle_Tower);
    // The tower's page takes the reply and starts the battle on the floor that it has chosen.
    TowerUI::Instance->OnSlected(floor);
    AskToStart<S2C_Tower_BattleStart>(player, C2S_Tower_BattleStart{floor});
    AwaitScene(player);
}

void StartDailyDungeon(Player& player, Words& words) {
    const int row = words.TakeNumber<int>();
    LeaveOtherPages(eBattle_DailyDungeon);
    Service<StageSelection>().SelectDailyDungeonData = Table<DailyDungeonData>::GetProperty(row);
    // The daily dungeon's page takes the reply and starts the battle on the chosen row.
    AskToStart<S2C_DailyDungeonBattleStart>(player, C2S_DailyDungeonBattleStart{row});
    AwaitScene(player);
}

void StartMining(Player& player, Words& words) {
    const int row = words.TakeNumber<int>();
    LeaveOtherPages(eBattle_MiningDungeon);
    Service<StageSelection>().SelectMiningDungeonData = Table<MiningDungeonData>::GetProperty(row);
    // The mine's own page has hidden the lobby by now, so its start does not.
    LobbyUI::Instance->Hide();
    AskToStart<S2C_MiningDungeonStart>(player, C2S_MiningDungeonStart{row});
    AwaitScene(player);
}

void StartGuildBoss(Player& player, Words&) {
    LeaveOtherPages(eBattle_GuildBoss);
    GuildBossUI* page = GuildBossUI::Instance.Get();
    if (!page) {
        throw Failure("there is no guild boss page to start the fight from");
    }
    // The page starts only a fight that it asked for itself.
    AwaitAcceptance<S2C_GuildBossBattleStart>(player, [page] { page->OnBattleStartClick(); });
    AwaitScene(player);
}

void StartPreview(Player& player, Words& words) {
    LeaveOtherPages(eBattle_PreViewMode);
    BattleManager::Instance->PreViewModeStart(words.TakeNumber<int>());
    AwaitScene(player);
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"battle adventure", "STAGE", StartAdventure},
    {"battle arena", "", StartThroughManager<eBattle_Arena>},
    {"battle worldboss", "", StartThroughManager<eBattle_Boss>},
    {"battle tower", "FLOOR", StartTower},
    {"battle daily", "ROW", StartDailyDungeon},
    {"battle mining", "ROW", StartMining},
    {"battle guildboss", "", StartGuildBoss},
    {"battle preview", "HERO", StartPreview},
});

}  // namespace
}  // namespace ff::drive
