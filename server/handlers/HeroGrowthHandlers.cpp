// Enhancing a hero with others, and selling heroes. A material or a sold hero leaves the box, the decks and whatever it
// wore; its items go back to the bag.
#include <algorithm>
#include <optional>
#include <set>

#include "core/tables/EnchantRules.h"
#include "core/tables/Formulas.h"
#include "core/tables/HeroRows.h"
#include "net/protocol/messages/Hero.h"
#include "server/game/Enchanting.h"
#include "server/game/Missions.h"
#include "server/game/Request.h"

namespace ff::server {
namespace {

// A locked hero and a hero in a deck are kept from both.
bool MayGo(const Account& account, const CardInfo& hero) {
    return !hero._isLock && !account.IsInAnyDeck(hero._slot);
}

// Whether the try succeeded; none for a refusal, which changes nothing.
std::optional<bool> Enchant(Request& request, int16_t targetSlot, int16_t materialSlot) {
    Account& account = request.account;
    CardInfo* target = account.FindHero(targetSlot);
    const CardInfo* material = account.FindHero(materialSlot);
    if (!target || !material || targetSlot == materialSlot || !MayGo(account, *material)) {
        return std::nullopt;
    }
    const RowPtr<Hero> targetRow = request.tables.Find<Hero>(target->_baseUID);
    const RowPtr<Hero> materialRow = request.tables.Find<Hero>(material->_baseUID);
    if (!targetRow || !materialRow || target->_enchant >= CardInfoEnum::eMaxEnchant) {
        return std::nullopt;
    }
    if (!Spend(account.wallet.gold, EnchantGold(targetRow->Grade, target->_enchant))) {
        return std::nullopt;
    }
    const EnchantWorth worth = MaterialWorth(targetRow->Grade, materialRow->Grade);
    const bool success = EnchantWithPoints(request, worth, target->_enchant, target->_enchantPoint);
    // The target's pointer goes stale once the material leaves the list.
    account.RemoveHero(materialSlot);
    return success;
}

}  // namespace

// The answer has no code for a refusal, which reads as a failed try. A failed try used its material all the same, so
// it counts for the missions.
HANDLER(C2S_EnchantCard) {
    const std::optional<bool> success = Enchant(request, message.destSlot, message.srcSlot);
    if (success) {
        AdvanceMissions(request, MissionGoal::kHeroEnchants);
    }
    request.Reply(S2C_EnchantCard{success.value_or(false) ? eEnchantSuccess : eEnchantFail});
}

// All or nothing: a slot named twice is sold once, and a sale that would empty the box, or that names a hero that
// may not go, sells none.
HANDLER(C2S_SellCard) {
    Account& account = request.account;
    const std::set<int16_t> slots(message.slots.begin(), message.slots.end());
    int64_t gold = 0;
    bool allowed = !slots.empty() && slots.size() < account.heroes.size();
    for (const int16_t slot : slots) {
        const CardInfo* hero = account.FindHero(slot);
        const RowPtr<Hero> row = hero ? request.tables.Find<Hero>(hero->_baseUID) : nullptr;
        allowed = allowed && row && MayGo(account, *hero);
        gold += row ? HeroSellGold(row->Grade) : 0;
    }
    if (allowed) {
        for (const int16_t slot : slots) {
            account.RemoveHero(slot);
        }
        account.wallet.gold += gold;
    }
    request.Reply(S2C_SellCard{});
}

}  // namespace ff::server
