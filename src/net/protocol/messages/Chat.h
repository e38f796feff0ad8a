// The messages of chat channels and the server's broadcasts, as structs. Declared in catalogue/Chat.inc.
#pragma once

#include "net/protocol/Schema.h"

#define FF_TOPIC "net/protocol/catalogue/Chat.inc"
#include "net/protocol/messages/Structs.inc"
