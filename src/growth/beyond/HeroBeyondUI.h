// The page that raises a hero's level limit by transcending it with one hero of its own kind and gold. From
// kSeveralMaterialsBeyond on, the same lobby page shows HeroBeyond2UI instead, which takes a full row of materials.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "growth/advance/OneMaterialChoice.h"

namespace ff {

struct S2C_HeroBeyond;

class HeroBeyondUI : public Screen<HeroBeyondUI> {
public:
    void Show();
    void Hide();

    void OnToggleHeroListSlot(const HeroListSlotUI& slot) { _choice->OnToggle(slot); }
    CALLBACK(OnBeyondButtonClick);
    CALLBACK(SendHeroBeyond);

    const OneMaterialChoice& Choice() const { return *_choice; }
    int16_t DestHeroSlot = -1;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_HeroBeyond(const S2C_HeroBeyond& reply);

    FIELD(OneMaterialChoice, _choice);
    FIELD(Label, _label_HeroBeyondGold);
    FIELD(Label, _label_HeroBeyondResult);
};

// Opens the page that fits the hero of the details page.
void ShowHeroBeyondUI();

}  // namespace ff
