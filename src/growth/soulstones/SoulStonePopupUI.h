// Offers the hero of one soul stone card, asks once more, and has the summons sent.
#pragma once

#include "engine/scene/Screen.h"
#include "screens/cells/HeroPortrait.h"

namespace ff {

class SoulStonePopupUI : public Screen<SoulStonePopupUI> {
public:
    void SetSoulStoneData(RowPtr<SoulStoneData> data);

    CALLBACK(OnSoulStoneGetHeroButtonClick);
    CALLBACK(Ok_GetSoulStoneHero);
    CALLBACK(OnCloseButtonClick);

private:
    void OnCreated() override;
    RowPtr<Hero> OfferedHero() const;

    FIELD(HeroPortrait, _portrait);
    FIELD(Label, _label_Price);
    RowPtr<SoulStoneData> _info;
};

}  // namespace ff
