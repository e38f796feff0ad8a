#include "modes/tower/TowerWindow.h"

#include <algorithm>

namespace ff {
namespace {

// Half a row: the chosen floor sits in the middle of the view when the window cannot go on past it.
constexpr float kStepPerFloor = -TowerWindow::kRowHeight / 2.0f;

}  // namespace

TowerWindow OpenTowerWindow(int clearIndex, int floorCount, float cameraStartY) {
    TowerWindow window;
    window.selection = std::min(clearIndex + 1, floorCount);
    window.startSlot = std::max(0, std::min(window.selection - 1, floorCount - TowerWindow::kRows));
    window.cameraY = cameraStartY;
    if (window.startSlot < window.selection - 1) {
        window.cameraY += static_cast<float>(window.selection - window.startSlot) * kStepPerFloor;
    }
    return window;
}

}  // namespace ff
