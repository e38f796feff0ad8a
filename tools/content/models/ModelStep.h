// The build step that makes every figure's model and portrait.
#pragma once

#include "tools/content/pipeline/Step.h"

namespace ff::builder {

// The models by name: each form of each recipe, and each hand-made .glb, which replaces the form of its name.
FileSet MakeModels(const Sources& sources);

void BuildModels(const Sources& sources, Output& output);

}  // namespace ff::builder
