/*
 * Works out seasons from the clock alone and keeps each player's record and ranking entry in step
 * with them. No timer ends a season: CatchUpSeason compares the record's number with the current
 * one and, when they differ, turns the old rank into the previous result and clears the board
 * entry. TakeSeasonReward does this first and then pays by that rank. The arena and the world boss
 * share the code through Season.
 */
#include "server/game/Seasons.h"

#include <charconv>

#include "core/tables/RewardRows.h"

namespace ff::server {
namespace {

constexpr int64_t kEarlySeconds = 1;

// "4-10" and "101+" begin at 4 and 101; a text that is no number begins nowhere.
int32_t FirstRankOf(std::string_view rankText) {
    int32_t first = 0;
    // Parsing stops at the first character that is not a digit. On failure the largest value is
    // returned, so that the row matches no real rank.
    const auto [end, error] = std::from_chars(rankText.data(), rankText.data() + rankText.size(), first);
    return error == std::errc() ? first : std::numeric_limits<int32_t>::max();
}

template <class Row>
int32_t RubiesFor(const TableSet& tables, int32_t rank) {
    const RankRewardProperty* reward = nullptr;
    for (const RowPtr<Row>& row : tables.Rows<Row>()) {
        // `rank` counts from 0 and the texts from 1. The last match wins, so rows must go from the
        // best rank to the worst: rank 5 is place 6, which passes "1" and settles on "4-10" if the
        // next row begins at 11.
        if (FirstRankOf(row->RankText) <= rank + 1) {
            reward = row.get();
        }
    }
    return reward ? reward->RubyCount : 0;
}

}  // namespace

SeasonTimes SeasonAt(const SeasonClock& clock, int64_t now) {
    const int64_t cycle = clock.runSeconds + clock.restSeconds;
    const int64_t since = now + kEarlySeconds - clock.origin;
    // Rounds down before the origin too, where plain division rounds towards zero: a `since` of -1
    // belongs to season -1, not 0.
    const int64_t number = since >= 0 ? since / cycle : (since - cycle + 1) / cycle;
    const int64_t into = since - number * cycle;
    const int64_t cycleStart = clock.origin + number * cycle;
    // The arena runs for 601200 s. At `now` 601198 the season still has 2 s left; at 601199 the
    // rest has begun, with 3601 s to go.
    if (into < clock.runSeconds) {
        return {.ended = number, .startTime = 0, .endTime = cycleStart + clock.runSeconds - now};
    }
    return {.ended = number + 1, .startTime = cycleStart + cycle - now, .endTime = 0};
}

int32_t RankOf(Request& request, RankingBoard board, int64_t uid) {
    const auto rows = request.shared.List(kRankings, board);
    const auto found = std::ranges::find(rows, uid, &Entry<RankingRow>::id);
    return found == rows.end() ? -1 : static_cast<int32_t>(found - rows.begin());
}

int32_t CountOf(Request& request, RankingBoard board) {
    return static_cast<int32_t>(request.shared.List(kRankings, board).size());
}

uint8_t TopPercent(int32_t rank, int32_t count) {
    if (rank < 0 || count <= 0) {
        return 0;
    }
    // Adds one when the division leaves a remainder: rank 2 of 7 is 300 / 7, so 43. The product is
    // 64-bit because a large rank times 100 can overflow 32 bits.
    return static_cast<uint8_t>(std::clamp(
        (static_cast<int64_t>(rank) + 1) * 100 / count + ((static_cast<int64_t>(rank) + 1) * 100 % count != 0),
        int64_t{1}, int64_t{100}));
}

SeasonRecord& CatchUpSeason(Request& request, const Season& season) {
    SeasonRecord& record = request.account.*season.record;
    const int64_t current = SeasonAt(season.clock, request.now).ended;
    if (record.season == current) {
        return record;
    }
    // Only the season just before counts. A player away for longer gets rank -1 and so nothing to
    // take.
    const bool justEnded = record.season == current - 1;
    const int32_t rank = justEnded ? RankOf(request, season.board, request.account.uid) : -1;
    const int32_t count = CountOf(request, season.board);
    // Must follow the rank and the count, which still include this player.
    request.shared.Remove(kRankings, season.board, request.account.uid);
    record = SeasonRecord{
        .season = current, .preSeasonRank = rank, .preSeasonRankAvr = TopPercent(rank, count), .rewardTaken = rank < 0};
    return record;
}

void PostPoints(Request& request, const Season& season) {
    // Takes the record as it stands, so CatchUpSeason has to come first or an ended season's
    // points go on the new board.
    const int64_t points = (request.account.*season.record).points;
    request.shared.Put(kRankings, season.board, request.account.uid, RankingRow{points}, points);
}

std::pair<int16_t, int16_t> TakeSeasonReward(Request& request, const Season& season) {
    SeasonRecord& record = CatchUpSeason(request, season);
    if (record.rewardTaken) {
        return {1, 0};
    }
    const int32_t rubies = season.board == kArenaBoard
                               ? RubiesFor<ArenaRankReward>(request.tables, record.preSeasonRank)
                               : RubiesFor<WorldBossRankReward>(request.tables, record.preSeasonRank);
    record.rewardTaken = true;
    request.account.wallet.ruby += rubies;
    // The wallet gets the full amount; only the number in the reply is cut to 32767.
    return {0, static_cast<int16_t>(std::min<int32_t>(rubies, std::numeric_limits<int16_t>::max()))};
}

}  // namespace ff::server
