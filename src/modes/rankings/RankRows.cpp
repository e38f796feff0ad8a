#include "modes/rankings/RankRows.h"

#include <array>

#include "core/text/Texts.h"

namespace ff {
namespace {

constexpr std::array<std::string_view, 3> kTrophies = {"trophy_1st", "trophy_2st", "trophy_3st"};

}  // namespace

void ShowPosition(Sprite& trophy, Label& rank, size_t index) {
    const bool isTop = index < kTrophies.size();
    trophy.Owner().SetActive(isTop);
    rank.Owner().SetActive(!isTop);
    if (isTop) {
        trophy.SetSpriteName(kTrophies[index]);
    } else {
        rank.SetText(GameText("Rank_Position", index + 1));
    }
}

void ForwardDrags(Object& row, DragForwarder& visitButton, DragCamera* camera) {
    if (DragForwarder* own = row.Get<DragForwarder>()) {
        own->SetCamera(camera);
    }
    visitButton.SetCamera(camera);
}

}  // namespace ff
