// The world chat and the guild chats: where a player's lines go, and what the simulated players say of themselves.
#pragma once

#include "server/game/Request.h"

namespace ff::server {

inline constexpr int64_t kFirstChatterSeconds = 60;
inline constexpr int64_t kChatterSeconds = 90;
inline constexpr int16_t kChatChannels = 1000;

// The scope of the shelf kChat for a channel of the wire, which counts from 0.
inline int64_t ChatScope(int16_t channel) {
    return int64_t{channel} + 1;
}

// Only the rarest gains are told to everyone.
inline constexpr int kAnnouncedGrade = 4;
inline constexpr int kAnnouncedEnchant = 5;

// To every connected player, the one who gained too: that client lists its own gains but keeps them off its strip.
template <Message M>
void Announce(Request& request, const M& message) {
    request.Push(message);
    request.Broadcast({Audience::kEveryone}, message);
}

// Null for a player in no guild.
std::optional<int64_t> GuildOf(SharedStore& shared, int64_t uid);

// The next line of the simulated players: in the player's channel, when it is one of the first three, where they
// talk in English, Korean and Indonesian in turn, and in the player's guild. Pushed to the player and kept like any
// other line.
void SimulatedPlayerSpeaks(Request& request);

}  // namespace ff::server
