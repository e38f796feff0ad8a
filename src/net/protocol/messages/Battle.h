// The messages of battle starts and outcomes and of the tower's and dungeons' keys, as structs.
// Declared in catalogue/Battle.inc.
#pragma once

#include "net/protocol/ModeRecords.h"

#define FF_TOPIC "net/protocol/catalogue/Battle.inc"
#include "net/protocol/messages/Structs.inc"
