// The account's messages as structs: nicknames, linking, withdrawal, coupons, push and the tutorial.
// Declared in catalogue/Account.inc.
#pragma once

#include "net/protocol/AccountRecords.h"

#define FF_TOPIC "net/protocol/catalogue/Account.inc"
#include "net/protocol/messages/Structs.inc"
