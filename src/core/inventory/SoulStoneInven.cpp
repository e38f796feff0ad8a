/*
 * Sends the request to summon a hero and turns the reply into a refusal text or into signals for
 * the screens. It changes no inventory data itself.
 */
#include "core/inventory/SoulStoneInven.h"

#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/InventoryEvents.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"

namespace ff {
namespace {

constexpr ResultText kRefusals[] = {
    {kS2C_SoulStoneGetHero_NotEnoughSoulStone, "SoulStoneGetHeroResult.kS2C_SoulStoneGetHero_NotEnoughSoulStone"},
    {kS2C_SoulStoneGetHero_FullHeroInven, "SoulStoneGetHeroResult.kS2C_SoulStoneGetHero_FullHeroInven"},
};

}  // namespace

REGISTER_COMPONENT(SoulStoneInven);

void SoulStoneInven::OnCreated() {
    Owner().KeepAcrossScenes();
}

void SoulStoneInven::OnStarted() {
    AddHandler(this, &SoulStoneInven::Recv_S2C_SoulStoneGetHero);
}

void SoulStoneInven::Send_C2S_SoulStoneGetHero(int tableID) {
    // Listeners run before the request is queued, so they can prepare for the reply.
    Service<InventoryEvents>().summonRequested.Emit();
    SendQueued<C2S_SoulStoneGetHero>(tableID);
}

void SoulStoneInven::Recv_S2C_SoulStoneGetHero(const S2C_SoulStoneGetHero& reply) {
    // Zero means success; a refusal emits neither of the signals below.
    if (reply.result != 0) {
        ShowResultText(kRefusals, reply.result);
        return;
    }
    const InventoryEvents& events = Service<InventoryEvents>();
    // Without a table row there is no hero to present, but the summons still counts as succeeded,
    // so the second signal goes out regardless.
    if (const RowPtr<Hero> hero = Table<Hero>::GetProperty(reply.heroTableID)) {
        events.heroAcquired.Emit(hero);
    }
    events.summonSucceeded.Emit();
}

}  // namespace ff
