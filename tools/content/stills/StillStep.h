// Paints the storybook's full pictures (the prologue, the loading screen, the chapter maps, the mailbox's corner) by
// setting up a place, its figures and a camera from content/stills, and taking the picture with the game's renderer.
#pragma once

#include "tools/content/pipeline/Step.h"

namespace ff::builder {

Step StillStep();

}  // namespace ff::builder
