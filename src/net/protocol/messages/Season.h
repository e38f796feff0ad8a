// The messages of the arena and the world boss (seasons, rankings, rewards), as structs.
// Declared in catalogue/Season.inc.
#pragma once

#include "net/protocol/AccountRecords.h"
#include "net/protocol/ModeRecords.h"

#define FF_TOPIC "net/protocol/catalogue/Season.inc"
#include "net/protocol/messages/Structs.inc"
