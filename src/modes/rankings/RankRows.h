// What the rows of the two season rankings share: the first three wear a trophy instead of their position.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

// `index` counts from 0.
void ShowPosition(Sprite& trophy, Label& rank, size_t index);

// Dragging the row or its visit button scrolls the list.
void ForwardDrags(Object& row, DragForwarder& visitButton, DragCamera* camera);

}  // namespace ff
