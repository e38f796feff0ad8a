// What the inventory tells the screens. Connect in OnCreated: Service<InventoryEvents>().heroAcquired.Connect(...).
// Hidden listeners hear everything too.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "core/tables/HeroRows.h"
#include "engine/base/Signal.h"
#include "engine/scene/Services.h"

namespace ff {

class Object;

struct InventoryEvents {
    // Once in a run: time to load the lobby.
    Signal<> firstHeroListArrived;
    // After every hero list and every new hero capacity.
    Signal<> heroCountChanged;
    Signal<> itemListArrived;
    Signal<> itemCapacityChanged;
    Signal<> equipmentReleased;

    Signal<> deckTableArrived;
    // A hero was put into a deck, and the list is sorted anew.
    Signal<> heroesReordered;
    // Follows that, and a refusal too.
    Signal<> setDeckAnswered;

    // For the acquisition screens. The lists change by messages of their own.
    Signal<RowPtr<Hero>> heroAcquired;
    Signal<const std::vector<int32_t>&> heroesAcquired;
    Signal<ItemInfoPtr> itemAcquired;

    // Before a soul stone summons is sent, and after one has succeeded.
    Signal<> summonRequested;
    Signal<> summonSucceeded;

    // The objects that answer "Send_C2S_CardInvenExtend" and "Send_C2S_ItemInvenExtend" when the player accepts the
    // offer of one more slot. Those screens enter themselves here.
    Handle<Object> heroInventoryPage;
    Handle<Object> equipmentPage;
};

}  // namespace ff
