/*
 * Plays the evolution in two stages: Show blanks the name and stars and starts the stage with the
 * ids of target, cube and new hero, and the stage's callback then fills in the evolved hero. The
 * details page gets the new record in that same callback, so it is up to date before the close
 * button leads back.
 */
#include "growth/evolution/HeroEvolutionResultUI.h"

#include "core/data/Table.h"
#include "engine/text/Format.h"
#include "growth/evolution/HeroEvolutionUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroEvolutionResultUI);

void HeroEvolutionResultUI::Show(CardInfoPtr info) {
    Screen::Show();
    // The page's target card still holds the record from before the evolution.
    const OneMaterialChoice& choice = HeroEvolutionUI::Instance->Choice();
    _heroName->SetText("");
    _gradeStars->Show(0);
    // The callback holds its own copy of the record pointer, since Show has returned by the time
    // it is needed.
    _stage->Play(HeroIdOf(choice.Target()), HeroIdOf(choice.Material()), HeroIdOf(info),
                 [this, info] { ShowEvolvedHero(info); });
}

void HeroEvolutionResultUI::ShowEvolvedHero(const CardInfoPtr& info) {
    if (const RowPtr<Hero> row = info ? Table<Hero>::GetProperty(info->_baseUID) : nullptr) {
        _heroName->SetText(Format("{0} {1}", row->Title, row->Name));
        _gradeStars->Show(row->Grade, row->IsAwakeHero);
        _gradeAnimation->Play(Format("star_{0}", row->Grade));
    }
    if (info && HeroInfoUI::Instance) {
        HeroInfoUI::Instance->SetInfo(info);
    }
}

void HeroEvolutionResultUI::Hide() {
    Screen::Hide();
    ShowTopBar();
}

void HeroEvolutionResultUI::OnCloseButtonClick() {
    Hide();
    GoBack();
}

}  // namespace ff
