// Plays a rewarded video once the game server has agreed to it. The reward comes from the server, unasked.
#pragma once

#include "engine/platform/OutsideServices.h"
#include "engine/scene/Members.h"

namespace ff {

class VideoAdsVorq final : public Single<VideoAdsVorq> {
public:
    void ShowAD();
    static void HandleShowResult(VideoAdvertService::Result result);

private:
    void OnCreated() override;
    void OnStarted() override;

    PROPERTY(bool, enableTestMode, false);
    PROPERTY(std::string, placement, "rewardedVideo");
};

}  // namespace ff
