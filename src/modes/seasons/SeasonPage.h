// What the arena page and the world boss page share: the standing that both season replies carry, and the steps that
// both take with it, with the reward, to the hero pages and to another player's lobby.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ui/Button.h"

namespace ff {

struct S2C_OtherUserInfo;

class SeasonStanding {
public:
    // As the last info reply gave them; 0 before the first. Ranks count from 0, and -1 is none.
    int32_t _curSeasonUserCount = 0;
    int32_t _curSeasonRank = 0;
    uint8_t _curSeasonRankAvr = 0;
    int32_t _preSeasonRank = 0;
    uint8_t _preSeasonRankAvr = 0;
    uint8_t _getPreSeason = 0;
    int64_t _startTime = 0;
    int64_t _endTime = 0;

protected:
    template <class Reply>
    void ReadStanding(const Reply& reply) {
        _curSeasonUserCount = reply.curSeasonUserCount;
        _curSeasonRank = reply.curSeasonRank;
        _curSeasonRankAvr = reply.curSeasonRankAvr;
        _preSeasonRank = reply.preSeasonRank;
        _preSeasonRankAvr = reply.preSeasonRankAvr;
        _getPreSeason = reply.getPreSeason;
        _startTime = reply.startTime;
        _endTime = reply.endTime;
    }

    struct RewardTexts {
        std::string_view paid;  // Takes the rubies as {0}.
        std::string_view refused;
    };
    // The answer to the reward request: once paid the button stays off.
    void ShowRewardReply(bool paid, int16_t rewardCount, Button& rewardButton, RewardTexts texts);
};

// The page gives way to the hero pages, or to the lobby of the player that a ranking's row asked for.
void LeaveForHeroes(Object& page);
void LeaveForVisit(Object& page, const S2C_OtherUserInfo& reply);

}  // namespace ff
