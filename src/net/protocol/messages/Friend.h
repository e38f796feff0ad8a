// The messages of the mailbox and friends, as structs. Declared in catalogue/Friend.inc.
#pragma once

#include "net/protocol/RewardRecords.h"
#include "net/protocol/SocialRecords.h"

#define FF_TOPIC "net/protocol/catalogue/Friend.inc"
#include "net/protocol/messages/Structs.inc"
