/*
 * Writes an item's main and sub option into two lines and shows each line by its points. The texts
 * are set first, then the lines are switched, and the table is laid out last so that it works from
 * the lines now shown.
 */
#include "screens/items/ItemOptionInfo.h"

#include "core/util/CardLook.h"
#include "screens/items/ItemRules.h"

namespace ff {

REGISTER_COMPONENT(ItemOptionInfo);

void ItemOptionInfo::Show(const ItemData& row, const ItemInfo& item, const std::string& mainValue,
                          std::string_view subPattern) {
    // Types without a main option leave the title untouched.
    if (HasMainOption(row.Type)) {
        _staticLabel_MainOption->SetText(MainOptionName(row.Type));
    }
    _label_MainOptionPoint->SetText(mainValue);
    _staticLabel_SubOption->SetText(StringUtil::GetItemSubTypeString(row.SubType));
    _label_SubOptionPoint->SetText(SubOptionValue(row.SubType, item.subPoint, subPattern));
    // The points decide, not the type: a weapon with 0 main points hides the line although its
    // text was written.
    _mainOption->SetActive(item.point > 0);
    _subOption->SetActive(item.subPoint > 0);
    Table_OptionInfo->Reposition();
}

void ItemOptionInfo::Clear() {
    for (Label* label : {_staticLabel_MainOption.Get(), _label_MainOptionPoint.Get(), _staticLabel_SubOption.Get(),
                         _label_SubOptionPoint.Get()}) {
        // The texts are blanked as well as hidden, so nothing of the previous item stays in a
        // reused row.
        label->SetText("");
    }
    _mainOption->SetActive(false);
    _subOption->SetActive(false);
    Table_OptionInfo->Reposition();
}

}  // namespace ff
