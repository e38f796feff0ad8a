// The messages of attendance, event boxes and timers, and the time and growth rewards, as structs.
// Declared in catalogue/Reward.inc.
#pragma once

#include "net/protocol/Schema.h"

#define FF_TOPIC "net/protocol/catalogue/Reward.inc"
#include "net/protocol/messages/Structs.inc"
