// Shown after an awakening: the hero before and after, the four heroes it took, the name of its new form and the
// awakening's light. Its close button, the only way out, goes back to the hero's details.
#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"

namespace ff {

class HeroAwakeResultUI : public Screen<HeroAwakeResultUI> {
public:
    // Hero row ids: the target before and after, and the heroes of the four cells in their order.
    void Show(int beforeUID, int afterUID, int src1, int src2, int src3, int src4);
    void Hide();
    CALLBACK(OnCloseButtonClick);

    // None when no row has that id, or its model is missing; the anchor then stays empty.
    static Handle<Object> CreateModel(Object& anchor, int baseUID);

private:
    void DestroyModels();

    FIELD(Object, BeforeHeroDummy);
    FIELD(Object, AfterHeroDummy);
    FIELDS(Object, SrcHeroDummy);
    FIELD(Label, Label_HeroName);
    FIELD(ClipPlayer, Ani_fx_GetAwake_A);

    Handle<Object> Obj_BeforeHero;
    Handle<Object> Obj_AfterHero;
    std::vector<Handle<Object>> Obj_SrcHeroList;
};

}  // namespace ff
