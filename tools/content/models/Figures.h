// Heroes and monsters: from a <Figure> recipe to a skinned, animated model for each of its forms.
#pragma once

#include "tools/content/sculpt/GlbFile.h"
#include "tools/content/sculpt/Recipes.h"

namespace ff::builder {

// One model of a figure. A hero has one for each grade, and rank 7 is the awakened one.
struct Form {
    Element figure;
    // As a hero row's Res names it: "H01_3", "M01".
    std::string name;
    int rank = 1;
};

std::vector<Form> AllForms(const Recipes& recipes);

GlbFile BuildFigure(const Recipes& recipes, const Form& form);

}  // namespace ff::builder
