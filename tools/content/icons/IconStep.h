// Composes the recipes in content/icons into the package's atlases and the guide book's pages.
#pragma once

#include "tools/content/pipeline/Step.h"

namespace ff::builder {

Step IconStep();

}  // namespace ff::builder
