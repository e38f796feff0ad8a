// The hero encyclopedia: a tab for each row of the tab table, and every hero of the chosen tab, owned or not, in a
// windowed list. A hero's card opens its page (HeroBibleHeroInfoUI).
#pragma once

#include "engine/scene/Screen.h"
#include "lobby/bible/HeroBibleTab.h"
#include "screens/lists/RecycledHeroList.h"

namespace ff {

class HeroBibleUI : public Screen<HeroBibleUI> {
public:
    // The first time it chooses the first tab; later it is as it was left.
    void Show();
    // Also gives the main lobby its buttons back.
    void Hide();
    void OnSelectTab(int tableID);

    const std::vector<RowPtr<Hero>>& Heroes() const { return _infoList; }

private:
    void OnCreated() override;
    void FirstOpen();

    FIELD(Object, _uiObj);
    FIELDS(HeroBibleTab, _tabs);
    FIELD(RecycledHeroList, _list);
    std::vector<RowPtr<Hero>> _infoList;
    bool _opened = false;
};

}  // namespace ff
