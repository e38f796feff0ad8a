/*
 * Draws a hero card from a hero row, which is either looked up through an owned record or handed
 * in directly. Both ways end in DrawCard, which gives all four sprites an empty name when there is
 * no row.
 */
#include "core/display/SimpleCardSlot.h"

#include "core/data/Table.h"
#include "core/util/CardLook.h"
#include "engine/text/Format.h"

namespace ff {

REGISTER_COMPONENT(SimpleCardSlot);

void SimpleCardSlot::SetCardInfo(CardInfoPtr info) {
    _info = std::move(info);
    UpdateUI();
}

void SimpleCardSlot::SetCardBaseInfo(RowPtr<Hero> info) {
    if (info) {
        _baseInfo = std::move(info);
    }
    _levelNameLabel->Owner().SetActive(false);
    DrawCard();
}

void SimpleCardSlot::UpdateUI() {
    // The row must be renewed before Describe and DrawCard, since both read it.
    _baseInfo = _info ? Table<Hero>::GetProperty(_info->_baseUID) : nullptr;
    _levelNameLabel->SetText(Describe("Lv"));
    DrawCard();
}

std::string SimpleCardSlot::GetCardTitleString() const {
    return Describe("Lv.");
}

std::string SimpleCardSlot::Describe(std::string_view levelMark) const {
    if (!_info || !_baseInfo) {
        return "";
    }
    // Level 12 with enchant 3 gives the grade's colour, "Lv12", the name and "+3"; enchant 0 drops
    // the plus part.
    return Format(_info->_enchant > 0 ? "{0}{1}{2} {3} +{4}[-]" : "{0}{1}{2} {3}[-]",
                  CardColor::GetCardColor(_baseInfo->Grade), levelMark, _info->_level, _baseInfo->Name,
                  _info->_enchant);
}

void SimpleCardSlot::DrawCard() {
    _cardIcon->SetSpriteName(_baseInfo ? _baseInfo->Icon : "");
    _cardBG->SetSpriteName(_baseInfo ? CardString::GetCardBG(_baseInfo->Grade) : "");
    _cardTypeIcon->SetSpriteName(_baseInfo ? CardString::GetTypeIcon(_baseInfo->Type) : "");
    _gradeIcon->SetSpriteName(_baseInfo ? CardString::GetCardStar(_baseInfo->Grade) : "");
}

}  // namespace ff
