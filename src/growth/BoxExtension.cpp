/*
 * Tries the refusals in order, first the size limit and then the gold, and puts up the question
 * only when both pass. No gold is taken here.
 */
#include "growth/BoxExtension.h"

#include "core/account/UserInfo.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/tables/Formulas.h"
#include "core/text/Texts.h"
#include "engine/text/Format.h"

namespace ff {

void OfferBoxExtension(int capacity, int most, const BoxExtensionTexts& texts, Object& page,
                       std::string_view callback) {
    // With `most` at 100, a box of 100 is refused, while one of 99 goes on and its texts name 100,
    // the size after the purchase.
    if (capacity >= most) {
        ShowGameText(texts.full);
        return;
    }
    const int64_t cost = BoxExtensionCost(capacity);
    if (UserInfo::Instance->_gold < cost) {
        ShowGameText(texts.shortOfGold, capacity + 1, Thousands(cost));
        return;
    }
    MessageBoxUI::Instance->PushMessageBox(GameText(texts.offer, capacity + 1, Thousands(cost)), &page, callback,
                                           GameText(texts.ok));
}

}  // namespace ff
