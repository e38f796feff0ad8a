// Where the tower's floor list opens: which floor is chosen, which floor the window of rows begins with, and how far
// down the camera starts so that the chosen floor is in view.
#pragma once

namespace ff {

struct TowerWindow {
    static constexpr int kRows = 6;
    static constexpr float kRowHeight = 201.0f;

    int selection = 0;  // The floor chosen, from 1; 0 for a tower of no floors.
    int startSlot = 0;  // How many floors lie above the window's first row.
    float cameraY = 0.0f;
};

// The next floor to climb, at most the top one, with the window around it. The window stops at the top of the tower,
// and at the first floor when there are fewer floors than rows.
TowerWindow OpenTowerWindow(int clearIndex, int floorCount, float cameraStartY);

}  // namespace ff
