// The messages of the item box, equipment and item growth, as structs. Declared in catalogue/Item.inc.
#pragma once

#include "net/protocol/AccountRecords.h"

#define FF_TOPIC "net/protocol/catalogue/Item.inc"
#include "net/protocol/messages/Structs.inc"
