// The messages of stages that players own, as structs. Declared in catalogue/OwnedStage.inc.
#pragma once

#include "net/protocol/ModeRecords.h"

#define FF_TOPIC "net/protocol/catalogue/OwnedStage.inc"
#include "net/protocol/messages/Structs.inc"
