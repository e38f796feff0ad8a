// What the rows of the two season rankings share: the first three wear a trophy instead of their position.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace ff {

struct S2C_OtherUserInfo;

// `index` counts from 0.
void ShowPosition(Sprite& trophy, Label& rank, size_t index);

// Before the row's first frame: dragging the row or its visit button scrolls the list, and the button says "Visit".
void StartRow(Object& row, DragForwarder& visitButton, Label& visitLabel, DragCamera* camera);

// Asks for that player's lobby; the reply goes to `land` if the player is still on the page that asked.
void AskToVisit(const std::string& nickname, void (*land)(const S2C_OtherUserInfo&));

}  // namespace ff
