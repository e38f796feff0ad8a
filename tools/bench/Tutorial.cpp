// A lobby frame under the tutorial's overlay, with the hole over a button and the button's copy above the overlay,
// against the same frame without them.
#include "engine/scene/Object.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Widget.h"
#include "shop/tutorial/TutorialUI.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Samples.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::bench {
namespace {

using drive::Failure;
using drive::Player;

constexpr std::string_view kTarget = "Button_Hero";
constexpr int kFramesPerTurn = 30;

Object& Part(Object& tutorial, std::string_view name) {
    Object* part = tutorial.Find(name);
    if (!part) {
        throw Failure("the tutorial's layout has no {}", name);
    }
    return *part;
}

// Lays the director's own overlay as a step that points at the target does: the hole over it and a copy of its
// looks on top. A veteran has no step left to play, so nothing else moves it.
Object& LayOverlay() {
    if (!TutorialUI::Instance) {
        throw Failure("the tutorial's director is not in the scene");
    }
    Object& tutorial = TutorialUI::Instance->Owner();
    tutorial.SetActive(true);
    Object& target = *drive::FindShown(kTarget).front();
    const auto* area = target.GetInChildren<HitArea>();
    if (!area) {
        throw Failure("{} cannot be pointed at", kTarget);
    }
    Object& overlay = Part(tutorial, "_uiObj");
    overlay.SetActive(true);
    Part(tutorial, "_dialogueRoot").SetActive(false);
    Object& hole = Part(tutorial, "_buttonRoot");
    hole.SetActive(true);
    hole.SetPosition(target.Position());
    Part(tutorial, "_buttonCollider").Get<HitArea>()->SetSize(area->Size());
    Object* copy = CopyLooks(target, Part(tutorial, "_layerObjectRoot"));
    if (!copy) {
        throw Failure("{} cannot be copied", kTarget);
    }
    copy->SetPosition(target.Position());
    return overlay;
}

}  // namespace

void MeasureTutorial(const Effort& effort, Report& report) {
    Player player;
    RunScript(player, "login veteran\n wait 1");
    Object& overlay = LayOverlay();
    player.Step();
    if (!drive::IsShown("_backSprite") || !drive::IsReachable("_buttonCollider")) {
        throw Failure("the tutorial's overlay does not lie over the lobby with its hole open");
    }
    player.Draw();

    Samples with;
    Samples without;
    for (int turn = 0; turn < effort.listRounds * 4; ++turn) {
        const bool shown = turn % 2 == 0;
        overlay.SetActive(shown);
        player.Step();
        player.Draw();
        for (int frame = 0; frame < kFramesPerTurn; ++frame) {
            (shown ? with : without).Add(MillisecondsOf([&] {
                player.Step();
                player.Draw();
            }));
        }
    }
    report.Add(Figure::kTutorial, with.Median() / without.Median(),
               fmt::format("{:.2f} ms over {:.2f} ms, pointing at {}", with.Median(), without.Median(), kTarget));
}

}  // namespace ff::bench
