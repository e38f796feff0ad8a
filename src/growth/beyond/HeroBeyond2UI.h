// The page that transcends a hero from kSeveralMaterialsBeyond on: a full row of heroes of its own kind and ruby, in
// tiers that grow with the count. It shares its lobby page with HeroBeyondUI.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "growth/awakening/MaterialCellsChoice.h"

namespace ff {

struct S2C_HeroBeyond2;

class HeroBeyond2UI : public Screen<HeroBeyond2UI> {
public:
    void Show();
    void Hide();

    void OnToggleHeroListSlot(HeroListSlotUI& slot) { _cells->OnToggle(slot); }
    CALLBACK(OnAwakeButtonClick);
    CALLBACK(SendHeroBeyond);

    const MaterialCellsChoice& Cells() const { return *_cells; }
    int16_t DestHeroSlot = -1;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_HeroBeyond2(const S2C_HeroBeyond2& reply);
    // The ruby of a raise from the target's count: its tier's, or the first tier's outside the tiers.
    int Cost() const;

    FIELD(MaterialCellsChoice, _cells);
    FIELD(Label, _label_AwakeRuby);
    FIELD(Label, _label_HeroBeyondResult);
};

}  // namespace ff
