// What players share, as the records that the shared store keeps: every player's public profile, and the records
// of guilds, friends, chat, rankings and guild bosses. Add a field as in Account.h: older records read its default.
#pragma once

#include "net/protocol/SocialRecords.h"
#include "server/account/Account.h"

namespace ff::server {

// Simulated players have uids from here on; the accounts' own never come near it.
inline constexpr int64_t kFirstSimulatedUid = 1'000'000'000;

// clang-format off

// What other players see of one: in lists of friends, guild members and rankings, and on a visit to the lobby.
struct Profile {
    STORED(Profile,
        (int64_t, uid),
        (std::string, nickname),
        (uint8_t, level, 1),
        (int32_t, profileHeroTID, -1),  // The leader of the selected deck.
        (int64_t, lastLoginAt),
        (bool, simulated),
        (int16_t, selectedDeck),
        (CardDeckInfo, decks),
        (std::vector<CardInfo>, heroes),  // Every one the player owns.
        (std::vector<ItemInfo>, items),  // Only those that a hero wears.
        (ManagerInfo, commander))
};

// Kept under its uid.
struct Guild {
    STORED(Guild,
        (std::string, name),
        (int16_t, level, 1),
        (int64_t, masterUid),
        (std::string, notice),
        (std::string, profile),
        (bool, joinCheck),  // Whether the master must accept a newcomer.
        (uint8_t, mark),
        (int64_t, points),
        (int64_t, pointBoosterEndsAt))
};

// Kept under the guild's uid and the player's.
struct GuildMember {
    STORED(GuildMember,
        (GuildMemberType, type),
        (int64_t, joinedAt),
        (int64_t, attendedDay, -1),  // Counted from 1970.
        (int32_t, bossDamage),  // In the guild boss's present life.
        (int64_t, previousAttendedDay, -1),  // The check-in before the last.
        (int64_t, rewardDay, -1))  // When the attendance reward was last taken.
};

// Kept under the guild's uid.
struct GuildBoss {
    STORED(GuildBoss,
        (int64_t, day, -1),  // Counted from 1970: the boss returns each day.
        (int32_t, damage),
        (int64_t, clearedAt))  // 0 while it lives.
};

// A friendship is kept under each of the two uids; a request, or a request to join a guild, under the one who is
// asked and the one who asks.
struct Relation {
    STORED(Relation,
        (int64_t, since),
        (int64_t, nextPresentAt))
};

// Kept under a channel, or a guild's uid, and a number that grows with each line.
struct ChatLine {
    STORED(ChatLine,
        (int64_t, speakerUid),
        (std::string, nickname),
        (std::string, text),
        (int64_t, at))
};

// Kept under a board and the uid of a player or a guild. The list runs from the most points down.
struct RankingRow {
    STORED(RankingRow,
        (int64_t, points))
};

// Kept under the stage's place along the adventure, from 1. Its gold piles up from `collectedAt` on.
struct OwnedStage {
    STORED(OwnedStage,
        (int64_t, holderUid),
        (int64_t, collectedAt),
        (std::vector<int64_t>, guards))  // The heroes that the holder left there.
};

// clang-format on

// A channel, or a guild's chat, keeps only its newest lines.
inline constexpr int64_t kChatLinesKept = 50;

enum RankingBoard : int64_t {
    kArenaBoard = 1,
    kWorldBossBoard = 2,
};

// What a stage has stored for its holder by `now`: a little each hour, up to a day's worth.
int64_t StoredGold(const OwnedStage& stage, int64_t now);

// The profile that an account shows from now on. Its last login is the account's own.
Profile ProfileOf(const Account& account);

}  // namespace ff::server
