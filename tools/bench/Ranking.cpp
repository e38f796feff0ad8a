// Scrolling the world boss's ranking, which shows its entries through a window of rows: with the few players of a new
// stand-in server, and with a full ranking of fifty.
#include "engine/scene/Object.h"
#include "modes/rankings/BossBattleRankPanel.h"
#include "server/Server.h"
#include "server/game/Request.h"
#include "tools/bench/Arranging.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Strokes.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::bench {
namespace {

using drive::Player;

constexpr std::string_view kList = "BossRankList";
constexpr float kStrokePoints = 450.0f;

struct Ranking {
    bool isFull;
    Samples frames;
};

std::pair<int, float> RankingPlace() {
    if (!BossBattleRankPanel::Instance || !BossBattleRankPanel::Instance->Camera()) {
        throw drive::Failure("there is no world boss ranking to scroll");
    }
    return {BossBattleRankPanel::Instance->List().StartSlot(),
            BossBattleRankPanel::Instance->Camera()->LocalPosition().y};
}

void Scroll(Player& player, Ranking& ranking) {
    const size_t wanted = ranking.isFull ? kWorldBossRanked : 0;
    player.GetServer().EditAccount([wanted](server::Request& request) { ArrangeWorldBoss(request, wanted); });
    RunScript(player, "forget\n tap Button_WorldBoss\n until received S2C_BossBattleRankList\n wait 1");
    const size_t rows = BossBattleRankPanel::Instance->Listed().size();
    if (ranking.isFull ? rows < kWorldBossRanked : rows >= kWorldBossRanked) {
        throw drive::Failure("the ranking holds {} rows", rows);
    }
    player.Draw();
    player.SetDrawing(true);
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        // The short list has room for one stroke, and is then dragged back.
        const bool goesBack = !ranking.isFull && stroke % 2 == 1;
        Stroke(player, kList, goesBack ? -kStrokePoints : kStrokePoints, &RankingPlace, ranking.frames);
    }
    player.SetDrawing(false);
    RunScript(player, "wait 1\n tap Button_Back\n until reachable Button_WorldBoss");
}

}  // namespace

void MeasureRanking(const Effort& effort, Report& report) {
    Player player;
    RunScript(player, "login veteran\n tap Button_Battle\n until reachable Button_WorldBoss");
    Ranking few{false};
    Ranking full{true};
    for (int round = 0; round < effort.listRounds; ++round) {
        Scroll(player, few);
        Scroll(player, full);
    }
    ReportScrolling(report, Figure::kRanking, full.frames, few.frames);
}

}  // namespace ff::bench
