// The messages of daily and continuing missions, as structs. Declared in catalogue/Mission.inc.
#pragma once

#include "net/protocol/RewardRecords.h"

#define FF_TOPIC "net/protocol/catalogue/Mission.inc"
#include "net/protocol/messages/Structs.inc"
