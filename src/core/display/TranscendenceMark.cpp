/*
 * Zero raises give no effect, four and five have their own, and any other count, such as 2, gets
 * the first.
 */
#include "core/display/TranscendenceMark.h"

namespace ff {

std::optional<EffectID> TranscendenceMark(int raises) {
    switch (raises) {
        case 0:
            return std::nullopt;
        case 4:
            return EffectID::kFX_HeroTranscend02;
        case 5:
            return EffectID::kFX_HeroTranscend03;
        default:
            return EffectID::kFX_HeroTranscend01;
    }
}

}  // namespace ff
