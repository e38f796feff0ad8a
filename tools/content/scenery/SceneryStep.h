// The build steps for what surrounds the figures: places, props and effects.
#pragma once

#include "tools/content/pipeline/Step.h"

namespace ff::builder {

// Packages each <Place> as scenery/<name>.glb and each <Prop> as props/<name>.glb.
void BuildScenery(const Sources& sources, Output& output);

// Makes a template of each <Object> in content/effects, which may use every <Piece> there.
void BuildEffects(const Sources& sources, Output& output);

}  // namespace ff::builder
