// Synthesizes the recipes in content/sounds.
#pragma once

#include "tools/content/pipeline/Step.h"

namespace ff::builder {

Step SoundStep();

}  // namespace ff::builder
