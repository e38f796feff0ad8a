// One tab of the encyclopedia, standing for one row of the tab table. Switched on, it has its heroes listed.
#pragma once

#include "core/tables/HeroRows.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace ff {

class HeroBibleTab : public Component {
public:
    // Without a row the tab is hidden.
    void SetBibleData(RowPtr<BibleData> data);
    Toggle& GetToggle() { return *_toggle; }

    CALLBACK(OnToggleClick);

private:
    FIELD(Label, _label_TabTitle);
    OPTIONAL_FIELD(Label, _label_TabTitleSelect);
    FIELD(Toggle, _toggle);
    RowPtr<BibleData> _data;
};

}  // namespace ff
