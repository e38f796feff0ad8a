// What the result screens of a hero's growth share: the models that stand on their anchors, and the stage that first
// plays the target meeting its material and, two seconds later, shows the outcome.
//
//     <Object component="HeroBeyondResultUI GrowthStage" _stage=".">
//       <Object name="_playAniObj"> ... _destHeroDummy, _srcHeroDummy ... </Object>
//       <Object name="_resultObj"> ... _resultHeroDummy ... </Object>
#pragma once

#include <functional>

#include "core/inventory/OwnedRecords.h"
#include "engine/scene/Members.h"
#include "engine/scene/Routine.h"

namespace ff {

// The effects of a model on these screens are drawn at this size.
inline constexpr float kGrowthModelEffectScale = 330.0f;

// Destroys `model`, then makes the model of that hero row below `anchor`, standing and turned to the screen. `model`
// stays none when the row or its asset is missing, and the screen goes on without it.
void ReplaceModel(Handle<Object>& model, Object& anchor, int heroID);

// The result screens cover the top bar; it comes back as they close.
void ShowTopBar();

// What a growth page does as its success comes in: the server has sent the heroes just before its answer, so the
// details page takes the target's new record from its slot, and the top bar goes for the result screen. Gives that
// record, or `shown` (the record the page showed) when the slot holds none.
CardInfoPtr TakeNewRecord(int16_t slot, const CardInfoPtr& shown);

// The hero row id of a record, or 0 (which no row has) for none.
inline int HeroIdOf(const CardInfoPtr& hero) {
    return hero ? hero->_baseUID : 0;
}

class GrowthStage : public Component {
public:
    static constexpr float kPlaySeconds = 2.0f;

    // The animation panel with the two models at once; after kPlaySeconds the result panel with the model of
    // `resultID`, and then `reveal`. Hiding the screen meanwhile ends it.
    void Play(int targetID, int materialID, int resultID, std::function<void()> reveal);

private:
    Routine PlayAni(int resultID, std::function<void()> reveal);

    FIELD(Object, _playAniObj);
    FIELD(Object, _resultObj);
    FIELD(Object, _destHeroDummy);
    FIELD(Object, _srcHeroDummy);
    FIELD(Object, _resultHeroDummy);

    Handle<Object> _destHeroObj;
    Handle<Object> _srcHeroObj;
    Handle<Object> _resultHeroObj;
};

}  // namespace ff
