// A small hero card: portrait, frame, class mark, stars, and a line with the level and name.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "core/tables/HeroRows.h"
#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

// Without a record or a row it shows nothing.
class SimpleCardSlot : public Component {
public:
    void SetCardInfo(CardInfoPtr info);
    // Shows a kind of hero, and hides the line.
    void SetCardBaseInfo(RowPtr<Hero> info);
    void UpdateUI();
    std::string GetCardTitleString() const;

private:
    std::string Describe(std::string_view levelMark) const;
    void DrawCard();

    FIELD(Label, _levelNameLabel);
    FIELD(Sprite, _cardBG);
    FIELD(Sprite, _cardTypeIcon);
    FIELD(Sprite, _cardIcon);
    FIELD(Sprite, _gradeIcon);
    CardInfoPtr _info;
    RowPtr<Hero> _baseInfo;
};

}  // namespace ff
