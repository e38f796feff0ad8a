// Every record that a message can carry.
#pragma once

#include "net/protocol/AccountRecords.h"
#include "net/protocol/ModeRecords.h"
#include "net/protocol/RewardRecords.h"
#include "net/protocol/SocialRecords.h"
