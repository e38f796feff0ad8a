// Every message as a plain struct, with the members of PacketType: for what needs the whole catalogue, such as the
// stand-in server and the tests that walk it. A screen includes only its topics' headers from net/protocol/messages.
//
//     CPacket packet = Encode(C2S_HeroLock{.slot = 7});
//     bool locked = Decode<S2C_HeroLock>(reply).result;
#pragma once

#include "net/protocol/CPacket.h"
#include "net/protocol/PacketNumbers.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Advert.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Chat.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Guild.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Item.h"
#include "net/protocol/messages/Mission.h"
#include "net/protocol/messages/OwnedStage.h"
#include "net/protocol/messages/Reward.h"
#include "net/protocol/messages/Season.h"
#include "net/protocol/messages/Shop.h"
