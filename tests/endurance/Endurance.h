// What the endurance tests share: how long they run, and how they start the game.
//
// In ./check they are short. To run them longer, by hand:
//     FF_ENDURANCE_ROUNDS=50 FF_ENDURANCE_SEED=7 build/tests/endurance_tests
// ROUNDS multiplies every count (actions of the monkey, messages of the hostile server, seeds tried); SEED moves all
// their dice, so that a longer run finds new ground.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/drive/Player.h"

namespace ff::drive {

int Rounds();
uint64_t Seed();

// Runs the script. A failure throws std::runtime_error, with what was on the screen.
void Play(Player& player, std::string_view script);

// Whether the game offers to connect again, or to ask the server again, as it does when the line has failed.
bool IsOfferingToReconnect();
// Plays the script as a player on a failing line would: every such offer on the way is taken, an action waits until
// the game is no longer busy, and a line `until ...` holds out for as long as the offers take.
void PlayThroughOffers(Player& player, std::string_view script);

}  // namespace ff::drive
