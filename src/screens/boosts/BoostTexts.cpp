/*
 * Turns seconds left into the texts of the boost displays. Zero and negative times count as run
 * out in all three functions, and each then has a wording of its own instead of a time.
 */
#include "screens/boosts/BoostTexts.h"

#include "core/text/Texts.h"
#include "core/util/SystemUtil.h"

namespace ff {

std::string BuffTimeText(int64_t seconds) {
    return seconds > 0 ? SystemUtil::TimeString(seconds) : "Off";
}

std::string BlessingTipText(int64_t seconds) {
    const std::string title = GameText("LuminesBless");
    const std::string effect = GameText("LuminesBless_Effect");
    const std::string tip = GameText("LuminesBless_BuyTip");
    // The two patterns number their arguments differently: the running one has the label and the
    // time as {1} and {2}, which moves the effect and the tip to {3} and {4}.
    if (seconds > 0) {
        return Format("[00ff00]{0}[-]\n[ffff00]{1} : {2}\n\n[ffffff]{3}\n\n[ffff00]{4}", title,
                      GameText("LuminesBless_TimeRemaining"), SystemUtil::GetSecondsToString(seconds), effect, tip);
    }
    return Format("[00ff00]{0}[-]\n[999999]{1}\n\n{2}\n\n[ffff00]{3}[-]", title, GameText("LuminesBless_End"), effect,
                  tip);
}

std::string AdvertDelayText(int64_t seconds) {
    const auto left = static_cast<int32_t>(seconds);
    if (left <= 0) {
        return GameText("StaticLabel_ConnectionRewardGetRewardButton");
    }
    // Minutes are not carried into hours: 754 seconds read 12:34 and 3600 read 60:00.
    return Format("{0:D2}:{1:D2}", left / 60, left % 60);
}

}  // namespace ff
