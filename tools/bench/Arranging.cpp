/*
 * Writes the bench's data straight into the server's account and shared records, with no messages
 * in between. BenchPlayer turns an index into a saved profile, and the ranking and the guilds are
 * filled with the uids it returns. The guild arrangements that need a known start call LeaveGuilds
 * first, then found the guild, then add its members.
 */
#include "tools/bench/Arranging.h"

#include <fmt/format.h>

#include "server/game/Guilds.h"
#include "server/game/Request.h"

namespace ff::bench {
namespace {

// The bench players who lead the host guild and sit beside the player in the guilds of two and three; far above the
// indices that the lists' friends and members take.
constexpr size_t kHostMaster = 900;
constexpr size_t kFellowMember = 901;

void RemoveGuild(server::Request& request, int64_t guildUid) {
    // Members have rows of their own, which would outlive the guild if only its row were removed.
    for (const auto& member : server::MembersOf(request, guildUid)) {
        request.shared.Remove(server::kGuildMembers, guildUid, member.id);
    }
    request.shared.Remove(server::kGuilds, server::kNoScope, guildUid);
}

}  // namespace

int64_t BenchPlayer(server::Request& request, size_t index) {
    // The uid follows from the index alone, so asking for index 3 twice saves the same player,
    // "Bench3", again rather than making a second.
    const int64_t uid = kFirstBenchUid + static_cast<int64_t>(index);
    request.shared.SaveProfile({.uid = uid,
                                .nickname = fmt::format("Bench{}", index),
                                .level = 30,
                                .lastLoginAt = request.now,
                                .simulated = true});
    return uid;
}

void ArrangeMail(server::Request& request, size_t rows) {
    server::Account& account = request.account;
    account.mail.clear();
    for (size_t i = 0; i < rows; ++i) {
        // The uid counter runs on from the account's last one, so new mail does not take the uid
        // of mail just cleared. Three rows hold 100, 101 and 102 pieces.
        account.mail.push_back({.uid = ++account.lastIssuedUid,
                                .sender = ePresent_Event,
                                .presentItemID = 3001,
                                .count = static_cast<int32_t>(100 + i)});
    }
}

void ArrangeWorldBoss(server::Request& request, size_t rows) {
    // Takes away what an earlier call put there, indices 0 to 49, so that the count below starts
    // without them.
    for (size_t i = 0; i < kWorldBossRanked; ++i) {
        const int64_t uid = kFirstBenchUid + static_cast<int64_t>(i);
        request.shared.Remove(server::kRankings, server::kWorldBossBoard, uid);
    }
    size_t listed = request.shared.List(server::kRankings, server::kWorldBossBoard).size();
    // Only the shortfall is added: with 20 players listed and 50 rows wanted, indices 0 to 29 join
    // with 1,000,000 to 1,000,029 points. With 0 rows the loop does not run.
    for (size_t i = 0; listed < rows; ++i, ++listed) {
        const int64_t uid = BenchPlayer(request, i);
        const auto points = static_cast<int64_t>(1'000'000 + i);
        request.shared.Put(server::kRankings, server::kWorldBossBoard, uid, server::RankingRow{points}, points);
    }
}

void LeaveGuilds(server::Request& request) {
    const int64_t own = request.account.uid;
    server::WithdrawRequests(request, own);
    // The player may be in a guild that is not the bench's. There only the player's own row goes,
    // and the guild stays.
    if (const std::optional<server::GuildPlace> place = server::PlaceOf(request, own)) {
        request.shared.Remove(server::kGuildMembers, place->guildUid, own);
    }
    RemoveGuild(request, kBenchGuildUid);
    RemoveGuild(request, kHostGuildUid);
}

void LeadBenchGuild(server::Request& request) {
    const int64_t own = request.account.uid;
    // A guild that exists already is left as it is, members included.
    if (!server::FindGuild(request, kBenchGuildUid)) {
        server::SaveGuild(request, kBenchGuildUid, {.name = "Benchmark", .masterUid = own});
        server::SaveMember(request, kBenchGuildUid, own, {.type = kGuildMaster, .joinedAt = request.now});
    }
}

void JoinHostGuild(server::Request& request) {
    // Also removes the host guild of an earlier call, so the one founded here has just the three
    // members added below.
    LeaveGuilds(request);
    const int64_t master = BenchPlayer(request, kHostMaster);
    server::SaveGuild(request, kHostGuildUid, {.name = "Hosts", .masterUid = master});
    server::SaveMember(request, kHostGuildUid, master, {.type = kGuildMaster, .joinedAt = request.now});
    server::AddMember(request, kHostGuildUid, BenchPlayer(request, kFellowMember));
    server::AddMember(request, kHostGuildUid, request.account.uid);
}

void LeadGuildOfTwo(server::Request& request) {
    // With the bench's guild gone, the next call founds it anew, which leaves it with exactly two
    // members.
    LeaveGuilds(request);
    LeadBenchGuild(request);
    server::AddMember(request, kBenchGuildUid, BenchPlayer(request, kFellowMember));
}

}  // namespace ff::bench
