// The page that awakens a six-star hero into its awakened form, for four six-star heroes at +5 and ruby. The result
// screen (HeroAwakeResultUI) follows a success.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "growth/awakening/MaterialCellsChoice.h"

namespace ff {

struct S2C_HeroAwake;

class HeroAwakeUI : public Screen<HeroAwakeUI> {
public:
    void Show();
    void Hide();

    void OnToggleHeroListSlot(HeroListSlotUI& slot) { _cells->OnToggle(slot); }
    CALLBACK(OnAwakeButtonClick);
    CALLBACK(Send_HeroAwake);

    const MaterialCellsChoice& Cells() const { return *_cells; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_HeroAwake(const S2C_HeroAwake& reply);

    FIELD(MaterialCellsChoice, _cells);
    FIELD(Label, _label_AwakeRuby);
};

}  // namespace ff
