// The page that combines the hero with another of its grade at level 30 and +5 into one new hero a grade higher,
// which the server chooses. It warns before an equipped hero or a cube is spent; the animation screen
// (HeroSynthesizeResultUI) then sends the request.
#pragma once

#include "engine/scene/Screen.h"
#include "growth/advance/OneMaterialChoice.h"
#include "screens/cells/GradeStars.h"

namespace ff {

class HeroSynthesizeUI : public Screen<HeroSynthesizeUI> {
public:
    void Show();
    void Hide();

    void OnToggleHeroListSlot(const HeroListSlotUI& slot) { _choice->OnToggle(slot); }
    CALLBACK(OnHeroSynthesizeButtonClick);
    CALLBACK(StartSynthesize);

    const OneMaterialChoice& Choice() const { return *_choice; }

private:
    void OnCreated() override;

    FIELD(OneMaterialChoice, _choice);
    FIELD(GradeStars, _nextHeroGrade);
};

}  // namespace ff
