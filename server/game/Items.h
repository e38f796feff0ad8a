// What the item handlers share: taking an item off its wearer, and taking it out of the box.
#pragma once

#include "server/account/Account.h"

namespace ff::server {

// What a hero's open equipment position holds when it is empty; a closed one holds less.
inline constexpr int64_t kEmptyPosition = -1;

// The item leaves whoever wears it, so that a hero's ids and the item's wearer always agree.
void TakeOff(Account& account, ItemInfo& item);
// The item leaves the box; the others keep their slots.
void Consume(Account& account, int slot);

}  // namespace ff::server
