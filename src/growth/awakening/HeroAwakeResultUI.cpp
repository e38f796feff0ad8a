/*
 * Shows what an awakening did, with models built from hero row ids and a light clip played over
 * them. Show first destroys the models of an earlier showing, then builds the new ones; Hide
 * destroys them again and leaves for the previous page. The screen keeps its own handles, so
 * DestroyModels is the one place that clears them.
 */
#include "growth/awakening/HeroAwakeResultUI.h"

#include "core/data/Table.h"
#include "core/tables/HeroRows.h"
#include "engine/text/Format.h"
#include "growth/advance/GrowthStage.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroAwakeResultUI);

Handle<Object> HeroAwakeResultUI::CreateModel(Object& anchor, int baseUID) {
    Handle<Object> model;
    ReplaceModel(model, anchor, baseUID);
    return model;
}

void HeroAwakeResultUI::Show(int beforeUID, int afterUID, int src1, int src2, int src3, int src4) {
    Screen::Show();
    DestroyModels();
    Obj_BeforeHero = CreateModel(*BeforeHeroDummy, beforeUID);
    Obj_AfterHero = CreateModel(*AfterHeroDummy, afterUID);
    // A form without a row leaves the name empty.
    const RowPtr<Hero> after = Table<Hero>::GetProperty(afterUID);
    Label_HeroName->SetText(after ? Format("{0} {1}", after->Title, after->Name) : "");
    const int materials[] = {src1, src2, src3, src4};
    // Stops at the shorter of the two: with three anchors, the fourth id gets no model.
    for (size_t cell = 0; cell < std::size(materials) && cell < SrcHeroDummy.size(); ++cell) {
        Obj_SrcHeroList.push_back(CreateModel(*SrcHeroDummy[cell], materials[cell]));
    }
    Ani_fx_GetAwake_A->Play("fx_GetAwake_A");
}

void HeroAwakeResultUI::DestroyModels() {
    for (Handle<Object>* model : {&Obj_BeforeHero, &Obj_AfterHero}) {
        if (*model) {
            (*model)->Destroy();
        }
        *model = nullptr;
    }
    // An id without a model left an empty handle in the list. It is erased without a Destroy, so
    // the loop still comes to its end.
    while (!Obj_SrcHeroList.empty()) {
        if (Obj_SrcHeroList.front()) {
            Obj_SrcHeroList.front()->Destroy();
        }
        Obj_SrcHeroList.erase(Obj_SrcHeroList.begin());
    }
}

void HeroAwakeResultUI::Hide() {
    DestroyModels();
    Screen::Hide();
    ShowTopBar();
    // The details page comes back to the hero's newest record, which holds the awakened form.
    GoBack();
}

void HeroAwakeResultUI::OnCloseButtonClick() {
    Hide();
}

}  // namespace ff
