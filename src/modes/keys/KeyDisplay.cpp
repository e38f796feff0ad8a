/*
 * Lights as many icons as there are keys and shows the time to the next key in minutes and seconds
 * while the count is below the full one.
 */
#include "modes/keys/KeyDisplay.h"

#include <utility>

#include "core/account/UserInfo.h"
#include "engine/text/Format.h"

namespace ff {
namespace {

constexpr Color kKeyHeld{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kKeyMissing{0.3f, 0.3f, 0.3f, 1.0f};

}  // namespace

void ShowKeys(std::span<const Handle<Sprite>> icons, Label& chargeTime, int32_t keys, int64_t secondsToNext) {
    const bool full = keys >= UserInfo::kFullKeyCount;
    chargeTime.Owner().SetActive(!full);
    if (!full) {
        // Minutes go past 59.
        chargeTime.SetText(Format("{0:D1}:{1:D2}", secondsToNext / 60, secondsToNext % 60));
    }
    for (size_t i = 0; i < icons.size(); ++i) {
        // The index is unsigned and the count signed; cmp_less compares them by value, so a
        // negative count lights no icon.
        icons[i]->SetColor(std::cmp_less(i, keys) ? kKeyHeld : kKeyMissing);
    }
}

}  // namespace ff
