// The keep-alives, the login and the game server's greeting, as structs. Declared in catalogue/Connection.inc.
#pragma once

#include "net/protocol/AccountRecords.h"

#define FF_TOPIC "net/protocol/catalogue/Connection.inc"
#include "net/protocol/messages/Structs.inc"
