/*
 * Shows one hero in a small cell and reports a tap with the record it holds. ShowDeck fills a row
 * of such cells from a deck of the player's inventory.
 */
#include "screens/cells/HeroTeamSlotUI.h"

#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "engine/scene/Services.h"
#include "engine/text/Format.h"
#include "screens/cells/HeroSlotSignals.h"

namespace ff {

REGISTER_COMPONENT(HeroTeamSlotUI);

void HeroTeamSlotUI::SetHeroInfo(CardInfoPtr info) {
    _info = std::move(info);
    const RowPtr<Hero> hero = _info ? Table<Hero>::GetProperty(_info->_baseUID) : nullptr;
    _iconObj->Show(hero);
    // Emptiness follows the table row, so a record whose row is missing also counts as empty and
    // its taps are ignored.
    _isEmpty = !hero;
    if (hero) {
        _label_Level->SetText(_info->_level > 0 ? Format("Lv{0}", _info->_level) : "");
        _label_Enchant->SetText(_info->_enchant > 0 ? Format("+{0}", _info->_enchant) : "");
    }
}

void HeroTeamSlotUI::SetEmptyHero() {
    SetHeroInfo(nullptr);
}

void HeroTeamSlotUI::OnSlotClick() {
    if (!_isEmpty) {
        Service<HeroSlotSignals>().teamSlotPressed.Emit(_info);
    }
}

void ShowDeck(std::span<const Handle<HeroTeamSlotUI>> cells, int deck) {
    const std::span<const int16_t> entries = CardInven::Instance->Deck(deck);
    // The shorter of the two decides: surplus entries are not shown, and surplus cells keep what
    // they had.
    for (size_t i = 0; i < std::min(cells.size(), entries.size()); ++i) {
        if (entries[i] == CardInven::kEmptyPosition) {
            cells[i]->SetEmptyHero();
        } else {
            // If the lookup yields a null record, SetHeroInfo empties the cell just as
            // SetEmptyHero does.
            cells[i]->SetHeroInfo(CardInven::Instance->GetCardInfo(entries[i]));
        }
    }
}

}  // namespace ff
