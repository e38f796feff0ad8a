/*
 * Binds one hero record to a material cell, or empties the cell when the record is null.
 */
#include "growth/awakening/HeroAwakeSrcSlotUI.h"

#include "core/data/Table.h"
#include "engine/text/Format.h"

namespace ff {

REGISTER_COMPONENT(HeroAwakeSrcSlotUI);

void HeroAwakeSrcSlotUI::SetHeroInfo(CardInfoPtr info) {
    if (!info) {
        SetEmptyHero();
        return;
    }
    _info = std::move(info);
    baseInfo = Table<Hero>::GetProperty(_info->_baseUID);
    _iconObj->Show(baseInfo);
    _label_Level->SetText(Format("Lv{0}", _info->_level));
    _label_Enchant->SetText(Format("+{0}", _info->_enchant));
    _isEmpty = false;
}

void HeroAwakeSrcSlotUI::SetEmptyHero() {
    _info = nullptr;
    // Only the portrait's object is switched off; both labels keep their last text until another
    // hero is bound.
    _iconObj->Owner().SetActive(false);
    _isEmpty = true;
}

void HeroAwakeSrcSlotUI::OnSlotClick() {}

}  // namespace ff
