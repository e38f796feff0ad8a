// The build steps for what surrounds the figures: places, props and effects.
#pragma once

#include "tools/content/pipeline/Step.h"

namespace ff::builder {

// Packages each <Place> as scenery/<name>.glb and each <Prop> as props/<name>.glb.
Step SceneryStep();

// Makes a template of each top-level element in content/effects. It may use every <Piece> of its folder.
Step EffectStep();

}  // namespace ff::builder
