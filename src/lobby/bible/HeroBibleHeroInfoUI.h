// A hero's page in the encyclopedia: the hero at level 30 and enchant +5, its stats, skills and evolution chain, and a
// preview battle with it. The page keeps its hero across that battle, and shows it again when the lobby is back.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/LayoutTable.h"
#include "lobby/bible/HeroBibleEvolutionSlotUI.h"
#include "lobby/heroes/HeroSheet.h"

namespace ff {

class HeroBibleHeroInfoUI : public Screen<HeroBibleHeroInfoUI> {
public:
    // Shows the hero on this page, from the list or from the chain. Does nothing without a row.
    static void Open(RowPtr<Hero> hero);
    // Without a row the page is empty.
    void SetInfo(RowPtr<Hero> baseInfo);
    void RestoreInfo();
    void Show();
    // Also lets the model go.
    void Hide();

    const RowPtr<Hero>& Info() const { return _info; }
    const std::vector<RowPtr<Hero>>& Chain() const { return _evolutionList; }

    CALLBACK(OnPreViewButtonClick);

private:
    void OnCreated() override;
    void ShowChain();

    FIELD(HeroSheet, _sheet);
    FIELD(Object, _uiObj);
    FIELD(Label, _label_Level);
    FIELD(Label, _label_Enchant);
    FIELDS(HeroBibleEvolutionSlotUI, _evolutionSlots);
    FIELD(LayoutTable, Table_EvolutionSlot);
    RowPtr<Hero> _info;
    std::vector<RowPtr<Hero>> _evolutionList;
};

}  // namespace ff
