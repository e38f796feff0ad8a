#include "growth/combination/HeroSynthesizeResultUI.h"

#include "core/inventory/CardInven.h"
#include "growth/acquisition/GetCardUI.h"
#include "growth/advance/GrowthStage.h"
#include "growth/combination/HeroSynthesizeUI.h"
#include "net/Network.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroSynthesizeResultUI);

void HeroSynthesizeResultUI::OnStarted() {
    if (GetCardUI::Instance) {
        GetCardUI::Instance->leavingSynthesis.Connect(*this, &HeroSynthesizeResultUI::Hide);
    }
}

void HeroSynthesizeResultUI::Show() {
    Screen::Show();
    const OneMaterialChoice& choice = HeroSynthesizeUI::Instance->Choice();
    ReplaceModel(_destHeroObj, *_destHeroDummy, HeroIdOf(choice.Target()));
    ReplaceModel(_srcHeroObj, *_srcHeroDummy, HeroIdOf(choice.Material()));
    StartRoutine("PlayAni", PlayAni());
}

void HeroSynthesizeResultUI::Hide() {
    Screen::Hide();
    ShowTopBar();
}

Routine HeroSynthesizeResultUI::PlayAni() {
    co_await GameSeconds(kPlaySeconds);
    const OneMaterialChoice& choice = HeroSynthesizeUI::Instance->Choice();
    if (choice.Target() && choice.Material()) {
        // The answer is the new hero itself, which has no sequence number to wait for.
        Send<C2S_CombinationCard>(choice.Target()->_slot, choice.Material()->_slot);
    }
    co_await RealSeconds(kReleaseSeconds);
    // Once the new hero is on the screen, its closing takes this one along.
    if (GetCardUI::Instance && GetCardUI::Instance->IsShown()) {
        co_return;
    }
    // Never sent again: the heroes may be gone already. Back to the list, asked for afresh, since the server may have
    // combined them without a word; on a lost line, once the next login is through.
    if (Network::Instance->IsConnect()) {
        CardInven::Instance->C2S_CardInvenInfo();
    } else {
        Network::Instance->RefreshAfterNextLogin();
    }
    Hide();
    GoBack();
    GoBack();
}

}  // namespace ff
