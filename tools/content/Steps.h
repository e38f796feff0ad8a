// The game's content build, step by step.
#pragma once

#include "tools/content/pipeline/Pipeline.h"

namespace ff::builder {

Pipeline GamePipeline();

}  // namespace ff::builder
