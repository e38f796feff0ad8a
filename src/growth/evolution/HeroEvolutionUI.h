// The page that evolves a hero into the next form of its line for one evolution cube of its grade and class, and gold.
// The result screen (HeroEvolutionResultUI) follows a success.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "growth/advance/OneMaterialChoice.h"
#include "screens/cells/HeroTeamSlotUI.h"

namespace ff {

struct S2C_HeroEvolution;

class HeroEvolutionUI : public Screen<HeroEvolutionUI> {
public:
    void Show();
    void Hide();

    void OnToggleHeroListSlot(const HeroListSlotUI& slot) { _choice->OnToggle(slot); }
    CALLBACK(OnHeroEvolutionButtonClick);

    const OneMaterialChoice& Choice() const { return *_choice; }
    int16_t DestHeroSlot = -1;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_HeroEvolution(const S2C_HeroEvolution& reply);

    FIELD(OneMaterialChoice, _choice);
    FIELD(HeroTeamSlotUI, _resultHeroSlot);
    FIELD(Label, _label_HeroBeyondGold);
};

}  // namespace ff
