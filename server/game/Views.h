// An account as the messages that show it to its player.
#pragma once

#include "server/game/Request.h"

namespace ff {

struct S2C_CardDeckInfo;
struct S2C_CardInvenInfo;
struct S2C_GetPresentList;
struct S2C_ItemInvenInfo;
struct S2C_ManagerInfo;
struct S2C_UserInfo;

}  // namespace ff

namespace ff::server {

S2C_UserInfo UserInfoOf(const Account& account, int64_t now);
S2C_CardDeckInfo DecksOf(const Account& account);
S2C_CardInvenInfo HeroesOf(const Account& account);
S2C_ItemInvenInfo ItemsOf(const Account& account);
S2C_ManagerInfo CommanderOf(const Account& account);
// Leaves out what has expired.
S2C_GetPresentList MailboxOf(const Account& account, int64_t now);

// Those of the first five that differ, in the order the client needs them. With no `before`, all five.
Packets ChangedViews(const Account* before, const Account& after, int64_t now);

}  // namespace ff::server
