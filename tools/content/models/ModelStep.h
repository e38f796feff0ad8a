// The build step that makes every figure's model and portrait.
#pragma once

#include "tools/content/pipeline/Step.h"

namespace ff::builder {

// A hand-made .glb among the recipes replaces the model of its name.
Step ModelStep();

}  // namespace ff::builder
