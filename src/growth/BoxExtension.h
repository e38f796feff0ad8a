// The offer of one more place in a box, as the hero box and the item bag make it: turned down when the box is as large
// as it can be or the gold falls short, and otherwise asked, with the price, before the page's callback sends the
// request.
#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace ff {

// The keys of the texts that a box's offer shows. `shortOfGold` and `offer` take the new size and the price.
struct BoxExtensionTexts {
    std::string_view full;
    std::string_view shortOfGold;
    std::string_view offer;
    std::string_view ok;
};

// `capacity` is the box's size now and `most` the largest it may be; the OK button calls `callback` on `page`.
void OfferBoxExtension(int capacity, int most, const BoxExtensionTexts& texts, Object& page, std::string_view callback);

}  // namespace ff
