// The option lines of an item row (layout ItemOptionInfo): the main option, for weapons and armour, and the sub option,
// each shown only when the item has it.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "core/tables/HeroRows.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"

namespace ff {

class ItemOptionInfo : public Component {
public:
    // Each list writes the main value in a form of its own, and may give a number picture for a plain sub option.
    void Show(const ItemData& row, const ItemInfo& item, const std::string& mainValue,
              std::string_view subPattern = {});
    // No option lines, for a place whose item has no row.
    void Clear();

private:
    FIELD(LayoutTable, Table_OptionInfo);
    FIELD(Object, _mainOption);
    FIELD(Label, _staticLabel_MainOption);
    FIELD(Label, _label_MainOptionPoint);
    FIELD(Object, _subOption);
    FIELD(Label, _staticLabel_SubOption);
    FIELD(Label, _label_SubOptionPoint);
};

}  // namespace ff
