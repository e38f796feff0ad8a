// The messages of the shop, its packages and mileage, as structs. Declared in catalogue/Shop.inc.
#pragma once

#include "net/protocol/AccountRecords.h"
#include "net/protocol/RewardRecords.h"

#define FF_TOPIC "net/protocol/catalogue/Shop.inc"
#include "net/protocol/messages/Structs.inc"
