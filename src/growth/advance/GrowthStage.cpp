/*
 * Plays the scene in which a target and a material hero give way to the result. Play sets up both
 * models and starts a routine that waits, swaps the playing part for the result part, and then
 * calls `reveal`. The free functions replace a model on its anchor and bring the hero details and
 * the top bar in line with the account.
 */
#include "growth/advance/GrowthStage.h"

#include "core/data/Table.h"
#include "core/display/UICharacter.h"
#include "core/inventory/CardInven.h"
#include "core/tables/HeroRows.h"
#include "lobby/UserInfoUI.h"
#include "lobby/heroes/HeroInfoUI.h"

namespace ff {

REGISTER_COMPONENT(GrowthStage);

void ReplaceModel(Handle<Object>& model, Object& anchor, int heroID) {
    if (model) {
        model->Destroy();
    }
    // Cleared before the lookup, so an unknown hero or a failed creation leaves an empty handle
    // and not the old model.
    model = nullptr;
    const RowPtr<Hero> row = Table<Hero>::GetProperty(heroID);
    if (!row) {
        return;
    }
    if (UICharacter* character = UICharacter::Create(row->Res, &anchor)) {
        character->SetParticleScale(kGrowthModelEffectScale);
        character->PlayAnimation("stand");
        model = &character->Owner();
    }
}

void ShowTopBar() {
    if (UserInfoUI::Instance) {
        UserInfoUI::Instance->Show();
    }
}

// The slot is read again because the record may have been replaced. If it holds none, the caller
// keeps the one it was showing. The top bar is hidden either way, until ShowTopBar.
CardInfoPtr TakeNewRecord(int16_t slot, const CardInfoPtr& shown) {
    const CardInfoPtr record = CardInven::Instance->GetCardInfo(slot);
    if (record && HeroInfoUI::Instance) {
        HeroInfoUI::Instance->SetInfo(record);
    }
    if (UserInfoUI::Instance) {
        UserInfoUI::Instance->Hide();
    }
    return record ? record : shown;
}

void GrowthStage::Play(int targetID, int materialID, int resultID, std::function<void()> reveal) {
    ReplaceModel(_destHeroObj, *_destHeroDummy, targetID);
    ReplaceModel(_srcHeroObj, *_srcHeroDummy, materialID);
    _resultObj->SetActive(false);
    _playAniObj->SetActive(true);
    StartRoutine("PlayAni", PlayAni(resultID, std::move(reveal)));
}

Routine GrowthStage::PlayAni(int resultID, std::function<void()> reveal) {
    co_await GameSeconds(kPlaySeconds);
    _resultObj->SetActive(true);
    _playAniObj->SetActive(false);
    ReplaceModel(_resultHeroObj, *_resultHeroDummy, resultID);
    // Called last, when the result model is already in place; it may be empty.
    if (reveal) {
        reveal();
    }
}

}  // namespace ff
