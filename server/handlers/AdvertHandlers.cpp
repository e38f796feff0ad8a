// Rewarded videos, the two buffs and the store review.
#include <algorithm>

#include "net/protocol/messages/Advert.h"
#include "net/protocol/messages/Reward.h"
#include "server/game/Battles.h"
#include "server/game/ConnectionEvent.h"
#include "server/game/Friends.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// All three lengths are in seconds, the unit of request.now, to which they are added.
constexpr int64_t kKeyAdvertIntervalSeconds = 30 * 60;
constexpr int64_t kRubyAdvertIntervalSeconds = 60 * 60;
constexpr int64_t kBuffSeconds = 60 * 60;
constexpr int32_t kReviewRubies = 30;

// The player never reports a video as watched to its end, so asking to start one earns its reward, and the cool-down
// begins at once. Both reach the player in the account push that follows.
bool PayForAdvert(Request& request, int64_t& readyAt, int64_t interval, PresentItemType type,
                  std::string_view amountConstant) {
    // The very second of readyAt already counts as ready, the same limit the two interval checks
    // below use. A video started at 1000 with the key interval sets readyAt to 2800: a request at
    // 2799 is refused, one at 2800 pays.
    if (readyAt > request.now) {
        return false;
    }
    // readyAt refers to a field of the account's perks, so this write is what starts the
    // cool-down. It counts from now and not from the old readyAt, so time spent not watching is
    // never saved up.
    readyAt = request.now + interval;
    Grant(request, RewardOf(request.tables, type, request.tables.Constant(amountConstant)));
    return true;
}

// The events always run here: the shop's rubies come twice over, the festival ends in three days at midnight, and the
// connection time pays.
constexpr uint8_t kShopRubyBonus = 2;
constexpr int64_t kFestivalDaysLeft = 3;

// The remainder is the time since midnight. At 06:00, 21600 seconds are gone and 259200 - 21600 =
// 237600 are left. At the next midnight the count is back at three full days, so the end is never
// reached.
int32_t FestivalSecondsLeft(int64_t now) {
    return static_cast<int32_t>(kFestivalDaysLeft * kSecondsPerDay - now % kSecondsPerDay);
}

}  // namespace

// This only looks at the cool-down; C2S_ShowVideoAd tests it again and starts it.
HANDLER(C2S_CheckVideoAdInterval) {
    const bool ready = request.account.perks.keyAdvertReadyAt <= request.now;
    request.Reply(S2C_CheckVideoAdInterval{ready ? kCheckVideoAdInterval_Success : kCheckVideoAdInterval_WaitInterval});
}

HANDLER(C2S_CheckVideoAdRubyInterval) {
    const bool ready = request.account.perks.rubyAdvertReadyAt <= request.now;
    request.Reply(S2C_CheckVideoAdRubyInterval{ready ? kCheckVideoAdRubyInterval_Success
                                                     : kCheckVideoAdRubyInterval_WaitInterval});
}

HANDLER(C2S_ShowVideoAd) {
    // Handing over this one field keeps the key videos and the ruby videos on separate cool-downs.
    const bool started = PayForAdvert(request, request.account.perks.keyAdvertReadyAt, kKeyAdvertIntervalSeconds,
                                      PresentItemType::ePresent_PP, "VideoAdKeyCount");
    request.Reply(S2C_ShowVideoAd{started ? kShowVideoAd_Success : kShowVideoAd_WaitInterval});
}

HANDLER(C2S_ShowVideoAdRuby) {
    const bool started = PayForAdvert(request, request.account.perks.rubyAdvertReadyAt, kRubyAdvertIntervalSeconds,
                                      PresentItemType::ePresent_Ruby, "VideoAdRubyCount");
    request.Reply(S2C_ShowVideoAdRuby{started ? kShowVideoAdRuby_Success : kShowVideoAdRuby_WaitInterval});
}

HANDLER(C2S_UseAdvBuff) {
    // Type 0 is the gold buff and 1 the experience buff. Without this check any other number would
    // be taken for experience.
    if (message.buffType > 1) {
        throw BadRequest("there is no such buff");
    }
    Buff& buff = message.buffType == 0 ? request.account.perks.goldBuff : request.account.perks.expBuff;
    const bool used = Spend(buff.tickets, 1);
    if (used) {
        // A running buff grows from its end, a finished one from now. With now at 10000, an end at
        // 12000 becomes 15600, while an end at 4000 becomes 13600.
        buff.endsAt = std::max(buff.endsAt, request.now) + kBuffSeconds;
    }
    // A refusal carries the unchanged tickets and time left as well.
    request.Reply(S2C_UseAdvBuff{used ? kUseAdvBuffResult_Success : kUseAdvBuffResult_NotEnoughBuff, message.buffType,
                                 buff.tickets, request.SecondsUntil(buff.endsAt)});
}

HANDLER(C2S_GetFeverTimeInfo) {
    const Perks& perks = request.account.perks;
    request.Reply(S2C_GetFeverTimeInfo{._goldBuff_End = request.SecondsUntil(perks.goldBuff.endsAt),
                                       ._goldBuff_Ticket = perks.goldBuff.tickets,
                                       ._goldBUff_Ratio = kBuffRatio,
                                       ._expBuff_End = request.SecondsUntil(perks.expBuff.endsAt),
                                       ._expBuff_Ticket = perks.expBuff.tickets,
                                       ._expBuff_Ratio = kBuffRatio,
                                       ._shopRubyBonus = kShopRubyBonus,
                                       ._miningDungeonEvent = MiningEventRatio(request.now),
                                       ._connectionEvent = true,
                                       ._connectionRewardCount = request.account.progress.connectionRewardsTaken,
                                       ._connectionSec = SecondsConnectedToday(request.account, request.now),
                                       ._answerWaitFriend = HasFriendRequests(request.shared, request.account.uid),
                                       ._specialEditionEndTimeSec = FestivalSecondsLeft(request.now),
                                       ._luminsBlessTime = request.SecondsUntil(perks.blessingEndsAt)});
}

HANDLER(C2S_GReward) {
    // The exchange sets the mark and tests its old value in one step, so the rubies are mailed for
    // the first request only.
    if (!std::exchange(request.account.perks.reviewRewardTaken, true)) {
        SendMail(request, ePresent_Event, RewardOf(request.tables, PresentItemType::ePresent_Ruby, kReviewRubies));
        request.Reply(S2C_GReward{});
    }
}

}  // namespace ff::server
