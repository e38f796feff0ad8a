// The messages of rewarded videos, advert buffs and the store review, as structs. Declared in catalogue/Advert.inc.
#pragma once

#include "net/protocol/Schema.h"

#define FF_TOPIC "net/protocol/catalogue/Advert.inc"
#include "net/protocol/messages/Structs.inc"
