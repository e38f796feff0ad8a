// Shown after an evolution: the hero with the cube it took, then the evolved hero with its name, its stars and the
// light of its grade. Its close button goes back to the hero's details.
#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "growth/advance/GrowthStage.h"
#include "screens/cells/GradeStars.h"

namespace ff {

class HeroEvolutionResultUI : public Screen<HeroEvolutionResultUI> {
public:
    // `info` holds the evolved hero; none, or a record without a row, leaves the name and stars empty.
    void Show(CardInfoPtr info);
    void Hide();
    CALLBACK(OnCloseButtonClick);

private:
    void ShowEvolvedHero(const CardInfoPtr& info);

    FIELD(GrowthStage, _stage);
    FIELD(Label, _heroName);
    FIELD(GradeStars, _gradeStars);
    FIELD(ClipPlayer, _gradeAnimation);
};

}  // namespace ff
