// Scrolling the hero list, with few heroes and with many.
#include "core/inventory/CardInven.h"
#include "engine/scene/Object.h"
#include "engine/scene/Services.h"
#include "screens/lists/RecycledHeroList.h"
#include "server/Server.h"
#include "server/game/Request.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Samples.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"

namespace ff::bench {
namespace {

using drive::Player;

constexpr std::string_view kList = "HeroListUI/_list";
constexpr int kStrokes = 6;
constexpr int kFramesPerStroke = 15;
constexpr float kStrokePoints = 450.0f;
// A stroke that moves the list less than this, and shows no new rows, did not scroll it: its frames measure nothing.
constexpr float kLeastShift = 100.0f;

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
std::pair<int, float> ListPlace() {
    const std::vector<Object*> lists = drive::FindShown(kList);
    const RecycledHeroList* list = lists.empty() ? nullptr : lists.front()->Get<RecycledHeroList>();
    if (!list || !list->GetCamera()) {
        throw drive::Failure("there is no hero list to scroll");
    }
    return {list->StartSlot(), list->GetCamera()->LocalPosition().y};
}

void Stroke(Player& player, float distance, Samples& frames) {
    const Vec2 start = drive::DragPoint(kList);
    const auto [firstBefore, cameraBefore] = ListPlace();
    player.PressAt(start);
    for (int frame = 1; frame <= kFramesPerStroke; ++frame) {
        const Vec2 point = start + Vec2(0.0f, distance * static_cast<float>(frame) / kFramesPerStroke);
        frames.Add(MillisecondsOf([&] { player.MoveTo(point); }));
    }
    const auto [firstAfter, cameraAfter] = ListPlace();
    if (firstAfter == firstBefore && std::abs(cameraAfter - cameraBefore) < kLeastShift) {
        throw drive::Failure("a stroke did not scroll the hero list");
    }
    player.Release();
}

void Scroll(Player& player, Box& box) {
    OpenList(player, box.heroes);
    player.Draw();
    player.SetDrawing(true);
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        Stroke(player, box.goesBackAndForth && stroke % 2 == 1 ? -kStrokePoints : kStrokePoints, box.frames);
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
    report.Add(Figure::kList, many.frames.Median() / few.frames.Median(),
               fmt::format("{:.2f} ms over {:.2f} ms; 99th percentiles {:.1f} and {:.1f} ms", many.frames.Median(),
                           few.frames.Median(), many.frames.Percentile(99), few.frames.Percentile(99)));
}

}  // namespace ff::bench
