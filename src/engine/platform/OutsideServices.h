// The services that other companies run, each behind a small interface. Reach them as Service<OutsideServices>().
// Every request is answered exactly once, on the main thread and never inside the call that made it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ff {

using Completion = std::function<void(bool succeeded)>;
using TextReceiver = std::function<void(const std::string&)>;

// The program around the game.
class HostService {
public:
    virtual ~HostService() = default;

    // Refuses all but http and https addresses. Both give false when the page could not be opened.
    virtual bool OpenPage(const std::string& address) = 0;
    virtual bool OpenForum() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    // Empty when there is none.
    virtual void RequestAdvertisingId(TextReceiver receiver) = 0;
    virtual void PlayStoreMovie() = 0;
};

class SignInService {
public:
    virtual ~SignInService() = default;

    virtual void SignIn(const std::string& permission, Completion completion) = 0;
    virtual void SignOut() = 0;
    // None unless signed in.
    virtual std::optional<std::string> UserId() const = 0;
};

class GameService : public SignInService {
public:
    virtual void Activate() = 0;
    virtual void ReportScore(const std::string& leaderboard, int64_t score, Completion completion) = 0;
    virtual void ReportAchievement(const std::string& id, double percent, Completion completion) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
};

class SocialNetworkService : public SignInService {
public:
    virtual bool IsStarted() const = 0;
    // The second callback tells when the service's own screens cover the game, and when they leave.
    virtual void Start(Completion completion, std::function<void(bool gameIsShown)> onCover) = 0;
    virtual void AnnounceActivation() = 0;
};

class PushService {
public:
    virtual ~PushService() = default;

    // Returns what is missing when the service cannot run.
    virtual std::optional<std::string> Start(TextReceiver onToken, TextReceiver onMessageFrom) = 0;
    // The key is empty when registration failed.
    virtual void Register(TextReceiver onKey) = 0;
};

class VideoAdvertService {
public:
    enum class Result { kFailed, kSkipped, kFinished };

    virtual ~VideoAdvertService() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsStarted() const = 0;
    virtual void Start(const std::string& gameId, bool testMode) = 0;
    // The service itself tells the game's server that this player watched to the end.
    virtual void Show(const std::string& placement, const std::string& playerId, std::function<void(Result)> done) = 0;
};

class OfferWallService {
public:
    // Hears "loaded" and later "closed", or else "failed".
    class InterstitialListener {
    public:
        virtual ~InterstitialListener() = default;

        virtual void onLoad() = 0;
        virtual void onClose(int type) = 0;
        virtual void onFailure(int errCode) = 0;
    };

    virtual ~OfferWallService() = default;

    virtual void Start(bool videoHasCloseButton) = 0;
    virtual void SetUser(const std::string& name) = 0;
    virtual void ShowOffers() = 0;
    virtual void PrepareInterstitial(const std::string& placement, std::shared_ptr<InterstitialListener> listener) = 0;
    virtual void ShowInterstitial() = 0;
};

// Starts out with the desktop versions, unconfigured. A test may replace any of them.
struct OutsideServices {
    OutsideServices();

    std::shared_ptr<HostService> host;
    std::shared_ptr<GameService> games;
    std::shared_ptr<SocialNetworkService> socialNetwork;
    std::shared_ptr<PushService> push;
    std::shared_ptr<VideoAdvertService> videoAdverts;
    std::shared_ptr<OfferWallService> offerWall;
};

}  // namespace ff
