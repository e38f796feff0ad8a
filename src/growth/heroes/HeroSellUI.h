// The hero sale page: heroes chosen from the list, by hand or all of a grade at once, go into fifteen cells with
// their price, and one request sells them all. The server sells and pays; the page changes nothing of the account.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Toggle.h"
#include "growth/heroes/HeroEnchantSrcSlotUI.h"
#include "screens/cells/HeroListSlotUI.h"
#include "screens/lists/HeroMaterials.h"

namespace ff {

class HeroSellUI : public Screen<HeroSellUI> {
public:
    // Starts from empty cells, the grade choices off and the list at the top, with only the details page's hero
    // chosen, when it may be sold.
    void Show();
    void Hide() { Screen::Hide(); }

    // A card's toggle changed.
    void OnToggleHeroListSlot(HeroListSlotUI& slot);
    // Puts the hero into a cell or takes it out, and brings its card in the window into line.
    void OnToggleHeroListSlot(const CardInfoPtr& info, bool value);
    CALLBACK(OnClickOneStarToggle);
    CALLBACK(OnClickTwoStarToggle);
    CALLBACK(OnSellButtonClick);
    CALLBACK(SendSellPacket);
    CALLBACK(CloseSellHeroUI);

    // The cell that shows that very record, the first empty one, and how many are filled; null when there is none.
    HeroEnchantSrcSlotUI* GetHeroSrcSlot(const CardInfoPtr& info) const { return ff::GetHeroSrcSlot(_slots, info); }
    HeroEnchantSrcSlotUI* GetEmptySrcHeroSlot() const { return ff::GetEmptySrcHeroSlot(_slots); }
    int GetSetSlotCount() const { return ff::GetSetSlotCount(_slots); }
    // The order of the list: the details page's hero first, then lower grades first.
    static int CardGradeUpSort(const CardInfo& src, const CardInfo& dest);

    const FieldList<HeroEnchantSrcSlotUI>& Cells() const { return _slots; }
    const std::vector<CardInfoPtr>& Candidates() const { return _infoList; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnToggleSelectGradeItem(int grade);
    void ResetSrcHeroSlot();
    void UpdateTotal();
    void Recv_S2C_SellCard();

    FIELDS(HeroEnchantSrcSlotUI, _slots);
    FIELDS(Toggle, _toggle_gradeSelect);
    FIELD(Label, _label_AllSellPrice);
    FIELD(RecycledHeroList, _list);
    // Says why the list is empty.
    FIELD(Object, Label_NoHero);

    std::vector<CardInfoPtr> _infoList;
};

}  // namespace ff
