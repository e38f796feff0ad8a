// What the rows of both friend tabs share: the level, name, profile hero and time away of another player, and the
// drag areas that scroll their list.
#pragma once

#include <string>

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

struct PlayerFace {
    int level = 0;
    std::string nickname;
    int32_t heroTableID = -1;
    int64_t lastLoginSeconds = 0;
};

// Fills the labels and the icon. A hero that the table lacks leaves the icon as it was when `keepIcon` is set, and
// empties it otherwise.
void ShowPlayerFace(const PlayerFace& face, Label& level, Label& nickname, Label& lastLogin, Sprite& icon,
                    bool keepIcon);

// Every drag area below the row scrolls `camera` from now on.
void LinkDragAreas(Object& row, DragCamera* camera);

// The visit button of every row: the reply goes to the friends window, which opens the other player's lobby.
void VisitPlayer(int64_t uid);

}  // namespace ff
