/*
 * Starts the video service at start-up and plays a video whenever the account event videoAdAllowed
 * is emitted, showing a message if it fails.
 */
#include "core/platform/VideoAdsVorq.h"

#include "core/account/AccountEvents.h"
#include "core/dialogs/ResultText.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/PlatformHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Services.h"

namespace ff {
namespace {

VideoAdvertService& Videos() {
    return *Service<OutsideServices>().videoAdverts;
}

}  // namespace

REGISTER_COMPONENT(VideoAdsVorq);

void VideoAdsVorq::OnCreated() {
    Owner().KeepAcrossScenes();
    Service<AccountEvents>().videoAdAllowed.Connect(*this, &VideoAdsVorq::ShowAD);
}

void VideoAdsVorq::OnStarted() {
    const std::string& gameId = Service<BuildConfig>().services.videoGameId;
    if (gameId.empty()) {
        Log::Error("There are no videos: the build has no game id for them");
    } else if (!Videos().IsSupported()) {
        Log::Info("There are no videos on this platform");
    } else if (Videos().IsStarted()) {
        // The service can outlive this object, as when a restart of the game destroys and
        // recreates it, so a second start is avoided here.
        Log::Debug("The video service has started already");
    } else {
        Log::Debug("Starting the video service for {}, test mode {}", gameId, enableTestMode);
        Videos().Start(gameId, enableTestMode);
    }
}

void VideoAdsVorq::ShowAD() {
    // The user id is read at the moment of showing, since it is -1 until the server has assigned
    // one. The result handler is static and needs no object to be alive when the video ends.
    Videos().Show(placement, std::to_string(PlatformHelper::Instance->ADServerID), &HandleShowResult);
}

void VideoAdsVorq::HandleShowResult(VideoAdvertService::Result result) {
    if (result == VideoAdvertService::Result::kFailed) {
        ShowGameText("OFWVideoLoadFailed");
    }
}

}  // namespace ff
