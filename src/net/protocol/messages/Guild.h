// The messages of guilds and the guild boss, as structs. Declared in catalogue/Guild.inc.
#pragma once

#include "net/protocol/SocialRecords.h"

#define FF_TOPIC "net/protocol/catalogue/Guild.inc"
#include "net/protocol/messages/Structs.inc"
