// Scrolling the hero list, with few heroes and with many.
#include "core/inventory/CardInven.h"
#include "engine/scene/Object.h"
#include "engine/scene/Services.h"
#include "screens/lists/RecycledHeroList.h"
#include "server/Server.h"
#include "server/game/Request.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Samples.h"
#include "tools/bench/Strokes.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"

namespace ff::bench {
namespace {

using drive::Player;

constexpr std::string_view kList = "HeroListUI/_list";
constexpr float kStrokePoints = 450.0f;

struct Box {
    size_t heroes;
    // A short list has room for one stroke, and must then be dragged back.
    bool goesBackAndForth;
    Samples frames;
};

void OpenList(Player& player, size_t heroes) {
    player.GetServer().EditAccount([heroes](server::Request& request) {
        auto& owned = request.account.heroes;
        owned.resize(std::min(owned.size(), heroes));
    });
    RunScript(player, fmt::format("server heroes {}\n wait 0.5\n tap Button_Hero\n wait 0.5", heroes));
    if (const size_t held = CardInven::Instance->_list.size(); held != heroes) {
        throw drive::Failure("the list holds {} heroes, not {}", held, heroes);
    }
}

// Where the list is: its first shown entry, and its camera, which springs back by a row each time the window of rows
// moves on.
std::pair<int, float> HeroListPlace() {
    const std::vector<Object*> lists = drive::FindShown(kList);
    const RecycledHeroList* list = lists.empty() ? nullptr : lists.front()->Get<RecycledHeroList>();
    if (!list || !list->GetCamera()) {
        throw drive::Failure("there is no hero list to scroll");
    }
    return {list->StartSlot(), list->GetCamera()->LocalPosition().y};
}

void Scroll(Player& player, Box& box) {
    OpenList(player, box.heroes);
    player.Draw();
    player.SetDrawing(true);
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        Stroke(player, kList, box.goesBackAndForth && stroke % 2 == 1 ? -kStrokePoints : kStrokePoints, &HeroListPlace,
               box.frames);
    }
    player.SetDrawing(false);
    RunScript(player, "wait 1\n tap Button_Back");
}

}  // namespace

void MeasureList(const Effort& effort, Report& report) {
    Player player;
    RunScript(player, "login new");
    Box few{20, true};
    Box many{300, false};
    for (int round = 0; round < effort.listRounds; ++round) {
        Scroll(player, few);
        Scroll(player, many);
    }
    ReportScrolling(report, Figure::kList, many.frames, few.frames);
}

}  // namespace ff::bench
