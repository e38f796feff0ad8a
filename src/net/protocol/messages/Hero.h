// The messages of the hero box, decks, hero growth and the commander, as structs. Declared in catalogue/Hero.inc.
#pragma once

#include "net/protocol/AccountRecords.h"

#define FF_TOPIC "net/protocol/catalogue/Hero.inc"
#include "net/protocol/messages/Structs.inc"
