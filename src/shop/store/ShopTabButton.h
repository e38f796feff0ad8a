// One tab of the shop: a group of the shop table, which it lists when switched on.
#pragma once

#include "core/tables/ShopRows.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace ff {

class ShopTabButton : public Component {
public:
    void SetShopTabInfo(RowPtr<ShopGroupData> data);
    Toggle& GetToggle() const { return *_toggle; }

    CALLBACK(OnToggleClick);

private:
    RowPtr<ShopGroupData> _data;

    FIELD(Toggle, _toggle);
    OPTIONAL_FIELD(Label, _label_TabNormalText);
    OPTIONAL_FIELD(Label, _label_TabSelectText);
};

}  // namespace ff
