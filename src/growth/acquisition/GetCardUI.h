// Presents one new hero: a burst of light, the model, its stars and its name.
#pragma once

#include "core/tables/HeroRows.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Signal.h"
#include "engine/scene/Screen.h"
#include "growth/acquisition/OneMoreButton.h"
#include "screens/cells/GradeStars.h"

namespace ff {

class GetCardUI : public Screen<GetCardUI> {
public:
    void ShowGetCard(const RowPtr<Hero>& info);
    CALLBACK(Hide);

    void SetOneMoreButton(RowPtr<ShopItemData> info) { _oneMore->Offer(std::move(info)); }
    void HideOneMoreButton() { _oneMore->Hide(); }
    CALLBACK(OnOnreMoreButtonClick);

    // It closes on the combination page, which it is about to leave: time to hide that page's result.
    Signal<> leavingSynthesis;

private:
    void OnCreated() override;
    void ShowModel(const Hero& hero);
    // An event of the reveal's clip.
    CALLBACK(PlaySound, const std::string& name);

    FIELD(Label, _bottomLabel);
    FIELD(GradeStars, _stars);
    FIELD(Object, HeroDummy);
    FIELD(ClipPlayer, _gradeAnimation);
    FIELD(OneMoreButton, _oneMore);
    PROPERTY(std::string, FX_Celebration, "FX_Celebration");
    Handle<Object> _tempHero;
};

}  // namespace ff
