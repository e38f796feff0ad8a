#include "growth/acquisition/GetCardUI.h"

#include "core/display/UICharacter.h"
#include "core/inventory/InventoryEvents.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "screens/navigation/Navigation.h"
#include "shop/mail/PresentUI.h"

namespace ff {
namespace {

constexpr float kEffectScale = 330.0f;

}  // namespace

REGISTER_COMPONENT(GetCardUI);

void GetCardUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kGetCard, *this);
    Service<InventoryEvents>().heroAcquired.Connect(*this, &GetCardUI::ShowGetCard);
    Service<InventoryEvents>().summonRequested.Connect(*this, &GetCardUI::HideOneMoreButton);
}

void GetCardUI::ShowGetCard(const RowPtr<Hero>& info) {
    // The reveal starts over with each showing, also for a hero who arrives on the heels of another.
    Screen::Hide();
    Show();
    Instantiate(FX_Celebration, &Owner());
    _bottomLabel->SetText(Format("{0} {1}", info->Title, info->Name));
    _stars->Show(info->Grade, info->IsAwakeHero);
    _gradeAnimation->Play(Format("star_{0}", info->Grade));
    ShowModel(*info);
}

void GetCardUI::ShowModel(const Hero& hero) {
    if (_tempHero) {
        _tempHero->Destroy();
    }
    if (UICharacter* model = UICharacter::Create(hero.Res, HeroDummy)) {
        _tempHero = &model->Owner();
        model->SetParticleScale(kEffectScale);
        model->SetLayerName("MessageBox");
        model->PlayAnimation("stand1");
    }
}

void GetCardUI::Hide() {
    HideOneMoreButton();
    Screen::Hide();
    if (CurrentPage() == LobbyPage::kHeroSynthesize) {
        // The hero whose details lie under that page was used up, so both pages go.
        leavingSynthesis.Emit();
        GoBack();
        GoBack();
    }
    PresentUI::RepositionIfShown();
}

void GetCardUI::OnOnreMoreButtonClick() {
    Hide();
    _oneMore->Buy();
}

void GetCardUI::PlaySound(const std::string& name) {
    SoundManager::Instance->PlaySound(name);
}

}  // namespace ff
